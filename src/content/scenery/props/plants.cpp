// Trees, undergrowth, crops and stones.
#include <algorithm>
#include <map>

#include "content/scenery/props/props.h"
#include "content/scenery/props/sketch.h"
#include "content/scenery/site/course.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

constexpr Color kBark = rgb(0x65503c);

/// Points spread evenly over a unit sphere, and the triangles between them.
struct Ball {
  Points points;
  // Corner indices, ordered so that cross(b - a, c - a) points out of the ball. The subdivision
  // keeps this order, and addLump takes its facet normals from it.
  std::vector<std::array<int, 3>> faces;
};

/// The regular solid with these corners, whose edges are the shortest distances between them.
Ball regularBall(Points corners) {
  for (Vec3& corner : corners) corner = normalize(corner);
  const int count = static_cast<int>(corners.size());
  // For corners on the unit sphere a larger dot product means a shorter distance. The limit just
  // below 0 fits the two solids built here: an octahedron's neighbours give 0 and its opposites
  // -1, an icosahedron's neighbours give about 0.45 and its next nearest about -0.45.
  const auto areJoined = [&](int a, int b) { return dot(corners[a], corners[b]) > -0.01f; };
  Ball ball{corners, {}};
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      for (int c = a + 1; c < count; ++c) {
        // With a as the lowest index, each triangle comes up twice, as a, b, c and as a, c, b;
        // this keeps the one that faces out. It also drops b == c, where the cross product is
        // zero.
        const bool facesOut = dot(cross(corners[b] - corners[a], corners[c] - corners[a]), corners[a]) > 0.01f;
        if (facesOut && areJoined(a, b) && areJoined(b, c) && areJoined(c, a)) ball.faces.push_back({a, b, c});
      }
    }
  }
  return ball;
}

