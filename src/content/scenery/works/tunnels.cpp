// Tunnels: a portal at each end and the lining between them.
#include "content/scenery/site/earthworks.h"
#include "content/scenery/works/works.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

/// From the outermost centre line to the wall.
constexpr float kWallMargin = 3.9f;
constexpr float kSpringing = 4.2f;
constexpr float kCrown = 8.2f;
constexpr float kFloor = -1.2f;
constexpr int kArchSteps = 10;
/// Daylight reaches this far in.
constexpr float kTwilight = 28;
constexpr Color kLamplight = rgb(0xffd58a);

/// From the foot of the right wall over to the foot of the left.
Outline boreOutline(float half, float grown = 0) {
  Outline bore = arcOutline({0, kSpringing}, Vec2(half, kCrown - kSpringing) + grown, 0, 180, kArchSteps);
  bore.insert(bore.begin(), {half + grown, kFloor});
  bore.emplace_back(-half - grown, kFloor);
  return bore;
}

/// Faces −z, with the hill behind it.
void addPortal(MeshBuilder& mesh, float half, const Palette& palette) {
  const Color stone = palette.masonry;
  constexpr float kTop = kTunnelCover + 0.6f;
  const float shoulder = half + 7;
  const float wing = shoulder + 17;
  Outline wall = boreOutline(half, 0.05f);
  wall.insert(wall.end(),
              {{-wing, kFloor}, {-wing, 2}, {-shoulder, kTop}, {shoulder, kTop}, {wing, 2}, {wing, kFloor}});
  const std::uint32_t first = mesh.vertexCount();
  mesh.paint(stone).extrudeZ(wall, 0, kPortalDepth, 30);
  mesh.edit(
      [&](Vertex& vertex) {
        if (vertex.normal.y > 0.7f)
          vertex.color = pack(palette.isSnowy() ? kSnow : lerp(palette.ground[0], stone, 0.5f).shaded(0.85f));
      },
      first);
  const Outline inner = boreOutline(half, -0.05f);
  const Outline outer = boreOutline(half, 1.1f);
  for (std::size_t i = 1; i < inner.size(); ++i) {
    mesh.paint(stone.shaded(i % 2 == 0 ? 1.2f : 1.08f))
        .extrudeZ({inner[i - 1], outer[i - 1], outer[i], inner[i]}, -0.35f, 0.1f, 0);
  }
  mesh.paint(stone.shaded(1.15f))
      .box({0, kTop, 0}, {2 * shoulder + 0.6f, 0.6f, 1.2f})
      .box({0, kCrown + 0.75f, -0.3f}, {1.1f, 1.7f, 0.6f});
  mesh.mirrored([&] {
    mesh.beam({shoulder, kTop, 0}, {wing, 2, 0}, {1.2f, 0.6f});
    mesh.paint(stone.shaded(0.88f)).taperedBox({half + 3, kFloor, 0}, {2.2f, 2.6f}, {1.7f, 1}, kTop - kFloor);
    for (float y = 0.8f; y < kTop - 1; y += 1.3f) {
      const float end = lerp(wing, shoulder, fractionBetween(2, kTop, y + 0.3f));
      mesh.paint(stone.shaded(0.8f)).panel({(half + 3 + end) / 2, y, -0.04f}, {end - half - 3, 0.1f}, -kForward);
    }
  });
}

