// {"at": 700, "roadCrossing": {"cars": 6}}
// {"at": 700, "roadCrossing": {"cars": 4, "closed": true}}
//
// At an open crossing the cars stream across ahead of the train, and the last one lowers the barriers and clears the
// signal. At a closed one they wait at the barriers until the train has gone by.
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/crossing_road.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/physics/raycast_wheel.h"
#include "engine/physics/rigid_body.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/rules/train_collision_script.h"
#include "game/world/ai_trains/ai_train_collision.h"
#include "game/world/events/crossing_props.h"
#include "game/world/traffic/ai_car_script.h"
#include "game/world/traffic/ai_traffic.h"
#include "game/world/traffic/traffic_car_collision.h"

namespace lumbreck {
namespace {

// The spacing divides by cars_ - 1, so one car would divide by zero. Four also keep the cautious
// car, number 1, apart from the last car, which has a role of its own.
constexpr int kFewestCars = 4;
constexpr int kMostCars = 8;
constexpr float kRoadEnd = kLevelRoadLength - 3;
constexpr float kCarMass = 1200;
constexpr float kEngineVolume = 0.3f;

/// At this pace the cars are on the line from about 8 to 18 seconds after the warning.
constexpr float kCrossingKph = 16;
// The cars are spread evenly between these two distances: six cars are 44 / 5 = 8.8 m apart, and
// 17.6 m apart within a lane because the lanes alternate.
constexpr float kFirstCarDistance = 34;
constexpr float kLastCarDistance = 78;
constexpr int kCautiousCar = 1;

constexpr float kQueueSpacing = 15;
constexpr float kCruisingSpeed = 7;
constexpr float kBarriersRiseAfter = 105;

TrackSide headingOfCar(int car) { return car % 2 == 0 ? TrackSide::Right : TrackSide::Left; }

void fitWheels(const RoadVehicleModel& model, AICarScript& driver) {
  // This order has to match model.wheels, as the two are paired by index; a mismatch would give a
  // wheel script the hub of another corner.
  const std::array slots{&driver.wheelFL, &driver.wheelFR, &driver.wheelRL, &driver.wheelRR};
  for (std::size_t wheel = 0; wheel < slots.size(); ++wheel) {
    *slots[wheel] =
        model.root.addChild("Hub", model.wheels[wheel]->localPosition()).add<RaycastWheel>(model.wheelRadius);
    model.wheels[wheel]->add<AIWheelScript>(*slots[wheel]);
  }
}

/// Cars see the whole train, not only its engine, and do not drive through its side.
void showCoachesToCars(const PlayerTrain& train) {
  // Body 0 is the engine, so the loop starts at the first coach.
  for (std::size_t car = 1; car < train.consist.bodies.size(); ++car) {
    SceneObject& body = train.consist.body(static_cast<int>(car));
    // Each open crossing of a level calls this for the same train, and the check keeps a coach
    // from getting a second trigger.
    if (body.findChild("Side")) continue;
    SceneObject& side = body.addChild("Side");
    side.setTag("StopTraffic");
    // The box is one car pitch long, so those of neighbouring coaches meet without a gap for a car
    // to slip into. Raised by half its height, it reaches from 0 to 3 m.
    side.add<BoxCollider>(Vec3(2 * kCarHalfWidth, 3, kCarPitch), kUp * 1.5f, Solidity::Trigger);
  }
}

class RoadCrossing final : public LevelFeature {
 public:
  explicit RoadCrossing(const Json& json) : LevelFeature(json) {
    json.allowOnly({"at", "roadCrossing"});
    const Json settings = json["roadCrossing"];
    settings.allowOnly({"cars", "closed"});
    if (settings.has("cars")) cars_ = settings["cars"].asIntIn(kFewestCars, kMostCars);
    isClosed_ = settings["closed"].asBool(false);
  }

  void plan(LevelPlan& plan) override { CrossingRoad::plan(*this, plan); }

  void build(LevelContext& level) override {
    const CrossingRoad road(level, at);
    // Adding the position gives two crossings of one level different traffic, while the same level
    // file still brings back the same cars.
    seed_ = level.file.seed + static_cast<std::uint32_t>(at);
    SmoothRotateAllX& barriers = road.addBarriers(isClosed_);
    road.flashLamps(barriers, at - kHazardWarningDistance);
    if (isClosed_) {
      buildClosed(road, barriers);
    } else {
      buildOpen(level, road, barriers);
    }
  }