// Cuts each triangle into four and lifts the new corners onto the sphere, so 8 faces become 32 and
// 20 become 80. The old points keep their indices.
Ball subdivided(const Ball& coarse) {
  Ball ball{coarse.points, {}};
  std::map<std::pair<int, int>, int> middles;
  const auto middle = [&](int a, int b) {
    // The two faces on an edge walk it in opposite directions, so the pair is sorted to find the
    // same middle again. The value passed is the size before the push, which is the index the new
    // point will get.
    const auto [entry, isNew] = middles.try_emplace({std::min(a, b), std::max(a, b)}, ball.points.size());
    if (isNew) ball.points.push_back(normalize(coarse.points[a] + coarse.points[b]));
    return entry->second;
  };
  for (const auto& [a, b, c] : coarse.faces) {
    const int ab = middle(a, b);
    const int bc = middle(b, c);
    const int ca = middle(c, a);
    ball.faces.insert(ball.faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
  }
  return ball;
}

/// Of 8, 20, 32 or 80 faces.
const Ball& ballOf(int faces) {
  constexpr float kGolden = 1.618f;
  static const Ball kOctahedron = regularBall({kUp, -kUp, kRight, -kRight, kForward, -kForward});
  static const Ball kIcosahedron = regularBall({{0, 1, kGolden},
                                                {0, -1, kGolden},
                                                {0, 1, -kGolden},
                                                {0, -1, -kGolden},
                                                {1, kGolden, 0},
                                                {-1, kGolden, 0},
                                                {1, -kGolden, 0},
                                                {-1, -kGolden, 0},
                                                {kGolden, 0, 1},
                                                {kGolden, 0, -1},
                                                {-kGolden, 0, 1},
                                                {-kGolden, 0, -1}});
  static const Ball kBalls[] = {kOctahedron, kIcosahedron, subdivided(kOctahedron), subdivided(kIcosahedron)};
  return *std::find_if(std::begin(kBalls), std::end(kBalls),
                       [&](const Ball& ball) { return std::ssize(ball.faces) == faces; });
}

/// An uneven, faceted ball. `softness` turns its facets' normals toward those of a smooth one.
void addLump(Sketch& sketch, Vec3 center, Vec3 radii, int faces, float softness) {
  const Ball& ball = ballOf(faces);
  // The shape hangs on the lump's place and variant and takes nothing from `sketch.random`, so
  // adding or reshaping a lump leaves later random draws as they were.
  const std::uint32_t seed = hashCell(static_cast<int>(center.x * 50), static_cast<int>(center.y * 50), sketch.variant);
  const Quat turn = euler(hashUnit(0, 0, seed) * 40, hashUnit(1, 0, seed) * 360, 0);
  // Turned first and scaled after, so the radii stay along the axes. The same index gives the same
  // point each time, which lets faces with their own vertices still meet without cracks.
  const auto corner = [&](int index) {
    return turn * ball.points[index] * radii * (0.88f + 0.26f * hashUnit(index, 1, seed));
  };
  // Fully smooth lumps share one vertex per point, 42 for the 80-faced ball; the faceted form
  // below needs three per face, which would be 240.
  if (softness >= 1) {
    const std::uint32_t first = sketch.vertexCount();
    for (int index = 0; index < std::ssize(ball.points); ++index)
      sketch.addVertex(center + corner(index), corner(index) / (radii * radii));
    for (const auto& [a, b, c] : ball.faces) sketch.addTriangle(first + a, first + b, first + c);
    return;
  }
  for (const auto& face : ball.faces) {
    const Vec3 facet = normalize(cross(corner(face[1]) - corner(face[0]), corner(face[2]) - corner(face[0])));
    const std::uint32_t first = sketch.vertexCount();
    for (const int index : face)
      sketch.addVertex(center + corner(index), lerp(facet, normalize(corner(index) / (radii * radii)), softness));
    sketch.addTriangle(first, first + 1, first + 2);
  }
}

/// Cool and dark at the bottom, warm and light at the top.
void shadeFoliage(Sketch& sketch, std::uint32_t firstVertex, float bottom, float top) {
  // Works on the vertices from firstVertex on, so it has to follow the drawing of the leaves;
  // whatever came earlier, such as a trunk, keeps its colour. It multiplies, so lumps of different
  // shades stay different.
  sketch.edit(
      [&](Vertex& vertex) {
        const float light = fractionBetween(bottom, top, vertex.position.y);
        vertex.color = pack(unpack(vertex.color) * lerp(Color{0.62f, 0.7f, 0.74f}, Color{1.2f, 1.14f, 0.98f}, light));
        // Light gets through leaves, so undersides are not as dark as a solid's.
        vertex.normal = normalize(vertex.normal + kUp * 0.35f);
      },
      firstVertex);
}

/// A mass of leaves: one large lump with smaller ones round it.
void addCrown(Sketch& sketch, Vec3 center, Vec3 radii, int lumps, Color color) {
  const std::uint32_t first = sketch.vertexCount();
  sketch.paint(color);
  if (sketch.isDistant()) {
    // It has no trunk, so it sinks toward the ground.
    addLump(sketch, center - kUp, radii * 1.25f, 8, 1);
  } else {
    // The core is shrunk to 0.82 where the smaller lumps below fill out the crown; when far there
    // are none, and it grows to 1.05 to make up for them.
    addLump(sketch, center, radii * (sketch.isFar() ? 1.05f : 0.82f), sketch.byDetail(80, 20, 20),
            sketch.isNear() ? 0.6f : 1);
  }
  for (int lump = 0; lump < lumps && !sketch.isFar(); ++lump) {
    const float angle = 137.5f * lump + sketch.variant * 50;
    const float rise = lerp(-0.42f, 0.6f, (lump + 0.5f) / lumps);
    // Lumps close to the top sit further in, as on a ball: at rise 0 they are 0.68 of the radius
    // out, at 0.515, the last of six, about 0.5. Rise stays under 0.6, so the root is taken of a
    // positive number.
    const float out = 0.68f * std::sqrt(1 - square(rise * 1.3f));
    const float size = sketch.random.range(0.42f, 0.54f) * radii.x;
    sketch.paint(color.shaded(sketch.random.range(0.92f, 1.1f)));
    // The floor of 0.4 of the crown's upright radius stretches the lumps of narrow crowns: a
    // poplar's have a radius of at most 1.08 sideways but 2.96 upward, before the enlargement for
    // coarser detail.
    addLump(sketch, center + radii * Vec3(out * cosDegrees(angle), rise, out * sinDegrees(angle)),
            Vec3(size, std::max(size * 0.85f, radii.y * 0.4f), size) * (sketch.isNear() ? 1.f : 1.15f),
            sketch.isNear() ? 32 : 8, sketch.isNear() ? 0.6f : 1);
  }
  shadeFoliage(sketch, first, center.y - radii.y, center.y + radii.y);
}

void addLimb(Sketch& sketch, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
  const Outline ring = ellipseOutline(Vec2(1), sketch.byDetail(6, 3, 3));
  sketch.loft({layerAt(ring, from, Vec2(fromRadius)), layerAt(ring, to, Vec2(toRadius))},
              {.creaseDegrees = 130, .capStart = false, .capEnd = false});
}

void addTrunk(Sketch& sketch, float height, float radius, Color color = kBark) {
  if (sketch.isDistant()) return;
  sketch.paint(color);
  addLimb(sketch, {0, -1.2f, 0}, {0, height, 0}, radius * 1.25f, radius * 0.6f);
  sketch.shadeGround(height, 0.3f);
}

/// One skirt of a conifer, with a ragged hem when near.
void addBoughs(Sketch& sketch, float bottom, float top, float radius, Color tipColor, Color hemColor) {
  const int sides = sketch.byDetail(10, 5, 4);
  // The tip comes first and the hem follows it without a break, so hem vertex n has index tip + 1
  // + n, which the triangles below count on.
  const std::uint32_t tip = sketch.paint(tipColor).addVertex({0, top, 0}, kUp);
  for (int side = 0; side < sides; ++side) {
    const bool isNotch = sketch.isNear() && side % 2 == 1;
    // The height of the tip turns the hem, so stacked skirts are not aligned; two with the same
    // top are, which keeps a spruce's snow in step with its bough.
    const Vec3 out = axisAngle(kUp, top * 77 + 360.f * side / sides) * kForward;
    const float reach = radius * (isNotch ? 0.76f : 1.f) * (sketch.isFar() ? 1.1f : 1.f);
    sketch.paint(hemColor.shaded(isNotch ? 0.86f : 1))
        .addVertex(out * reach + kUp * (bottom + (isNotch ? 0.2f : 0)), out + kUp * 0.6f);
  }
  for (int side = 0; side < sides; ++side) sketch.addTriangle(tip, tip + 1 + side, tip + 1 + (side + 1) % sides);
  // Snow needs no underside, as it lies on a bough that has one. With ten sides the fan below
  // joins hem vertices 0, 2, 4, 6 and 8 in three triangles, wound the other way to face down.
  if (!sketch.isNear() || tipColor == kSnow) return;
  // The underside needs only the five outer points.
  for (int side = 2; side + 2 < sides; side += 2) sketch.addTriangle(tip + 1, tip + 3 + side, tip + 1 + side);
}

void addTwigs(Sketch& sketch, Vec3 from, Vec3 direction, float length, float radius, int depth) {
  const Vec3 to = from + direction * length;
  sketch.loft({layerAt(ellipseOutline(Vec2(radius), 3), from), layerAt(ellipseOutline(Vec2(radius * 0.6f), 3), to)},
              {.creaseDegrees = 130, .capStart = false, .capEnd = false});
  // `depth` counts down and ends the recursion. Three children per limb make 1 + 3 + 9 + 27 = 40
  // limbs at depth 3 and 13 at depth 2, so one more level about triples the cost. The children
  // leave their parent at 1, 0.85 and 0.7 of its length.
  for (int twig = 0; twig < 3 && depth > 0; ++twig) {
    const Vec3 out = axisAngle(kUp, 120.f * twig + 47.f * depth + 30.f * sketch.variant) * kForward;
    addTwigs(sketch, lerp(from, to, 1 - 0.15f * twig), normalize(direction + out * 0.62f + kUp * 0.15f), length * 0.68f,
             radius * 0.58f, depth - 1);
  }
}

/// Seen from both sides, and lit like the ground it grows from.
void addBlade(Sketch& sketch, Vec3 root, Vec3 tip, float width, Color rootColor, Color tipColor) {
  const Vec3 across = directionOf(cross(kUp, tip - root)) * width;
  const std::uint32_t first = sketch.paint(rootColor).addVertex(root - across, kUp);
  sketch.addVertex(root + across, kUp);
  sketch.paint(tipColor).addVertex(tip, kUp);
  sketch.addTriangle(first, first + 1, first + 2);
  sketch.addTriangle(first, first + 2, first + 1);
}

/// A length of something leafy with an uneven top.
void addLeafyRun(Sketch& sketch, Vec2 size, Color color, float spacing) {
  Outline profile = sketch.isNear() ? Outline{{-0.42f, -0.3f}, {-0.52f, 0.55f}, {-0.26f, 0.96f},
                                              {0.26f, 1},      {0.52f, 0.55f},  {0.42f, -0.3f}}
                                    : Outline{{-0.55f, -0.3f}, {-0.35f, 0.95f}, {0.35f, 0.95f}, {0.55f, -0.3f}};
  if (sketch.isDistant()) profile = {{-0.7f, -0.5f}, {0, 1.1f}, {0.7f, -0.5f}};
  std::vector<Points> sections;
  // The run reaches 2% of its length past either end, so that neighbours overlap and hide the
  // joint.
  for (const float z : stepsAlong(-kRunLength * 0.52f, kRunLength * 0.52f, spacing)) {
    Points& section = sections.emplace_back(sectionAt(profile, {0, 0, z}, size));
    for (Vec3& point : section) point += sketch.random.insideSphere() * (size.x * 0.2f);
  }
  // The profile stays open underneath, where it is below the ground. The end faces reuse the
  // displaced sections, so they close without gaps, and the last one is reversed to face outward.
  sketch.paint(color).loft(sections, {.creaseDegrees = 25, .closed = false});
  if (!sketch.isFar())
    sketch.polygon(sections.front()).polygon(Points(sections.back().rbegin(), sections.back().rend()));
}

}  // namespace

