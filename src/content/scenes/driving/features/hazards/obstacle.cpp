// {"at": 700, "obstacle": "jeep"}   a broken-down jeep is pushed off a level crossing
// {"at": 700, "obstacle": "logs"}   a helicopter lifts a spilt load of timber off the line
#include "content/modelling/mesh_builder.h"
#include "content/models/people/people.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/crossing_road.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/train/rules/train_collision_script.h"
#include "game/world/events/airlift.h"
#include "game/world/events/crossing_props.h"
#include "game/world/events/scene_switches.h"
#include "game/world/guidance/hint_triggers.h"

namespace lumbreck {
namespace {

/// What the train runs into is thrown aside, out of the way of its wreck.
void tumbleWhenHit(SceneObject& obstacle, float mass, Ref<Component> mover) {
  auto& body = obstacle.add<RigidBody>(Motion::Kinematic, mass);
  auto& detector = obstacle.add<TrainDetector>();
  // The mover is disabled and its sequences stopped before the body turns dynamic, otherwise it
  // would go on steering an obstacle that physics now moves. Both logs share one Airlift as their
  // mover, so hitting either log ends the lift for both.
  detector.onArrive.subscribe(detector, [body = Ref(&body), mover] {
    mover->setEnabled(false);
    mover->stopAllSequences();
    body->isKinematic = false;
    body->addForce(kUp * 4.f, Push::SpeedChange);
  });
}

class StalledJeep final : public LevelFeature {
 public:
  using LevelFeature::LevelFeature;

  void plan(LevelPlan& plan) override { CrossingRoad::plan(*this, plan); }

  void build(LevelContext& level) override {
    const CrossingRoad road(level, at);
    // The barriers start raised because the jeep stands on the crossing. They swing down when the
    // push stops and up again behind the train.
    SmoothRotateAllX& barriers = road.addBarriers(false);
    road.flashLamps(barriers, at - kHazardWarningDistance);
    const StopSignal& signal = addHazardSignal(level, at);
    const float track = road.playerTrack(kHeading);
    // Lane distances count from the middle of the tracks, so the player's track is added to keep
    // the jeep 4.5 m short of that track even where several tracks cross.
    const RoadVehicleModel jeep = addSolidVehicle(level.props, road.lane(kHeading, track - kStartBefore),
                                                  VehicleKind::Jeep, level.file.seed, "trainCol");
    jeep.brakeLights.setActive(true);
    jeep.root.add<ArrowBlink>(jeep.brakeLights);
    auto& push = jeep.root.add<JeepPush>();
    // Nothing moves at first. The rules receive this component at the handover, 6 m before the
    // "PBuggy2" trigger.
    push.setEnabled(false);
    push.speed = kPushSpeed;
    // The target lies 17 m past the player's track, twice as far as the "Traffic" trigger at 8.5
    // m, so the jeep is still under way when it meets the trigger.
    push.Target1 = level.addMarker("Verge", road.lane(kHeading, track + 2 * kClearAfter));
    push.RedLight = signal.red;
    push.GreenLight = signal.green;
    road.addLaneTrigger("Traffic", kHeading, track + kClearAfter);
    tumbleWhenHit(jeep.root, kJeepMass, push);
    // The arms would come down on the jeep and the man behind it: they wait until he has it clear of the line.
    push.onStopped.subscribe(barriers, [swing = Ref(&barriers)] { CrossingRoad::swing(*swing, true); });
    // With 0 the barriers may rise as soon as the last car is past the road.
    road.raiseBehindTrain(barriers, 0);

    SceneObject& driver = addDriver(jeep, push);
    level.addTrigger("StartJeep", "PBuggy2", at - kHazardWarningDistance);
    // JeepPushScript is a single slot, so it is filled on the approach and not in build(). The
    // man's animation starts here too, at the same figure as the push speed.
    level.whenTrainReaches(at - kHandoverDistance,
                           [rules = Ref(&level.train.rules), push = Ref(&push), driver = Ref(&driver)] {
                             rules->JeepPushScript = push;
                             driver->get<Animator>()->speed = kPushSpeed;
                           });
    // He jumps clear in time.
    jeep.root.get<TrainDetector>()->onArrive.subscribe(driver, &SceneObject::setActive, false);
  }