 private:
  void buildOpen(LevelContext& level, const CrossingRoad& road, SmoothRotateAllX& barriers) const {
    SceneObject& traffic = road.addTrafficGroup();
    const Pose middle = road.lane(TrackSide::Right, 0);
    // The cars are dynamic bodies on raycast wheels and need a floor. The box is 1 m thick and
    // centred half a metre down, so its top is level with the lane; the shift by a quarter of the
    // road's width moves it from the lane's middle to the road's.
    traffic.addChild("Surface", middle.position, middle.rotation)
        .add<BoxCollider>(Vec3(2 * kRoadWidth, 1, 2 * kLevelRoadLength), Vec3(-kRoadWidth / 4, -0.5f, 0));
    for (const TrackSide heading : {TrackSide::Left, TrackSide::Right}) {
      road.addLaneTrigger("StopTraffic", heading, kRoadEnd);
      // Nobody dawdles on the rails.
      road.addLaneTrigger("Increase", heading, -road.barrierDistance());
    }
    showCoachesToCars(level.train);

    std::vector<Ref<AICarScript>> drivers;
    drivers.reserve(cars_);
    for (int car = 0; car < cars_; ++car) drivers.emplace_back(addCrossingCar(traffic, road, car));
    // A second loop is needed because each handler gets the list of all drivers, which is complete
    // only after the first.
    for (const Ref<AICarScript>& driver : drivers) addCrashHandler(driver->object(), drivers, level.train);

    // The rules of a computer-driven train, on a vehicle of this name, work the signal and the barriers.
    SceneObject& last = drivers.back()->object();
    last.setName("jeepfinal");
    addHazardSignal(level, at).clearedBy(last.add<AiTrainCollision>());
    // The trigger lies 4 m past the far barrier, in the last car's lane only. With six cars the
    // last is number 5, which heads left.
    road.addLaneTrigger("TrackBusy", headingOfCar(cars_ - 1), road.barrierDistance() + 4);

    level.addTrigger("StartCars", "trafficCar", at - kHazardWarningDistance);
    // The car list and the static barrier instance are shared by the crossings of a level. They
    // are set 6 m before the "trafficCar" trigger, so that it acts on this crossing and not on the
    // one built last.
    level.whenTrainReaches(at - kHandoverDistance, [rules = Ref(&level.train.rules), drivers, swing = Ref(&barriers)] {
      rules->AICarScriptArray = drivers;
      SmoothRotateAllX::instance = swing;
    });
    road.raiseBehindTrain(barriers, 0);
  }

  AICarScript& addCrossingCar(SceneObject& traffic, const CrossingRoad& road, int car) const {
    const TrackSide heading = headingOfCar(car);
    // With six cars, car 0 starts at 34 m, car 2 at 34 + 0.4 * 44 = 51.6 m and car 5 at 78 m, all
    // before the tracks.
    const float distance =
        lerp(kFirstCarDistance, kLastCarDistance, static_cast<float>(car) / static_cast<float>(cars_ - 1));
    // The last car is a jeep whatever the seed, in keeping with the name it is given later.
    const VehicleKind kind = car == cars_ - 1 ? VehicleKind::Jeep : vehicleInTraffic(seed_ + car);
    const RoadVehicleModel model =
        addSolidVehicle(traffic, road.lane(heading, -distance), kind, seed_ + 2 * car, std::string(kRoadCarTag));
    model.root.add<RigidBody>(Motion::Dynamic, kCarMass);
    addEngineSound(model.root);

    AICarScript& driver = car == kCautiousCar ? addCautiousDriver(model.root) : model.root.add<AICarScript>();
    // The drivers stay off during build() so that the cars hold their places until the train is
    // near.
    driver.setEnabled(false);
    driver.topSpeed = kCrossingKph;
    driver.centerOfmass = kUp * (2 * model.wheelRadius);
    // The sensor starts 0.1 m ahead of the bumper, outside the car's own collider.
    driver.frontSensorstartpoint = model.size.z / 2 + 0.1f;
    driver.frontSensorSideDist = model.size.x / 2;
    driver.sensorLength = 4;
    driver.PathGroup = traffic.addChild("Path");
    // The only waypoint lies beyond the end of the road, so a car reaches the "StopTraffic"
    // trigger at kRoadEnd before it could arrive there.
    driver.PathGroup->addChild("Waypoint", road.lane(heading, 2 * kLevelRoadLength).position);
    fitWheels(model, driver);
    return driver;
  }

