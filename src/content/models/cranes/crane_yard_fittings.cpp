/*
 * Furnishes the ground around a crane and makes the marks that guide its operator.
 * `dressCraneYard` draws into one builder and empties it into a new part wherever something needs
 * its own shadow or distance setting, then adds loads, vehicles and props as separate objects. The
 * marks for the operator go through `addMark`, which gives them unlit materials without shadows.
 * Most shapes are drawn for one side or corner and mirrored, so their coordinates are relative to
 * the middle of the thing drawn.
 */
#include "content/models/cranes/crane_yard_fittings.h"

#include "content/models/cranes/crane_parts.h"
#include "content/models/freight/loads.h"
#include "content/models/night_lamps.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/road_vehicles.h"
#include "content/scenery/props/props.h"
#include "engine/render/mesh_renderer.h"

namespace lumbreck {
namespace {

constexpr float kPaintHeight = 0.025f;
constexpr Color kLinePaint = rgb(0xe8c545);
constexpr float kMastHeight = 11;
/// As far as a platform's waiting people: a yard seen far off along the line shows none.
constexpr float kWorkersSeenWithin = 200;

// `onTop` is true for marks that must be seen through a load or the crane, and false for those
// that solid things should hide. The material is white so that the colour comes from the builder's
// paint.
SceneObject& addMark(SceneObject& parent, std::string name, MeshBuilder& mesh, bool onTop) {
  SceneObject& mark = addPart(parent, std::move(name), mesh);
  MeshRenderer& renderer = *mark.get<MeshRenderer>();
  renderer.material = Material::unlit(kWhite);
  renderer.material->twoSided = true;
  renderer.material->onTop = onTop;
  renderer.castsShadows = false;
  return mark;
}

// `draw` describes the corner at +x and +z; the two nested mirrorings give the other three. Shapes
// that end on the centre line, as the slings do, therefore meet there.
void forEachCorner(MeshBuilder& mesh, const std::function<void()>& draw) {
  mesh.mirrored([&] { mesh.mirrored(draw, kForward); });
}

void addLampMast(SceneObject& yard, MeshBuilder& mesh, Vec3 foot) {
  const auto placed = mesh.at(foot);
  mesh.paint(kSafetyYellow).cylinder({}, kUp * 0.7f, 0.45f, 8);
  mesh.paint(rgb(0x9aa0a6), kSatin)
      .cone({}, kUp * kMastHeight, 0.2f, 0.1f, 6)
      .box(kUp * kMastHeight, {0.14f, 0.14f, 2.2f});
  for (const float z : {-0.8f, 0.f, 0.8f})
    mesh.paint(kWorkLamp).bevelBox({0, kMastHeight - 0.25f, z}, {0.5f, 0.36f, 0.55f}, 0.06f);
  // The lantern is a child of the yard and not part of the mesh, so unlike the shapes above it
  // needs `foot` added. It hangs at 10.2 m, just below the lamp housings.
  addLantern(yard, foot + kUp * (kMastHeight - 0.8f), 30);
}

void drawOffice(MeshBuilder& mesh, Vec3 place) {
  const auto placed = mesh.at(place);
  mesh.paint(rgb(0xe7e2d2)).box(kUp * 1.5f, {3, 2.6f, 7.5f});
  mesh.paint(rgb(0x2f5f8f), kSatin).box(kUp * 2.88f, {3.3f, 0.18f, 7.8f}).box(kUp * 0.15f, {3.06f, 0.3f, 7.56f});
  // Still in the blue of the roof; the glass paint applies to the windows that follow. These boxes
  // are 3.08 m wide against walls of 3 m, so one box shows 4 cm proud on both long faces.
  mesh.box({0, 1.3f, -2.6f}, {3.08f, 2, 0.95f}).paint(kSaloonGlass);
  for (const float z : {-0.7f, 1.f, 2.7f}) mesh.box({0, 1.8f, z}, {3.08f, 0.9f, 1.2f});
}

void drawMarkings(MeshBuilder& mesh) {
  const float length = kCraneYardSize.y - 4;
  mesh.paint(kLinePaint).mirrored([&] { mesh.panel({2.3f, kPaintHeight, 0}, {0.18f, length}, kUp); });
  mesh.paint(rgb(0xe9e7df));
  // With a length of 92 m, dashes are centred from -44 to 41 in steps of 5, which makes 18 in each
  // row.
  for (float z = -length / 2 + 2; z < length / 2; z += 5) {
    for (const float x : {-12.5f, 13.f}) mesh.panel({x, kPaintHeight, z}, {0.16f, 2.4f}, kUp);
  }
}

/// Rows of goods that wait for other trains, along the far edge and at both ends.
void addStores(SceneObject& yard, std::uint32_t seed) {
  constexpr int kSmallLoads = static_cast<int>(Load::Coil);
  int count = static_cast<int>(seed);
  for (const float z : {-31.f, -17.f, -10.f, 4.f, 11.f, 18.f, 32.f}) {
    for (const float x : {19.2f, 22.f}) {
      // The remainder, halved, is 0, 1 or 2 for a non-negative count. The far row thus gets 1 to 3
      // tiers, and the nearer one a tier less, which may be none. From seed 0 the first count is
      // 1: 7 % 5 / 2 = 1, so the near stack has 1 + 1 - 1 = 1 container.
      const int tiers = 1 + ++count * 7 % 5 / 2 - (x < 20 ? 1 : 0);
      for (int tier = 0; tier < tiers; ++tier) {
        addLoad(yard, Load::Container, ++count)
            .setLocalPosition({x, loadSize(Load::Container).y * static_cast<float>(tier), z});
      }
    }
  }
  for (const Vec2& corner : {Vec2(6, 27), Vec2(6, -34), Vec2(-20, 24), Vec2(-20, -2)}) {
    // For a non-negative count this runs from 1 up to and including `Coil`, so the enum's value 0
    // is left out. All five loads of a corner share the kind and the count.
    const auto kind = static_cast<Load>(1 + ++count % kSmallLoads);
    for (const Vec2& place : {Vec2(0, 0), Vec2(2.6f, 0), Vec2(0, 3.5f), Vec2(2.6f, 3.5f), Vec2(0, 7)}) {
      addLoad(yard, kind, count).setLocalPosition({corner.x + place.x, 0, corner.y + place.y});
    }
  }
}

void addWorkers(MeshBuilder& mesh, std::uint32_t seed) {
  struct Worker {
    Vec3 place;
    float heading;
    Stance stance;
  };
  for (const Worker& worker :
       {Worker{{13.6f, 0, 9}, -110, Stance::Waving}, Worker{{13.9f, 0, -6}, -70, Stance::HandsBehind},
        Worker{{-14.5f, 0, 14}, 120, Stance::OnPhone}}) {
    const auto placed = mesh.at(worker.place, {0, worker.heading, 0});
    mesh.append(posedPerson(++seed, worker.stance, Attire::Worker));
  }
}

}  // namespace

void addSlings(SceneObject& load, Vec3 size, float height) {
  constexpr float kRingRadius = 0.2f;
  MeshBuilder mesh;
  mesh.paint(rgb(0xf0762a));
  forEachCorner(mesh, [&] {
    // The legs run 2 cm outside the load's sides, so that they show on its surface instead of
    // sinking into it. `height` must exceed `size.y`, or they would slope down from the shoulders.
    const Vec3 foot{size.x / 2 + 0.02f, 0.1f, size.z * 0.3f};
    const Vec3 shoulder{foot.x, size.y + 0.02f, foot.z};
    mesh.rod(foot, shoulder, 0.04f, 4).rod(shoulder, kUp * (height - kRingRadius), 0.04f, 4);
  });
  // The ring is centred at `height` and stands in the load's y-z plane. Its lowest point is where
  // the four legs meet.
  Points ring;
  for (const Vec2& point : arcOutline({0, height}, Vec2(kRingRadius), 0, 360, 10))
    ring.emplace_back(0, point.y, point.x);
  addPart(load, "Slings", mesh.paint(kSteel).tube(ring, 0.045f, 5));
}

void addYardTrailer(SceneObject& parent, float deckHeight) {
  constexpr float kRadius = 0.52f;
  MeshBuilder mesh;
  mesh.paint(rgb(0x2f6396), kSatin).bevelBox(kUp * (deckHeight - 0.16f), {2.5f, 0.3f, 3.6f}, 0.04f);
  mesh.paint(rgb(0xa9855a)).panel(kUp * deckHeight, {2.3f, 3.4f}, kUp);
  // Whatever the deck's height, this runs from 0.45 m above the ground to 0.25 m below the deck,
  // where it ends inside the bed. It needs a deck higher than 0.7 m.
  mesh.paint(kUnderframe).box(kUp * (deckHeight / 2 + 0.1f), {1.2f, deckHeight - 0.7f, 3});
  forEachCorner(mesh, [&] {
    mesh.paint(kRubber).cylinder({0.6f, kRadius, 1.1f}, {1.2f, kRadius, 1.1f}, kRadius, 12);
    mesh.paint(kSafetyYellow).disc({1.21f, kRadius, 1.1f}, 0.26f, kRight, 8);
  });
  addPart(parent, "Trailer", mesh.shadeGround(1));
}

void addBay(SceneObject& parent, Vec3 size) {
  constexpr float kLine = 0.14f;
  const Vec3 half = size / 2.f + 0.45f;
  MeshBuilder mesh;
  // The long sides take in the corners and the short ones fit between them, so no two strips
  // overlap. A load of 2.4 by 6 m gives long lines of 7.04 m and short ones of 3.16 m.
  mesh.paint(kLinePaint).mirrored([&] { mesh.panel({half.x, kPaintHeight, 0}, {kLine, 2 * half.z + kLine}, kUp); });
  mesh.mirrored([&] { mesh.panel({0, kPaintHeight, half.z}, {2 * half.x - kLine, kLine}, kUp); }, kForward);
  addPart(parent, "Bay", mesh).get<MeshRenderer>()->castsShadows = false;
}

SceneObject& addTargetFrame(SceneObject& parent, Vec3 size, Color color) {
  constexpr float kArm = 0.9f;
  constexpr float kLine = 0.2f;
  constexpr float kWallHeight = 1.6f;
  constexpr float kWallAlpha = 0.6f;
  const Vec3 half = size / 2.f + 0.25f;
  MeshBuilder mesh;
  forEachCorner(mesh.paint(color), [&] {
    // The arm runs half a line's width past the corner, so that the two arms close it squarely.
    mesh.panel({half.x, 0, half.z - kArm / 2}, {kLine, kArm + kLine}, kUp);
    mesh.panel({half.x - kArm / 2, 0, half.z}, {kArm + kLine, kLine}, kUp);
  });
  // Building the frame here empties the builder, so the walls drawn next become a child with a
  // material of its own, which does not show through things.
  SceneObject& frame = addMark(parent, "TargetFrame", mesh.disc({}, 0.28f, kUp), true);

  mesh.paint(color).mirrored([&] { mesh.panel({half.x, kWallHeight / 2, 0}, {2 * half.z, kWallHeight}, kRight); });
  mesh.mirrored([&] { mesh.panel({0, kWallHeight / 2, half.z}, {2 * half.x, kWallHeight}, kForward); }, kForward);
  // The walls have vertices at their foot and at their top. Making the upper ones transparent lets
  // the light fade out evenly between them. This must come before `addMark`, which takes the
  // vertices away.
  mesh.edit([](Vertex& vertex) { vertex.color.a = vertex.position.y > kWallHeight / 2 ? 0 : toByte(kWallAlpha); });
  addMark(frame, "Glow", mesh, false);
  return frame;
}

SceneObject& addHookRing(SceneObject& parent) {
  constexpr int kSides = 24;
  MeshBuilder mesh;
  const auto circle = [](float radius) { return layerAt(ellipseOutline(Vec2(radius), kSides), {}); };
  // Both outlines lie at the same height, so the loft is a flat ring from 0.6 to 0.78 m. End caps
  // would close the hole.
  mesh.paint(kWhite).loft({circle(0.6f), circle(0.78f)}, {.capStart = false, .capEnd = false});
  SceneObject& ring = addMark(parent, "HookRing", mesh, true);
  addMark(ring, "Plumb", mesh.paint(kWhite.withAlpha(0.35f)).rod({}, kUp, 0.035f, 4), false);
  return ring;
}

void dressCraneYard(SceneObject& yard, Landscape landscape, std::uint32_t seed) {
  MeshBuilder mesh;
  drawMarkings(mesh);
  addPart(yard, "Markings", mesh).get<MeshRenderer>()->castsShadows = false;
  for (const Vec3& foot : {Vec3(17.3f, 0, -3), Vec3(-11, 0, 26), Vec3(17.3f, 0, 25), Vec3(17.3f, 0, -25)})
    addLampMast(yard, mesh, foot);
  drawOffice(mesh, {-19, 0, 15});
  addPart(yard, "Fittings", mesh);
  addWorkers(mesh, seed);
  // The workers are a part of their own so that they can vanish at this distance while the masts
  // and the office stay.
  addPart(yard, "Workers", mesh).get<MeshRenderer>()->lods = {{kWorkersSeenWithin, nullptr}};
  addStores(yard, seed);
  addRoadVehicle(yard, VehicleKind::Lorry, seed).root.setLocalPosition({-8, 0, 36});
  addRoadVehicle(yard, VehicleKind::Pickup, seed).root.setLocalPosition({-18, 0, -14});
  addProp(yard, Prop::Crates, landscape, {{10, 0, 41}, {}}, static_cast<int>(seed));
}

}  // namespace lumbreck
