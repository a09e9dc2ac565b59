// What each mode's picture shows.
#include "content/modelling/mesh_builder.h"
#include "content/models/cranes/gantry_crane.h"
#include "content/models/freight/forklift.h"
#include "content/models/freight/loads.h"
#include "content/models/freight/pallet.h"
#include "content/models/vehicles/road_vehicles.h"
#include "content/scenery/lineside.h"
#include "content/scenery/track.h"
#include "content/scenes/menu/picture_set.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/cranes/crane_croller.h"

namespace lumbreck::menu_scene {
namespace {

using enum TrainKind;

void addMesh(PictureSet& set, MeshBuilder& mesh) { set.root.addChild("Piece").add<MeshRenderer>(mesh.build()); }

/// Faces the camera.
SignalModel addSignalAt(PictureSet& set, Vec2 at, float scale = 1) {
  const SignalModel signal = addSignal(set.root, {atHeight(at, kGroundBelowRail)});
  signal.root.setLocalScale(scale);
  return signal;
}

// Each puff is larger, higher and further back than the last: the first sits on the chimney with
// radius 0.4, the eleventh is 15 units behind it, 2.7 up and 1.9 in radius. The trail runs towards
// +z because the trains face −z.
void addSteam(PictureSet& set, Vec3 chimney) {
  MeshBuilder mesh;
  mesh.paint(kWhite, {.glow = 70});
  for (float puff = 0; puff < 11; ++puff) {
    const Vec3 drift{0.4f * std::sin(puff * 2.4f), std::sqrt(puff) * 0.85f, puff * (0.5f + 0.1f * puff)};
    mesh.sphere(chimney + drift, 0.4f + 0.15f * puff);
  }
  addMesh(set, mesh);
}

// As in the other stages, a flat place is {x, z}. The camera stands at negative z and looks
// towards the train's front.
void stageCareer(PictureSet& set) {
  set.track(0);
  set.track(-5);
  set.train({Commuter, 0}, {0, 0}, 5);
  set.prop(Prop::Windmill, {-46, 14}, 130);
  set.prop(Prop::Church, {-30, 62}, 110);
  set.prop(Prop::House, {-27, -4}, 100);
  set.clear({-40, -30}, {30, 30});
  addSignalAt(set, {-8, -9}).green.setActive(true);
  set.shoot({11, 3.4f, -25}, {-0.5f, 2.9f, -4.5f}, 24);
}

void stageCargo(PictureSet& set) {
  set.track(0);
  set.goodsTrain(1, {0, 0}, {WagonKind::Container, WagonKind::Tank, WagonKind::Timber, WagonKind::Box});
  set.prop(Prop::Butte, {-130, 230}, 0, 0, 0.8f);
  set.prop(Prop::Cactus, {-8, -5});
  set.shoot({11, 5.5f, -22}, {0, 2.2f, 2}, 28);
}

void stageRacing(PictureSet& set) {
  set.track(0);
  set.track(-5);
  set.train({Bullet, 0}, {0, 2}, 5);
  set.train({Express, 2}, {-5, 0}, 5);
  for (int tower = 0; tower < 5; ++tower) set.prop(Prop::Tower, Vec2(-95 + 17 * tower, 120 + 12 * tower), 0, tower);
  set.clear({-18, -30}, {16, 60});
  set.shoot({3.4f, 3.2f, -22}, {-2, 2.2f, -3}, 30);
}

/// Faces +z with its forks raised.
void stageForklift(PictureSet& set) {
  set.track(0);
  set.train({Freight, 2}, {0, kCarPitch}, 1, 0);
  addWagon(set.root.addChild("Car", kUp * kGroundBelowRail), WagonKind::Flat);
  set.prop(Prop::Warehouse, {-24, 26}, 90);
  set.clear({-8, -20}, {24, 30});
  // The pallets stand 1.8 apart, which leaves the wagon's near end empty for the one on the forks;
  // the forklift waits beside that gap at z = −3.
  for (const float z : {-0.5f, 1.3f, 3.1f, 4.9f}) {
    addPallet(set.root, Goods::Fruit).setLocalPosition({0, kGroundBelowRail + kWagonDeckHeight, z});
  }
  for (const float x : {5.6f, 7.1f}) addPallet(set.root, Goods::Barrels).setLocalPosition({x, 0, 2});
  SceneObject& fork = addForklift(set.root.addChild("Yard", {4.4f, 0, -3}, euler(0, -90, 0)), kForkliftPaints[0]).fork;
  fork.setLocalPosition(kUp * (kForkRestHeight + kForkTravel));
  // A child of the fork, so it is lifted with it; half a side forward brings its rear edge to the
  // fork's origin.
  addPallet(fork, Goods::Fruit).setLocalPosition(kForward * (kPalletSide / 2));
  set.shoot({8.2f, 3, -11.5f}, {2.8f, 1.6f, -2}, 31);
}

void stageCrane(PictureSet& set) {
  set.track(0);
  set.goodsTrain(0, {0, -12}, {WagonKind::Flat, WagonKind::Container, WagonKind::Container});
  set.prop(Prop::QuayCrane, {-60, 80}, 90);
  set.prop(Prop::Containers, {-24, 12});
  set.prop(Prop::Containers, {-24, -8}, 0, 1);
  set.clear({-18, -30}, {34, 30});
  const GantryModel gantry = buildGantryCrane(set.root.addChild("Gantry", {0, 0, 4.6f}), -1, 1);
  // The container's own height below the hook, so that it hangs by its top.
  addLoad(*gantry.controller.Hookobj, Load::Container).setLocalPosition(-kUp * loadSize(Load::Container).y);
  set.shoot({25, 8, -32}, {-2, 7.4f, 0}, 32);
}

void stageManager(PictureSet& set) {
  for (const float x : {-11.f, 0.f, 11.f}) set.track(x);
  set.land.tracks.emplace_back(PictureSet::bend({0, -22}, {11, 14}));
  set.land.tracks.emplace_back(PictureSet::bend({-11, -26}, {0, 6}));
  set.train({Commuter, 3}, {0, 17}, 3);
  set.train({Diesel, 1}, {11, 26}, 3);
  set.train({Commuter, 1}, {-11, 2}, 3);
  // Each signal stands ahead of a train: the green at z = 8 before the one at 17, the red at z =
  // −8 before the one at 2 on the road at x = −11.
  addSignalAt(set, {4.5f, 8}, 1.7f).green.setActive(true);
  addSignalAt(set, {-15, -8}, 1.7f).red.setActive(true);
  set.prop(Prop::SignalBox, {19, 12}, -90);
  set.clear({-16, -40}, {18, 60});
  set.shoot({20, 27, -32}, {0, 0, 8}, 32);
}

void stageTraffic(PictureSet& set) {
  set.track(0);
  set.train({Diesel, 3}, {0, 13}, 4);
  set.clear({-120, -7}, {120, 7});
  MeshBuilder road;
  // The road's top is at 0.27 + 0.28 = 0.55, the height at which the barriers and vehicles stand.
  // The dashes are 0.02 thick around 0.56, so they lie on the surface and not within it.
  road.paint(kAsphalt).box(kUp * 0.27f, {240, 0.56f, kRoadWidth}).paint(kOffWhite);
  // Starting at 5 and mirroring keeps the dashes off the rails in the middle.
  for (float x = 5; x < 100; x += 5) road.mirrored([&] { road.box({x, 0.56f, 0}, {2.4f, 0.02f, 0.2f}); });
  addMesh(set, road);
  std::uint32_t seed = 0;
  for (const float side : {-1.f, 1.f}) {
    // Turns what stands on either side to face the track: at x > 0 it looks towards −x. The 1.7
    // below also changes sign with the side, which puts the two queues in opposite lanes.
    const Quat toward = axisAngle(kUp, -90 * side);
    const BarrierModel barrier = addBarrier(set.root, {{4.2f * side, 0.55f, 0}, toward});
    barrier.arm.setLocalRotation({});
    barrier.leftLamp.setActive(true);
    for (const float back : {7.6f, 13.6f}) {
      ++seed;
      addRoadVehicle(set.root, back < 10 ? VehicleKind::Hatchback : VehicleKind::Pickup, seed)
          .root.setPose({{back * side, 0.55f, 1.7f * side}, toward});
    }
  }
  set.shoot({13, 6, -18}, {2, 1.5f, 2}, 30);
}

void stageTrack(PictureSet& set) {
  for (const float x : {-8.f, 0.f, 8.f}) set.track(x);
  set.train({Steam, 1}, {0, 12}, 3);
  // The chimney is 5.8 ahead of the train's place, 12 − 5.8 = 6.2; `stageChallenge` has its train
  // at 0 and the steam at −5.8.
  addSteam(set, {0, 5.2f, 6.2f});
  set.prop(Prop::Boulder, {0, -13}, 0, 0, 1.5f);
  set.clear({-13, -40}, {20, 40});
  // The rail that the player is drawing.
  MeshBuilder mesh;
  // Leaves the middle road at z = 3 and reaches the one at x = 8 at z = −15, around the boulder at
  // z = −13.
  const Points link = PictureSet::bend({0, 3}, {8, -15});
  // The shift stays in force while this variable lives, so it has to keep its name; the sleepers'
  // own transform lasts for one turn of their loop.
  const auto raised = mesh.at(kUp * 0.15f);
  mesh.paint(rgb(0xffc93c), {.glow = 150});
  for (const float side : {-0.75f, 0.75f}) mesh.tube(Course(link).sample(0, Course(link).length(), 1, side), 0.17f);
  for (const float along : spacedAlong(0, Course(link).length(), 1.3f)) {
    const auto sleeper = mesh.at(Course(link).poseAt(along));
    mesh.box({}, {2.5f, 0.12f, 0.4f});
  }
  mesh.paint(kWhite, kGlowing).sphere(link.front(), 0.7f).sphere(link.back(), 0.9f);
  addMesh(set, mesh);
  set.shoot({24, 15, -25}, {1.5f, 0.5f, 0}, 30);
}

void stageConductor(PictureSet& set) {
  constexpr TrainLook kLooks[] = {{Commuter, 2}, {Express, 1}, {Commuter, 1}};
  constexpr Color kColors[] = {rgb(0x2f9e5c), rgb(0xf07a1e), rgb(0x2472c8)};
  for (int road = 0; road < 3; ++road) {
    // The roads lie at (−6, 0), (0, 3) and (6, 6), so each train stands 3 further back than the
    // last, with its board 3 in front of its place.
    const Vec2 at(6 * (road - 1), 3 * road);
    set.track(at.x);
    set.train(kLooks[road], at, 4);
    const Pose board{{at.x, 1.5f, at.y - 3}};
    addNoticeBoard(set.root, board, std::to_string(road + 1), kColors[road], kWhite).setLocalScale(2);
  }
  set.clear({-12, -30}, {14, 40});
  set.shoot({5, 7.5f, -30}, {0, 3.4f, 0}, 29);
}

void stageTiles(PictureSet& set) {
  constexpr float kPitch = 12;
  constexpr float kTop = 2;
  constexpr int kSide = 3;
  set.clear({-26, -26}, {26, 26});
  MeshBuilder mesh;
  mesh.paint(kTimber.shaded(0.7f)).bevelBox({}, {kSide * kPitch + 3, 1, kSide * kPitch + 3}, 0.4f);
  for (int tile = 0; tile < kSide * kSide; ++tile) {
    // Columns and rows counted from the middle one.
    const int column = tile % kSide - 1;
    const int row = tile / kSide - 1;
    const Vec3 middle(kPitch * static_cast<float>(column), kTop / 2, kPitch * static_cast<float>(row));
    // These five tiles form the path: two along the first row, the middle one, and two along the
    // last row. Tile 5, at column 1 and row 0, is the gap.
    const bool carriesLine = tile == 0 || tile == 1 || tile == 4 || tile == 7 || tile == 8;
    if (tile == 5) continue;
    mesh.paint(carriesLine ? rgb(0xf0d9a4) : rgb(0xd99a55), kSatin)
        .bevelBox(middle, {kPitch - 0.7f, kTop, kPitch - 0.7f}, 0.6f);
  }
  addMesh(set, mesh);
  const float rail = kTop + kGroundBelowRail;
  // The line enters at x = −17, turns through a quarter circle of radius 6 to (0, −6), crosses the
  // middle tile, and turns back to leave at x = 17. Six is half the pitch, so the curves meet the
  // tile borders at their middles.
  Points line{{-17, rail, -kPitch}};
  for (float turn = 0; turn <= 90; turn += 10)
    line.emplace_back(6 * sinDegrees(turn) - 6, rail, -6 - 6 * cosDegrees(turn));
  for (float turn = 0; turn <= 90; turn += 10)
    line.emplace_back(6 - 6 * cosDegrees(turn), rail, 6 + 6 * sinDegrees(turn));
  line.emplace_back(17, rail, kPitch);
  addTracks(set.root, {Course(line)}, {.simplifies = false});
  SceneObject& engine = set.train({Steam, 2}, {}, 1);
  // Replaces the whole position: the engine stands on the middle tile, where the line runs
  // straight along z.
  engine.setLocalPosition(kUp * rail);
  engine.setLocalScale(0.85f);
  set.shoot({30, 36, -34}, {1, 0, -3}, 33);
}

void stageChallenge(PictureSet& set) {
  set.track(0);
  set.train({Steam, 3}, {0, 0}, 5);
  addSteam(set, {0, 5.2f, -5.8f});
  addSignalAt(set, {-3.4f, -8}).red.setActive(true);
  set.clear({-9, -20}, {12, 30});
  set.shoot({8.5f, 2.2f, -20}, {0, 3.3f, -2}, 32);
}

struct Staging {
  Landscape landscape;
  void (*stage)(PictureSet&);
};

// Read by the mode's number, so the order must be that of `GameMode`. The size is fixed by
// `kModes`, and too few entries would still compile, with a null `stage` at the end.
constexpr std::array<Staging, kModes.size()> kStagings{{{Landscape::Farmland, stageCareer},
                                                        {Landscape::Desert, stageCargo},
                                                        {Landscape::City, stageRacing},
                                                        {Landscape::Port, stageForklift},
                                                        {Landscape::Port, stageCrane},
                                                        {Landscape::Suburb, stageManager},
                                                        {Landscape::Suburb, stageTraffic},
                                                        {Landscape::Forest, stageTrack},
                                                        {Landscape::Farmland, stageConductor},
                                                        {Landscape::Farmland, stageTiles},
                                                        {Landscape::Snow, stageChallenge}}};

}  // namespace

// Creates the set with the mode's landscape before the stage function fills it with tracks,
// trains, props and the camera's view.
PictureSet stagePicture(GameMode mode, SceneObject& root) {
  const Staging& staging = kStagings[static_cast<int>(mode)];
  PictureSet set(root, staging.landscape);
  staging.stage(set);
  return set;
}

}  // namespace lumbreck::menu_scene
