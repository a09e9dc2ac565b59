/*
 * Builds the parts that buildings share from the mesh builder's boxes, panels and quads, leaving
 * pieces out as the detail falls. Windows and doors are drawn on the plane z = 0 of the current
 * placement; `onEachWall` moves that plane to each face in turn and lets its callback draw there.
 * Thin layers on one face are given different z so that they do not flicker through each other.
 * Windows share one counter, so the order of drawing decides which are lit.
 */
#include "content/scenery/props/sketch.h"

#include "content/scenery/site/course.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

constexpr float kFoundationDepth = 2.5f;

}  // namespace

void Sketch::walls(Vec3 base, Vec3 size, Color color) {
  const Vec2 plan(size.x, size.z);
  const bool isGrounded = base.y == 0;
  const float foot = isGrounded ? -kFoundationDepth : 0;
  const std::uint32_t first = vertexCount();
  paint(color).taperedBox(base + kUp * foot, plan, plan, size.y - foot);
  edit(
      [&](Vertex& vertex) {
        if (vertex.position.y < base.y + size.y / 2) vertex.color = pack(color.shaded(0.78f));
      },
      first);
  if (isGrounded && isNear()) {
    paint(palette.masonry.shaded(0.7f)).taperedBox(base + kUp * foot, plan + 0.14f, plan + 0.14f, 0.45f - foot);
  }
}

void Sketch::gableRoof(Vec3 base, Vec2 plan, float rise, Color roof, Color gable, float eaves) {
  const auto onWalls = at(base);
  const Vec2 half = plan * 0.5f;
  const float span = half.y + eaves;
  // Carries the slope on past the wall: with a depth of 8, a rise of 2 and eaves of 0.45, the edge
  // hangs 0.45 out and 0.225 down.
  const float drop = rise * eaves / half.y;
  const float reach = half.x + eaves;
  mirrored([&] { paint(gable).triangle({half.x, 0, -half.y}, {half.x, rise, 0}, {half.x, 0, half.y}); });
  if (isFar()) {
    paint(roof).taperedBox({0, -drop, 0}, {plan.x - 0.1f, 2 * span}, {plan.x - 0.1f, 0}, rise + drop);
    return;
  }
  constexpr float kThickness = 0.2f;
  paint(roof.shaded(0.8f))
      .extrudeX({{-span, -drop},
                 {0, rise},
                 {span, -drop},
                 {span, kThickness - drop},
                 {0, rise + kThickness},
                 {-span, kThickness - drop}},
                -reach, reach, 0);
  // Courses of tiles, each lifted a little at its lower edge.
  const int courses = isNear() ? 6 : 1;
  mirrored(
      [&] {
        for (int course = 0; course < courses; ++course) {
          const auto edge = [&](int index, float x, float lift) {
            return lerp(Vec3(x, rise, 0), Vec3(x, -drop, span), static_cast<float>(index) / courses) +
                   kUp * (kThickness + lift);
          };
          paint(roof.shaded(course % 2 == 0 ? 1 : 0.92f));
          quad(edge(course, -reach, 0.03f), edge(course + 1, -reach, 0.06f), edge(course + 1, reach, 0.06f),
               edge(course, reach, 0.03f));
        }
      },
      kForward);
}

void Sketch::hippedRoof(Vec3 base, Vec2 plan, float rise, Color roof, float eaves) {
  const Vec2 outer = plan + 2 * eaves;
  if (!isFar()) paint(kOffWhite.shaded(0.85f)).box(base, {outer.x - 0.1f, 0.24f, outer.y - 0.1f});
  // Taking the shorter side off both leaves a ridge: a plan of 10 by 7 is 10.9 by 7.9 at the eaves
  // and 3 by 0 on top. A square plan ends in a point.
  paint(roof).taperedBox(base + kUp * 0.1f, outer, outer - std::min(outer.x, outer.y), rise);
}

void Sketch::flatRoof(Vec3 base, Vec2 plan, Color parapet) {
  if (!isFar()) paint(parapet).box(base + kUp * 0.2f, {plan.x + 0.5f, 0.6f, plan.y + 0.5f});
  paint(kConcrete.shaded(0.75f)).panel(base + kUp * 0.58f, plan - 0.5f, kUp);
}

void Sketch::chimney(Vec3 base, float height, Color color) {
  if (isFar()) return;
  paint(color).taperedBox(base, {0.7f, 0.9f}, {0.7f, 0.9f}, height);
  if (isNear()) paint(kIron).box(base + kUp * height, {0.85f, 0.14f, 1.05f});
}

void Sketch::onEachWall(Vec3 base, Vec2 plan, const std::function<void(float, int)>& draw) {
  for (int side = 0; side < 4; ++side) {
    const auto turned = at(base, {0, 90.f * side, 0});
    // For a plan of 10 by 6, sides 0 and 2 are 10 wide and 3 out, sides 1 and 3 are 6 wide and 5
    // out.
    translate({0, 0, plan[(side + 1) % 2] / 2});
    draw(plan[side % 2], side);
  }
}

void Sketch::window(Vec2 center, Vec2 size, Color frame, Color shutters) {
  // Hashing the count leaves `random` untouched, so the number of windows, which varies with the
  // detail, cannot shift later random choices.
  const float luck = hashUnit(++windowCount_, variant);
  const Paint glass{kWindowGlass.shaded(0.8f + 0.5f * hashUnit(windowCount_, 7)), luck < 0.55f ? kLitWindow : kGlass};
  paint(glass).panel({center, isNear() ? 0.07f : 0.14f}, size, kForward);
  // A clear frame also leaves out the shutters, whatever their colour.
  if (!isNear() || frame.a == 0) return;
  paint(frame).panel({center, 0.045f}, size + 0.24f, kForward);
  panel({center, 0.09f}, {0.07f, size.y}, kForward);
  if (shutters.a > 0) paint(shutters).panel({center, 0.025f}, {size.x * 2 + 0.2f, size.y + 0.1f}, kForward);
}

void Sketch::windowRow(float width, float height, float spacing, Vec2 size, Color frame, Color shutters) {
  for (const float x : spacedAlong(-width / 2 + 0.3f, width / 2 - 0.3f, spacing))
    window({x, height}, size, frame, shutters);
}

void Sketch::door(float x, Vec2 size, Color color, float sill) {
  if (isFar()) return;
  const Vec2 center(x, sill + size.y / 2);
  paint(color, kSatin).panel({center, 0.17f}, size, kForward);
  if (isNear()) paint(kOffWhite).box({center, 0.06f}, {size + 0.3f, 0.16f});
}

void coverWithSnow(MeshBuilder& mesh, std::uint32_t firstVertex) {
  mesh.edit(
      [](Vertex& vertex) {
        if (vertex.finish.nightGlow > 0) return;
        // An upright wall (0) keeps its colour, while a slope of 45 degrees (0.71) is already
        // fully white.
        vertex.color = pack(lerp(unpack(vertex.color), kSnow, smoothStep(0.35f, 0.62f, vertex.normal.y)));
      },
      firstVertex);
}

}  // namespace lumbreck