void drawOak(Sketch& sketch) {
  // Both sizes are drawn before anything that depends on the detail, so that the levels of one
  // oak, which share a seed, agree in size.
  const float spread = sketch.random.range(3.9f, 4.7f);
  const float height = sketch.random.range(5.8f, 6.8f);
  addTrunk(sketch, height - 1, 0.42f);
  if (sketch.isNear()) sketch.mirrored([&] { addLimb(sketch, {0, 2, 0}, {2, height - 1.5f, 0.5f}, 0.22f, 0.1f); });
  addCrown(sketch, {0, height, 0}, {spread, spread * 0.85f, spread}, 6, sketch.byVariant(sketch.palette.leaves));
}

void drawPoplar(Sketch& sketch) {
  addTrunk(sketch, 4, 0.3f);
  addCrown(sketch, {0, 8.4f, 0}, {2, 7.4f, 2}, 5, sketch.byVariant(sketch.palette.leaves));
}

void drawBirch(Sketch& sketch) {
  addTrunk(sketch, 6, 0.19f, rgb(0xe4dfd2));
  addCrown(sketch, {0, 6.4f, 0}, {2.5f, 3.6f, 2.5f}, 4, sketch.byVariant(sketch.palette.leaves).shaded(1.08f));
}

void drawSpruce(Sketch& sketch) {
  const float height = 12.f + 1.5f * sketch.variant;
  const Color needles = sketch.palette.needles * Color{1 + 0.14f * sketch.variant, 1 + 0.05f * sketch.variant, 1};
  const bool isSnowy = sketch.palette.isSnowy();
  if (sketch.isFar())
    return addBoughs(sketch, -0.5f, height, 3.4f, isSnowy ? kSnow : needles.shaded(1.2f),
                     lerp(needles, kSnow, isSnowy ? 0.15f : 0));
  addTrunk(sketch, 3, 0.28f);
  const int tiers = sketch.isNear() ? 6 : 3;
  for (int tier = 0; tier < tiers; ++tier) {
    const float up = static_cast<float>(tier) / tiers;
    // For a spruce 12 high seen near, the first tier spans 1.6 to 5.8 and the second starts at
    // 3.33, so the skirts overlap; the last starts at 10.27 and is cut off at 12.6.
    const float bottom = lerp(1.6f, height, up);
    const float top = std::min(bottom + 2.1f * height / tiers, height + 0.6f);
    const float radius = lerp(3.4f, 0.5f, up);
    const Color color = needles.shaded(0.92f + 0.25f * up);
    addBoughs(sketch, bottom, top, radius, color.shaded(0.75f), color.shaded(1.14f));
    // At 0.8 of its radius a bough's surface is 0.2 of the way up. The snow starts at 0.24 plus
    // 0.1, just above it, so that the two don't cut through each other, and they meet at the tip.
    if (isSnowy) addBoughs(sketch, lerp(bottom, top, 0.24f) + 0.1f, top, radius * 0.8f, kSnow, kSnow);
  }
}