/// The hill casts no shadow of its own, so the lining is a closed sleeve that does.
void addLining(Works& works, const Passage& tunnel, float half) {
  const Course& course = tunnel.course;
  Outline sleeve = boreOutline(half);
  const std::size_t boreSides = sleeve.size() - 1;
  sleeve.insert(sleeve.end(),
                {{-half - 1, kFloor}, {-half - 1, kCrown + 0.6f}, {half + 1, kCrown + 0.6f}, {half + 1, kFloor}});
  const std::vector<float> rings = stepsAlong(0.1f, course.length() - 0.1f, 6);
  for (std::size_t i = 1; i < rings.size(); ++i) {
    const float daylight = smoothStep(kTwilight, 0, std::min(rings[i - 1], course.length() - rings[i]));
    const Color wall = lerp(works.palette.masonry * kLamplight, works.palette.masonry, daylight).shaded(0.7f);
    // Every other ring has lamps, whose light on the walls is painted in.
    const Finish lamplit{.glow = static_cast<std::uint8_t>((i % 2 == 0 ? 36 : 18) * (1 - daylight))};
    const Points path = course.sample(rings[i - 1] - 0.1f, rings[i] + 0.1f, kInfinity);
    MeshBuilder& mesh = works.fabric.at(path[0], Fabric::Kind::Large);
    mesh.sweep(sleeve, path, {.capStart = false, .capEnd = false, .paintOf = [&](int, int side) {
                                return static_cast<std::size_t>(side) < boreSides ? Paint{wall, lamplit} : Paint{kIron};
                              }});
    mesh.paint(wall.shaded(0.7f))
        .sweep({{-half, -kGroundBelowRail + 0.03f}, {half, -kGroundBelowRail + 0.03f}}, path, {.closed = false});
    if (i % 2 == 1) continue;
    const auto placed = mesh.at(course.poseAt((rings[i - 1] + rings[i]) / 2));
    mesh.paint(kLamplight, kGlowing).mirrored([&] { mesh.box({half - 0.1f, 3.9f, 0}, {0.2f, 0.18f, 1.1f}); });
  }
}

/// The hill is solid only from above. This is what tells a train that it is in a tunnel, and what keeps the rain out.
void addSolidRoof(Works& works, const Passage& tunnel, float half) {
  constexpr float kPieceLength = 12;
  MeshBuilder roof;
  roof.sweep({{-half, kCrown}, {half, kCrown}}, tunnel.course.sample(0, tunnel.course.length(), kPieceLength),
             {.closed = false});
  works.root.addChild("Tunnel roof").add<MeshCollider>(roof.build());
}

/// The roof stops what falls onto the hill, but a drop drawn as a cluster spreads past it: the bore's bounds keep those
/// out, piece by piece, for a bore that curves.
void addShelter(Works& works, const Passage& tunnel, float half) {
  constexpr float kPieceLength = 20;
  constexpr float kOverlap = 0.5f;
  SceneObject& bore = works.root.addChild("Tunnel shelter");
  const std::vector<float> ends = stepsAlong(0, tunnel.course.length(), kPieceLength);
  for (std::size_t i = 1; i < ends.size(); ++i) {
    const Pose middle = tunnel.course.poseAt((ends[i - 1] + ends[i]) / 2);
    const float halfLength = (ends[i] - ends[i - 1]) / 2 + kOverlap;
    bore.addChild("Piece", middle.position, middle.rotation)
        .add<ParticleShelter>(Bounds{{-half, kFloor, -halfLength}, {half, kCrown, halfLength}});
  }
}

}  // namespace

void buildTunnels(Works& works) {
  for (const Passage& tunnel : works.layout.tunnels) {
    const float half = tunnel.halfWidth + kWallMargin;
    addLining(works, tunnel, half);
    addSolidRoof(works, tunnel, half);
    addShelter(works, tunnel, half);
    works.keepFieldsOff(stripsAlong(tunnel.course.points(), 55));
    for (const float along : {0.f, tunnel.course.length()}) {
      Pose mouth = tunnel.course.poseAt(along);
      if (along > 0) mouth.rotation = mouth.rotation * axisAngle(kUp, 180);
      MeshBuilder& mesh = works.fabric.at(mouth.position, Fabric::Kind::Large);
      const auto placed = mesh.at(mouth);
      addPortal(mesh, half, works.palette);
      works.claims.add(Patch::rectangle({mouth.at(kForward * (kPortalDepth / 2)), mouth.rotation},
                                        {2 * half + 48, kPortalDepth + 3}));
    }
  }
}

}  // namespace lumbreck