 private:
  static constexpr TrackSide kHeading = TrackSide::Right;
  /// The jeep fouls the line from about 3 to 17 seconds after the warning.
  static constexpr float kPushSpeed = 0.5f;
  // From here to kClearAfter the jeep's middle travels 4.5 + 8.5 = 13 m, which takes 26 seconds at
  // 0.5 m/s.
  static constexpr float kStartBefore = 4.5f;
  static constexpr float kClearAfter = 8.5f;
  static constexpr float kJeepMass = 1500;
  /// The spare wheel, and his arms.
  static constexpr float kPusherGap = 0.85f;

  static SceneObject& addDriver(const RoadVehicleModel& jeep, JeepPush& push) {
    SceneObject& driver = addPushingPerson(jeep.root, 3);
    // He is a child of the jeep, so this offset behind its tail holds while the jeep moves, and he
    // needs no movement of his own.
    driver.setLocalPosition({0, 0, -jeep.size.z / 2 - kPusherGap});
    auto& pusher = driver.add<JeepPushCharacter>();
    pusher.anim = driver.get<Animator>();
    // The animation is frozen until the handover gives it a speed, so he doesn't walk on the spot
    // behind a standing jeep.
    pusher.anim->speed = 0;
    pusher.JeepPushScript = push;
    return driver;
  }
};

class SpiltLogs final : public LevelFeature {
 public:
  using LevelFeature::LevelFeature;

  void plan(LevelPlan& plan) override {
    requirePlainLine(*this, plan.layout, kHandoverDistance, kSiteSize.y);
    // The site is centred 13 m to the right of the outermost track on that side. Being 20 m wide,
    // it begins 3 m from that track's centre line and ends at 23 m.
    site_ = plan.layout.playerPose(at, tracksAcross(plan.layout, at).right + kSiteOffset);
    // The player's pose is at rail height, so it is lowered to the ground on which the logs and
    // workers are placed.
    site_.position.y -= kGroundBelowRail;
    plan.scenery.clearAreas.push_back({site_, kSiteSize, ClearArea::Ground::Level});
  }

  void build(LevelContext& level) override {
    const StopSignal& signal = addHazardSignal(level, at);
    SceneObject& helicopter = addHelicopter(level.addMarker("Airlift", level.pose(at)));
    // The helicopter starts 10 m above the rails, which leaves the hook, 7 m below it, 3 m above
    // them.
    helicopter.setLocalPosition(kUp * (kRopeLength + 3));
    helicopter.setLocalRotation(axisAngle(kUp, 140));
    sounds::addPlacedLoop(helicopter, sounds::kHelicopterLoop);

    auto& load = helicopter.add<accidentobjects>();
    load.parentobj = addRope(helicopter);
    auto& lift = helicopter.add<Airlift>();
    lift.RedLight = signal.red;
    lift.GreenLight = signal.green;
    // Each pass adds one entry to accidentalpart, accidentalpartangle and dropPlaces. Keep the
    // three in step, since an index stands for the same log in all of them.
    for (const float along : {-1.f, 1.f}) {
      SceneObject& log = addLog(level, along);
      tumbleWhenHit(log, kLogMass, lift);
      load.accidentalpart.emplace_back(log);
      // A log's length runs along its own x axis, so a yaw of the site's heading plus 90 degrees
      // lays it parallel to the track.
      load.accidentalpartangle.emplace_back(0, headingOf(site_.forward()) + 90, 0);
      // The centres end up 0.825 m either side of the middle, 1.65 m apart. As a log is 1.1 m
      // thick, a gap of 0.55 m remains, and the height of one radius rests it on the ground.
      lift.dropPlaces.push_back(site_.at({along * 1.5f * kLogRadius, kLogRadius, 0}));
    }
    // The lift is started directly through its Ref, so this hazard needs neither a handover to the
    // rules nor a tagged start trigger.
    level.whenTrainReaches(at - kHazardWarningDistance, [lift = Ref(&lift)] { lift->begin(); });
    for (const std::uint32_t worker : {1U, 2U}) {
      SceneObject& person = addPerson(level.props, level.file.seed + worker, Attire::Worker);
      // The workers stand 7.5 m and 9 m behind the middle of the site, clear of the drop places.
      person.setPose({site_.at({-5, 0, -6 - 1.5f * static_cast<float>(worker)}), site_.rotation * axisAngle(kUp, -35)});
    }
  }