void drawPine(Sketch& sketch) {
  const float height = 11.f + 2 * sketch.variant;
  addTrunk(sketch, height, 0.3f, rgb(0x8a5c3c));
  const std::uint32_t first = sketch.vertexCount();
  sketch.paint(sketch.palette.needles * Color{1.25f, 1.1f, 0.95f});
  if (sketch.isFar()) addLump(sketch, {0, height - 1.5f, 0}, {3.4f, 3.2f, 3.4f}, 8, 0.6f);
  for (int pad = 0; pad < 4 && !sketch.isFar(); ++pad) {
    const Vec3 out = axisAngle(kUp, 140.f * pad) * kForward * (0.5f * pad);
    addLump(sketch, out + kUp * (height - 1.35f * pad), {2.3f, 1.2f, 2.3f}, sketch.isNear() ? 32 : 8, 0.5f);
  }
  shadeFoliage(sketch, first, height - 5, height + 1);
}

void drawBareTree(Sketch& sketch) {
  sketch.paint(kBark);
  addTwigs(sketch, {0, -0.6f, 0}, kUp, 3.8f, 0.34f, sketch.isNear() ? 3 : 2);
}

void drawPalm(Sketch& sketch) {
  const Vec3 top(0.6f + 0.5f * sketch.variant, 7.f + 1.2f * sketch.variant, 0);
  sketch.paint(rgb(0x97784f))
      .tube({{0, -0.6f, 0}, {top.x * 0.25f, top.y / 2, 0}, top}, {0.34f, 0.23f, 0.19f}, sketch.byDetail(6, 4, 3));
  const int fronds = sketch.byDetail(13, 9, 6);
  for (int frond = 0; frond < fronds; ++frond) {
    const auto turned = sketch.at(top, {0, 360.f * frond / fronds, 0});
    // Tilts of 10, -12 and -34 degrees take turns, each with its own shade, so the fronds form
    // layers.
    sketch.rotate({-22.f * (frond % 3) + 10, 0, 0}).paint(sketch.palette.needles.shaded(0.9f + 0.13f * (frond % 3)));
    std::vector<Points> ribs;
    for (const float t : stepsAlong(0, 1, 1.01f / sketch.byDetail(4, 2, 2))) {
      const float half = 0.04f + 0.55f * std::sin(kPi * t);
      // The spine is a parabola that rises to about 0.24 at t = 0.3, then droops to -1.1 at its
      // end, 3.7 out.
      const Vec3 spine(0, 1.6f * t - 2.7f * t * t, 3.7f * t);
      ribs.push_back({spine + Vec3(-half, -0.4f * half, 0), spine, spine + Vec3(half, -0.4f * half, 0)});
    }
    sketch.loft(ribs, {.creaseDegrees = 60, .capStart = false, .capEnd = false});
  }
}

