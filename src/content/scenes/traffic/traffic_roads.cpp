/*
 * Builds the roads and what stands or moves on them. Roads and decks are drawn into one mesh; then
 * each lane gets a route that runs far beyond the board, with its cars queued on it, its gates and
 * its finishing line. A lane's cars, their sensors and the blocks of its gates and lights share
 * one physics layer, so a closed gate holds a car much as a car in front does. Cars go into
 * `level.data` and gates into `level.gates` as they are made.
 */
#include <fmt/core.h>

#include "content/modelling/mesh_builder.h"
#include "content/models/vehicles/road_vehicles.h"
#include "content/scenery/lineside.h"
#include "content/scenery/palette.h"
#include "content/scenes/traffic/traffic_parts.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/noise.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/modes/traffic/road_signals.h"
#include "game/modes/traffic/traffic_controller.h"
#include "game/modes/traffic/traffic_level_data.h"
#include "game/train/rules/tag_rules.h"
#include "kits/spline/spline.h"

namespace lumbreck::traffic {
namespace {

using Lane = LevelPlan::Lane;

constexpr float kScale = kBoard.scale;
/// Each lane's cars, gates and lights have a layer to themselves, so that no car brakes for the oncoming traffic.
constexpr int kFirstLaneLayer = 8;
constexpr float kTunnelLength = 7;
/// The road lies just under the rail tops, and its paint between the two.
constexpr float kSurface = -0.09f;
constexpr float kPaint = -0.04f;
// The tunnel takes 7 of these metres, which leaves 6 m of open road beyond the line.
constexpr float kFinishBeforeEdge = 13;
/// Each lane has its share of the cars that are needed, and this many more.
constexpr int kSpareCars = 3;
constexpr float kFirstCarAt = 12;
constexpr float kParkingLength = 11;
constexpr float kCarPlumpness = 1.1f;
constexpr float kStoppingGap = 1.8f;
constexpr Vec3 kBlock{2.6f, 3, 0.5f};
constexpr float kGateSeconds = 0.45f;
constexpr float kLightsBeforeCrossroads = 6.5f;

void drawRoad(MeshBuilder& mesh, const LevelPlan::Road& road, const Course& course, float lift) {
  const float half = road.halfWidth();
  const Points path = course.sample(0, course.length(), 2, 0, lift);
  const float top = kSurface;
  mesh.paint(kPaving).sweep(
      {{-half - 1.5f, -0.7f}, {-half - 0.7f, top - 0.08f}, {half + 0.7f, top - 0.08f}, {half + 1.5f, -0.7f}}, path,
      {.closed = false});
  mesh.paint(kAsphalt).sweep({{-half, top}, {half, top}}, path, {.closed = false}).paint(kOffWhite);
  for (const float along : spacedAlong(0, course.length(), road.isOneWay ? 14 : 5)) {
    // The paint does not take the lift, so it stays above the surface of a road that is drawn
    // lower.
    const auto placed = mesh.at(course.poseAt(along));
    if (road.isOneWay) {
      mesh.polygon(layerAt({{0, 1}, {1, -0.4f}, {1, -1}, {0, 0.2f}, {-1, -1}, {-1, -0.4f}}, kUp * kPaint));
    } else {
      mesh.panel(kUp * kPaint, {0.25f, 2.4f}, kUp);
    }
  }
}

/// The timber deck where a lane crosses a track, with broader rails so that they show on it.
void drawDeck(MeshBuilder& mesh, const Course& track, Vec3 place, const Vec3& laneDirection) {
  const Pose pose = track.poseAt(track.nearest(place).along);
  // The deck must span the lane's width as measured along the rails: 5.4 m at a square crossing
  // and 7.6 at 45 degrees. The bound of 0.5 stops it at 10.8 m, however flat the crossing.
  const float length = (kLaneWidth + 1.6f) / std::max(std::abs(dot(pose.right(), laneDirection)), 0.5f);
  const auto placed = mesh.at(pose);
  mesh.paint(kWarningYellow).panel(kUp * 0.02f, {4.4f, length}, kUp);
  mesh.paint(kTimber.shaded(1.15f)).panel(kUp * 0.06f, {3.7f, length}, kUp);
  mesh.paint(kIron).mirrored([&] { mesh.panel({0.75f, 0.1f, 0}, {0.24f, length}, kUp); });
}

/// A chequered line that counts the cars.
void addFinish(Workshop& level, const Lane& lane) {
  constexpr int kSquares = 4;
  constexpr float kSquare = kLaneWidth / kSquares;
  const Pose line = lane.course.poseAt(lane.course.length() - kFinishBeforeEdge);
  MeshBuilder mesh;
  // Four columns by three rows of 0.95 m squares. Index 6 is column 2 of row 1, and 2 + 1 is odd,
  // so it is dark.
  for (int index = 0; index < 3 * kSquares; ++index) {
    const int column = index % kSquares;
    const int row = index / kSquares;
    mesh.paint((column + row) % 2 == 0 ? kWhite : rgb(0x17181a));
    mesh.panel(Vec3(column - 1.5f, 0, row - 1) * kSquare, Vec2(kSquare), kUp);
  }
  level.board.addModel("Finish", line).add<MeshRenderer>(mesh.build()).castsShadows = false;
  // Narrow against the lane, so that a car on the lane beside it, 3.8 m away, passes without
  // touching the counter.
  level.board.addTrigger("Counter", line, {0.5f, 3, 0.5f}).add<CarCounter>().Trafficleveldatascript = level.data;
}

// Carries the cars' tag and the lane's layer, the one that `addCar` gives to the drivers' sensors.
// On another layer the lane's cars would not notice it.
SceneObject& addBlock(const Workshop& level, const Pose& line, int layer) {
  SceneObject& block = level.board.addTrigger("Block", line, kBlock, std::string(kRoadCarTag));
  block.setLayer(layer);
  return block;
}

/// The arm rises, and the lamp changes as soon as it has left either end.
AnimationClip openingGate() {
  // Ignores the clip's progress and asks for the flag, so the lamp shows where the arm is going,
  // whether it rises or falls.
  const auto showLamp = [](SceneObject& gate, float) {
    const bool isOpen = gate.get<Animator>()->getBool("OpenGate");
    gate.findChild("Go")->setActive(isOpen);
    gate.findChild("Stop")->setActive(!isOpen);
  };
  return AnimationClip("Open")
      .turn("Arm", {{0, Quat()}, {kGateSeconds, euler(0, 0, kBarrierRaisedDegrees)}})
      .drive("", "Lamp", showLamp, {{0, 0}, {kGateSeconds, 1}});
}

void addGate(Workshop& level, const Pose& line, int layer) {
  constexpr float kLampRadius = 2.7f;
  SceneObject& model = level.board.root.addChild("Gate");
  addBarrier(model, {line.at({-kLaneWidth / 2, 0, 0.8f}), line.rotation});
  model.setLocalScale(kScale);
  const Vec3 foot = line.at({kLaneWidth / 2 + 4.8f, 0, -3}) - kForward * 2.5f;
  const tabletop::TapLamp lamp = tabletop::addTapLamp(model, foot, kLampRadius, line, kLaneWidth);
  // The bell hangs on the stop lamp, and so starts when `showLamp` turns that on.
  sounds::addSource(lamp.stop, sounds::kCrossingBellLoop, 0.18f).playOnEnable = true;
  level.board.keepClear(Patch::disc(foot - kForward * 1.5f, 5.5f));

  SceneObject& area = level.board.addTapArea(fmt::format("Gate {}", level.gates.size() + 1), foot + kUp * 3.3f, 8.5f);
  auto& gate = area.add<trafficLight>();
  // In real time, so that the gates stand open while the level waits.
  gate.TrafficGate = model.add<Animator>(twoState(openingGate(), "OpenGate"), AnimationClock::Real);
  gate.trafficlightCol = addBlock(level, line, layer).get<BoxCollider>();
  level.gates.emplace_back(gate);
}

void addCar(Workshop& level, Spline& route, float at, float speed, int layer) {
  // The number runs on from lane to lane, so that the lanes do not all begin with the same cars.
  const auto serial = static_cast<std::uint32_t>(level.data.Cars.size());
  const VehicleKind drawn = vehicleInTraffic(serial);
  // The long ones would show at the far end of a tunnel.
  const VehicleKind kind = drawn == VehicleKind::Bus || drawn == VehicleKind::Lorry ? VehicleKind::Hatchback : drawn;
  SceneObject& car = level.board.root.addChild("Car");
  car.setTag(std::string(kRoadCarTag));
  const RoadVehicleModel model = addRoadVehicle(car, kind, serial * 7 + level.plan.setting.seed);
  model.root.setLocalScale(kScale * kCarPlumpness);
  const Vec3 size = model.size * (kScale * kCarPlumpness);
  // The size is in scene units but this margin is in metres, hence the division: half the car's
  // length and a little more.
  tabletop::showOnlyOnBoard(model.root, kBoard, size.z / kScale / 2 + 0.2f);
  car.setLayer(layer);
  car.add<RigidBody>(Motion::Kinematic);
  car.add<BoxCollider>(size, kUp * (size.y / 2));
  car.add<SplineController>(route, at * kScale).refresh();

  auto& driver = car.add<TrafficController>();
  driver.layer = layerBit(layer);
  driver.carSpeed = driver.currentSpeed = speed * kScale;
  driver.delayActiveTime = 0;
  // Measured from the car's middle: half its length and then 1.8 m, which is 7.2 units at a scale
  // of 4. A car 18 units long looks 16.2 ahead.
  driver.SensorLength = size.z / 2 + kStoppingGap * kScale;
  driver.sensorOrigin = kUp * (size.y / 2);
  driver.LeftRaycastPosition = car.addChild("LeftSensor", {-size.x * 0.4f, size.y / 2, 0}, euler(0, -8, 0));
  driver.RightRaycastPosition = car.addChild("RightSensor", {size.x * 0.4f, size.y / 2, 0}, euler(0, 8, 0));
  driver.Wheel.assign(model.wheels.begin(), model.wheels.end());
  driver.brakeLights = {model.brakeLights};
  driver.useBrakeLights = true;
  level.data.Cars.emplace_back(car);
}

/// The cars wait their turn on the lane far beyond the board, and park on it beyond the other side.
void addLane(Workshop& level, const Lane& lane, int layer) {
  // 20 cars over 3 lanes give 6 + 3 = 9 to a lane. The division drops the remainder, and the spare
  // cars make up for it.
  const int count = level.plan.cars / static_cast<int>(level.plan.lanes.size()) + kSpareCars;
  const float spacing = lane.speed * lane.seconds;
  // One spacing more than there are cars, so that the last in the queue still starts on the line:
  // 9 cars 20 m apart have 200 m of approach, and the last stands near 52 m.
  const float approach = spacing * static_cast<float>(count + 1);
  const tabletop::LinePlan whole = lane.line.extended(approach, kParkingLength * static_cast<float>(count + 1));
  Spline& route = Spline::ofKnots(level.board.root.addChild("Lane"), whole.knots(kScale));
  for (int index = 0; index < count; ++index) {
    // Cars after the first are shifted by up to an eighth of the spacing either way, which keeps
    // them from coming like clockwork. The shift hangs on index and layer, so a level repeats it.
    const float behind = index == 0 ? 0 : static_cast<float>(index) + 0.25f * (hashUnit(index, layer) - 0.5f);
    addCar(level, route, approach + kFirstCarAt - spacing * behind, lane.speed, layer);
  }
  for (const LevelPlan::Gate& gate : lane.gates) addGate(level, lane.course.poseAt(gate.at), layer);
  addFinish(level, lane);
}

/// A traffic light and its stop line. It shows green until the returned red, which blocks the lane, covers that.
SceneObject& addRedLight(Workshop& level, int lane, Vec3 lightsAt, bool withPost) {
  const Course& course = level.plan.lanes[lane].course;
  const Pose line = course.poseAt(course.nearest(lightsAt).along - kLightsBeforeCrossroads);
  const Vec3 foot = flattened(line.at({kLaneWidth / 2 + 2, 0, -0.5f}));
  const Pose head{foot + kUp * 4.5f, euler(tabletop::kViewPitch - 15, 0, 0)};
  const auto drawLenses = [&](MeshBuilder& mesh, Color upper, Color lower, float z) {
    const auto placed = mesh.at(head);
    mesh.paint(upper, kGlowing).disc({0, 0.8f, z}, 0.65f, -kForward);
    mesh.paint(lower, kGlowing).disc({0, -0.8f, z}, 0.65f, -kForward);
  };
  MeshBuilder mesh;
  if (withPost) {
    mesh.paint(kIron).cylinder(foot, head.position, 0.18f, 6);
    drawLenses(mesh, rgb(0x3a1412), rgb(0x3be066), -0.4f);
    mesh.paint(kOffWhite).beam(line.at({-1.8f, 0, 0}), line.at({1.8f, 0, 0}), {0.5f, 0.04f});
    const auto placed = mesh.at(head);
    mesh.paint(rgb(0x1d2024)).bevelBox({}, {1.8f, 3.4f, 0.7f}, 0.2f);
    level.board.addModel("TrafficLight").add<MeshRenderer>(mesh.build());
  }
  MeshBuilder red;
  // These lenses lie 0.1 in front of the post's own, so while the block is on they hide the green
  // behind a lit red and a dark lens.
  drawLenses(red, rgb(0xff3a30), rgb(0x12301a), -0.5f);
  SceneObject& block = addBlock(level, line, kFirstLaneLayer + lane);
  SceneObject& lenses = level.board.addModel("Red");
  lenses.add<MeshRenderer>(red.build()).castsShadows = false;
  // As children of the block the lenses come and go with it, so what the player sees agrees with
  // what stops the cars.
  lenses.setParent(block);
  return block;
}

void addLights(Workshop& level, Vec3 lightsAt) {
  SceneObject& crossroads = level.board.root.addChild("Crossroads");
  auto& lights = crossroads.add<AiTrafficManager>();
  const std::vector<int>& lanes = level.plan.lightedLanes;
  lights.LightCubeUp = addRedLight(level, lanes[0], lightsAt, true);
  lights.LightCubeRight = addRedLight(level, lanes[1], lightsAt, true);
  lights.LightCubeLeft = addRedLight(level, lanes[2], lightsAt, true);
  lights.StopTraffic = crossroads.addInactiveChild("AllRed");
  // A second set of blocks under one parent closes the three lanes together. They need no posts,
  // since the first set has drawn them.
  for (const int lane : lanes) addRedLight(level, lane, lightsAt, false).setParent(lights.StopTraffic);
}

}  // namespace

void addRoads(Workshop& level) {
  MeshBuilder mesh;
  float lift = 0;
  for (const LevelPlan::Road& road : level.plan.roads) {
    const Course course = road.line.extended(-1, -1).course();
    drawRoad(mesh, road, course, lift);
    // Each road lies 2 cm lower than the one before, so that where two cross their surfaces do not
    // flicker through each other.
    lift -= 0.02f;
    level.board.keepClearAlong(course, road.halfWidth() + 1.5f);
    for (const Pose& edge : {road.line.start(), road.line.reversed().start()}) {
      level.board.addTunnel(edge, kTunnelLength, road.halfWidth(), 0.62f);
    }
  }
  for (const Lane& lane : level.plan.lanes) {
    for (const LevelPlan::Gate& gate : lane.gates) {
      for (const LevelPlan::Crossing& crossing : gate.crossings) {
        drawDeck(mesh, level.plan.tracks[crossing.track].course(), crossing.place,
                 lane.course.poseAt(crossing.at).forward());
      }
    }
  }
  level.board.addModel("Roads").add<MeshRenderer>(mesh.build()).castsShadows = false;
  // For a car that has been hit to land on. It lies under the wheels, and so touches none that drives.
  const Vec3 slab = atHeight(kBoard.metres * 4.f, 10) * kScale;
  // Centred half its height down, which puts its top at height 0.
  level.board.root.addChild("Slab").add<BoxCollider>(slab, kUp * (-slab.y / 2));

  // Lane 0 gets layer 8, and with at most 8 lanes the last is 15. `addRedLight` works out the same
  // number from the lane's index, so the two must agree.
  int layer = kFirstLaneLayer;
  for (const Lane& lane : level.plan.lanes) addLane(level, lane, layer++);
  if (level.plan.lights) addLights(level, *level.plan.lights);
}

}  // namespace lumbreck::traffic