 private:
  static constexpr Vec2 kSiteSize{20, 30};
  static constexpr float kSiteOffset = 13;
  static constexpr float kRopeLength = 7;
  static constexpr float kLogRadius = 0.55f;
  static constexpr float kLogLength = 7;
  static constexpr float kLogMass = 900;

  /// Returns the hook.
  static SceneObject& addRope(SceneObject& helicopter) {
    MeshBuilder rope;
    // The rod stops at 7 - 0.55 = 6.45 m, one log radius above the hook, so it meets the top of a
    // log centred on the hook and doesn't run through it.
    rope.paint(rgb(0x2b2e33)).rod(kUp * 0.6f, -kUp * (kRopeLength - kLogRadius), 0.04f);
    rope.paint(rgb(0xf2c230), kSatin).sphere(-kUp * (kRopeLength - kLogRadius - 0.2f), 0.22f, 8);
    helicopter.addChild("Rope").add<MeshRenderer>(rope.build());
    return helicopter.addChild("Hook", -kUp * kRopeLength);
  }

  SceneObject& addLog(const LevelContext& level, float along) const {
    // The logs lie 2.5 m before and after `at` and 0.4 m to either side, skewed by 17 degrees in
    // opposite directions. With their length along x, they block the rails crosswise.
    const Pose rails = level.pose(at + 2.5f * along, 0.4f * along);
    SceneObject& log =
        level.addMarker("Log", {rails.at(kUp * kLogRadius), rails.rotation * axisAngle(kUp, 17 * along)});
    const Vec3 end = kRight * (kLogLength / 2);
    MeshBuilder mesh;
    mesh.paint(rgb(0x6b4a30)).cone(-end, end, kLogRadius, 0.88f * kLogRadius, 9);
    mesh.cone({0.8f, 0, 0}, {1.2f, 0.55f, 0.6f}, 0.16f, 0.1f, 5);
    // The cut faces sit about 1 cm beyond the ends of the trunk so that the surfaces don't flicker
    // against each other. Their radius of 0.42 m is smaller than either end, which leaves a rim of
    // bark.
    mesh.paint(rgb(0xdcb67c)).mirrored([&] { mesh.disc(end * 1.003f, 0.76f * kLogRadius, kRight, 9); });
    log.add<MeshRenderer>(mesh.build());
    log.setTag("trainCol");
    log.add<BoxCollider>(Vec3(kLogLength, 2 * kLogRadius, 2 * kLogRadius));
    return log;
  }

  Pose site_;
};

}  // namespace

FeaturePtr readObstacle(const Json& entry) {
  entry.allowOnly({"at", "obstacle"});
  // asOneOf gives the position in the list, so 0 is the jeep and the other accepted value is the
  // logs. Changing the order of the names would swap the hazards.
  if (entry["obstacle"].asOneOf({"jeep", "logs"}) == 0) return std::make_unique<StalledJeep>(entry);
  return std::make_unique<SpiltLogs>(entry);
}

}  // namespace lumbreck