void drawCactus(Sketch& sketch) {
  const float height = 3.6f + 0.8f * sketch.variant;
  const int sides = sketch.byDetail(7, 4, 4);
  sketch.paint(sketch.palette.needles);
  sketch.tube({{0, -0.4f, 0}, {0, height - 0.3f, 0}, {0, height, 0}}, {0.33f, 0.33f, 0.14f}, sides);
  for (int arm = 0; arm <= sketch.variant; ++arm) {
    const auto turned = sketch.at({0, height * (0.32f + 0.11f * arm), 0}, {0, 160.f * arm, 0});
    sketch.tube({{}, {0.75f, 0.1f, 0}, {0.98f, 0.5f, 0}, {1, 1.5f, 0}, {1, 1.7f, 0}}, {0.2f, 0.23f, 0.23f, 0.23f, 0.1f},
                sides);
  }
  sketch.shadeGround(height);
}

void drawBush(Sketch& sketch) {
  sketch.paint(lerp(sketch.palette.leaves[0], sketch.palette.needles,
                    sketch.variant == 0 ? 0.15f : 0.3f + 0.2f * sketch.variant));
  addLump(sketch, {0, 0.55f, 0}, {1.25f, 1.05f, 1.25f}, sketch.byDetail(32, 20, 8), 0.6f);
  if (sketch.isNear()) {
    addLump(sketch, {1, 0.3f, 0.3f}, Vec3(0.8f), 20, 0.6f);
    addLump(sketch, {-0.7f, 0.25f, -0.7f}, Vec3(0.7f), 20, 0.6f);
  }
  shadeFoliage(sketch, 0, -0.2f, 1.6f);
}

void drawTuft(Sketch& sketch) {
  const bool isDry = sketch.palette.isSnowy() || sketch.palette.landscape == Landscape::Desert;
  const Color root = isDry ? rgb(0x9c8656) : sketch.palette.ground[0].shaded(0.85f);
  const Color tip = isDry || sketch.variant == 1 ? rgb(0xc5bd72) : sketch.palette.ground[1].shaded(1.15f);
  for (int blade = 0; blade < 6; ++blade) {
    const Vec3 out = axisAngle(kUp, 137.f * blade) * kForward * sketch.random.range(0.08f, 0.3f);
    addBlade(sketch, out - kUp * 0.12f, out * 1.9f + kUp * sketch.random.range(0.35f, 0.65f), 0.06f, root, tip);
  }
}