  static AICarScript& addCautiousDriver(SceneObject& car) {
    auto& driver = car.add<FollowScript>();
    driver.HornSound = sounds::clip(sounds::kCarHorn);
    return driver;
  }

  static void addEngineSound(SceneObject& car) {
    car.add<AudioSource>(sounds::clip(sounds::kCarHorn)).spatialBlend = 1;
    sounds::addPlacedLoop(car, sounds::kCarEngineLoop, kEngineVolume);
  }

  static void addCrashHandler(SceneObject& car, const std::vector<Ref<AICarScript>>& drivers,
                              const PlayerTrain& train) {
    auto& crash = car.add<TrafficCarCollision>();
    // Only the CrashEffect part is assigned, so the car takes over the train's crash settings and
    // keeps the rest of its own state.
    static_cast<CrashEffect&>(crash) = static_cast<const CrashEffect&>(train.rules);
    crash.MetalEffectPos = car;
    crash.AICarScriptArray = drivers;
    crash.DupPlayerTrain[selectedTrain()] = train.rules.DupPlayerTrainPos;
    crash.TrainManager = train.root;
  }

  void buildClosed(const CrossingRoad& road, SmoothRotateAllX& barriers) const {
    SceneObject& traffic = road.addTrafficGroup();
    for (int car = 0; car < cars_; ++car) addWaitingCar(traffic, road, car);
    std::vector<Ref<SceneObject>> stopLines;
    for (const TrackSide heading : {TrackSide::Left, TrackSide::Right}) {
      // The line lies 2 m past the near barrier, towards the tracks. It carries the tag of the
      // road vehicles, so to the first driver it looks like a car standing ahead.
      stopLines.emplace_back(road.addLaneTrigger(std::string(kRoadCarTag), heading, 2 - road.barrierDistance()));
    }
    // The stop lines are switched off only after the barriers have been set rising, 105 m behind
    // the train. Without that the queue would stay put at an open road.
    road.raiseBehindTrain(barriers, kBarriersRiseAfter, [stopLines] {
      for (const Ref<SceneObject>& line : stopLines) line->setActive(false);
    });
  }

  void addWaitingCar(SceneObject& traffic, const CrossingRoad& road, int car) const {
    const TrackSide heading = headingOfCar(car);
    const int placeInQueue = car / 2;
    // Cars 0 and 1 lead their lanes at 34 m, cars 2 and 3 follow at 49 m, and with eight cars the
    // last pair waits at 79 m.
    const Pose start = road.lane(heading, -kFirstCarDistance - kQueueSpacing * static_cast<float>(placeInQueue));
    const RoadVehicleModel model =
        addSolidVehicle(traffic, start, vehicleInTraffic(seed_ + car), seed_ + 2 * car, std::string(kRoadCarTag));
    // These cars are moved by AITraffic and not by wheel forces, so the body is kinematic and
    // needs no road surface under it.
    model.root.add<RigidBody>(Motion::Kinematic);
    addEngineSound(model.root);
    auto& driver = model.root.add<AITraffic>();
    // The speed is given as distance per physics step, hence 7 m/s times the length of a step.
    driver.carSpeed = kCruisingSpeed * Time::kDefaultStep;
    driver.damping = 3;
    driver.SensorOrigin = model.size.z / 2 + 0.1f;
    driver.SensorLength = 5;
    driver.Headlight = model.headlights;
    driver.BreakLight = model.brakeLights;
    // It crosses once, and then queues at the far end of the road.
    driver.PathGroup = traffic.addChild("Path");
    driver.PathGroup->addChild("Waypoint", road.lane(heading, kRoadEnd).position);
  }

  int cars_ = 6;
  bool isClosed_ = false;
  std::uint32_t seed_ = 0;
};

}  // namespace

FeaturePtr readRoadCrossing(const Json& entry) { return std::make_unique<RoadCrossing>(entry); }

}  // namespace lumbreck