void drawFlowers(Sketch& sketch) {
  static constexpr Color kPetals[] = {rgb(0xf6f2e4), rgb(0xf2cb3a), rgb(0xdc4a3a)};
  for (int flower = 0; flower < 5; ++flower) {
    const Vec3 root = atHeight(sketch.random.insideCircle() * 0.7f, -0.12f);
    const Vec3 head = root * 1.15f + kUp * sketch.random.range(0.5f, 0.72f);
    addBlade(sketch, root, head, 0.035f, sketch.palette.ground[0].shaded(0.8f), sketch.palette.ground[0]);
    sketch.paint(sketch.byVariant(kPetals)).taperedBox(head - kUp * 0.05f, Vec2(0.15f), {}, 0.08f);
  }
}

void drawBoulder(Sketch& sketch) {
  sketch.paint(sketch.palette.rock.shaded(1.1f));
  addLump(sketch, {0, 0.25f, 0}, {1.3f, 0.75f + 0.2f * sketch.variant, 1}, sketch.isNear() ? 32 : 20, 0.1f);
  if (sketch.isNear()) addLump(sketch, {1.2f, 0, 0.6f}, Vec3(0.55f), 20, 0.1f);
  sketch.shadeGround(1);
}

void drawButte(Sketch& sketch) {
  static constexpr Vec2 kProfile[] = {{2.1f, -0.25f}, {1.45f, 0.14f}, {1.02f, 0.38f}, {0.98f, 0.56f}, {0.9f, 0.58f},
                                      {0.88f, 0.8f},  {0.92f, 0.83f}, {0.86f, 0.97f}, {0.6f, 1}};
  const float radius = 26.f - 8 * sketch.variant;
  Outline plan = ellipseOutline({1.25f, 0.85f}, 13);
  // The plan is roughened once for all layers, so its bulges and gullies run from foot to top; the
  // smaller shift below is drawn anew for each point.
  for (Vec2& point : plan) point *= sketch.random.range(0.78f, 1.15f);
  std::vector<Points> layers;
  // Rings are in shares of the radius and of 44 in height, the first 11 below the ground. With a
  // radius of 26 the foot is about 55 out and the cliffs near 26, before the plan's own stretch.
  for (const Vec2& ring : kProfile) {
    for (Vec3& point : layers.emplace_back(layerAt(plan, {0, ring.y * 44, 0}, Vec2(ring.x * radius)))) {
      point += sketch.random.insideSphere() * 1.3f;
    }
  }
  const Palette& palette = sketch.palette;
  // The nine rings leave eight bands. The lowest two blend from ground to rock at 0.3 and 0.65,
  // and those above cycle through three shades of rock like strata. The summit paint set first is
  // left for the cap.
  sketch.paint(palette.summit).loft(layers, {.creaseDegrees = 0, .capStart = false, .paintOf = [&](int layer, int) {
                                               return Paint{
                                                   layer < 2
                                                       ? lerp(palette.ground[0], palette.rock, 0.3f + 0.35f * layer)
                                                       : palette.rock.shaded(0.92f + 0.1f * (layer % 3))};
                                             }});
}

void drawHedge(Sketch& sketch) {
  addLeafyRun(sketch, {1.7f, 1.7f}, lerp(sketch.palette.leaves[sketch.variant * 2], sketch.palette.needles, 0.35f),
              sketch.byDetail(1, 3, 9) + 0.2f);
  shadeFoliage(sketch, 0, 0, 1.9f);
}

void drawCropRow(Sketch& sketch) {
  static constexpr Color kCrops[] = {rgb(0x6fa83f), rgb(0x8f74c4), rgb(0xe6c235)};
  addLeafyRun(sketch, {1.25f, 0.8f}, sketch.byVariant(kCrops), sketch.isNear() ? 1.7f : 9);
  // Low parts keep to dark green: at the ground the crop's own colour counts for 0.3, at a height
  // of 0.7 in full.
  sketch.edit([&](Vertex& vertex) {
    vertex.color = pack(lerp(rgb(0x3f6334), unpack(vertex.color), 0.3f + vertex.position.y));
  });
}

}  // namespace lumbreck
