// {"at": 700, "animalCrossing": "cows"}   the train is stopped for a herd, which the camera watches across
// {"at": 700, "deer": "left"}             deer dash across from that side, well ahead of the train
#include "content/models/animals/animals.h"
#include "content/scenery/lineside.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_behaviours.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/train/rules/train_collision_script2.h"
#include "game/world/events/crossing_props.h"
#include "game/world/guidance/hint_triggers.h"

namespace lumbreck {
namespace {

/// From a track's centre line to the foot of its ballast, and how far under the rail top a hoof comes down on it.
constexpr float kBallastFoot = 3.4f;
constexpr float kSleeperDepth = 0.15f;
constexpr float kPastureLength = 26;

/// Animals that wait on level ground on one side of the line and cross to the other.
class Herd : public LevelFeature {
 public:
  void plan(LevelPlan& plan) override {
    requirePlainLine(*this, plan.layout, kHandoverDistance, kPastureLength);
    const TrackSpan tracks = tracksAcross(plan.layout, at);
    halfSpan_ = (tracks.right - tracks.left) / 2;
    const Pose middle = plan.layout.playerPose(at, (tracks.left + tracks.right) / 2);
    ford_ = {middle.position - kUp * kGroundBelowRail, middle.rotation * axisAngle(kUp, -90 * signOf(from_))};
    plan.scenery.clearAreas.push_back({ford_, {kPastureLength, 2 * (halfSpan_ + reach_)}, ClearArea::Ground::Level});
  }

 protected:
  Herd(const Json& json, TrackSide from, float reach) : LevelFeature(json), from_(from), reach_(reach) {}

  /// A point beyond the outermost track on the far side, or short of the near one for a negative distance.
  Vec3 beyond(float metres, float aside = 0) const {
    return ford_.at({aside, 0, metres + std::copysign(halfSpan_, metres)});
  }

  /// It waits `back` metres short of the tracks and ends `on` metres beyond them.
  DeerRun& addWalker(const LevelContext& level, Species species, std::uint32_t seed, float aside, float back,
                     float on) const {
    SceneObject& animal = addAnimal(level.props, species, seed);
    animal.setPose({beyond(-back, aside), ford_.rotation});
    auto& walk = animal.add<DeerRun>();
    walk.setEnabled(false);
    walk.model = animal.get<ClipPlayer>();
    walk.IdleAnim = "graze";
    const Vec3 onRails = ford_.at({aside, kGroundBelowRail - kSleeperDepth, 0});
    walk.targets = {level.addMarker("NearFoot", {beyond(-kBallastFoot, aside)}), level.addMarker("Rails", {onRails}),
                    level.addMarker("Pasture", {beyond(on, aside)})};
    return walk;
  }

  /// Under the middle of the tracks at ground level, facing the way the animals go.
  Pose ford_;

 private:
  TrackSide from_;
  float reach_;
  float halfSpan_ = 0;
};

class AnimalCrossing final : public Herd {
 public:
  explicit AnimalCrossing(const Json& json)
      : Herd(json, json.has("from") ? readSide(json["from"]) : TrackSide::Left, kReach),
        species_(json["animalCrossing"].asOneOf<Species>({"deer", "cows", "sheep", "camels", "horses"})) {
    json.allowOnly({"at", "animalCrossing", "from"});
  }

  void build(LevelContext& level) override {
    const float triggerAt = at - kRollOut;
    const StopSignal& signal = addStopSignal(level, at, triggerAt);
    addNoticeBoard(level.props, level.linesidePose(triggerAt - kBoardDistance), "ANIMALS", rgb(0xf2c230),
                   rgb(0x22252b));
    const std::vector<Ref<DeerRun>> herd = addHerd(level);
    level.whenTrainReaches(triggerAt, [herd] {
      for (const Ref<DeerRun>& animal : herd) animal->setEnabled(true);
    });

    SceneObject& trigger = level.addTrigger("AnimalCrossing", "animalscrossingpoint", triggerAt);
    auto& view = trigger.add<changecamangle>();
    view.setcamzero = true;
    view.camerascript = level.cameras;
    auto& crossing = trigger.add<signallightscript>();
    crossing.signalLight = signal.red;
    crossing.animalsobject = addStraggler(herd.back()->object());
    crossing.camtargeta = level.addMarker("HerdFocus", {ford_.at(kUp * 1.5f)});
    crossing.camposa = level.addMarker("HerdView", {level.pose(at - kSignalDistance, -2).at(kUp * 8.f)});

    SceneObject& gate = level.addMarker("HerdAcross", {beyond(kBallastFoot + 1), ford_.rotation});
    gate.add<BoxCollider>(Vec3(kPastureLength, 6, 0.5f), Vec3(), Solidity::Trigger);
    auto& cleared = gate.add<animacrossing>();
    cleared.redLight = signal.red;
    cleared.greenLight = signal.green;
    cleared.continupanel = level.master.continue_panel;
  }

 private:
  static constexpr float kReach = 24;
  /// The automatic stop takes 100 m.
  static constexpr float kRollOut = 130;
  static constexpr float kBoardDistance = 40;
  static constexpr int kAnimals = 7;
  /// The first sets foot on the line as the camera arrives, and the last is across some 20 seconds after the trigger.
  static constexpr float kFirstBack = 8;
  static constexpr float kLastBack = 19;

  std::vector<Ref<DeerRun>> addHerd(const LevelContext& level) const {
    Random random(level.file.seed);
    std::vector<Ref<DeerRun>> herd;
    for (int animal = 0; animal < kAnimals; ++animal) {
      const float rank = static_cast<float>(animal) / (kAnimals - 1);
      const float aside = 2.6f * static_cast<float>(animal % 3 - 1) + random.range(-0.5f, 0.5f);
      DeerRun& walk = addWalker(level, species_, animal, aside, lerp(kFirstBack, kLastBack, rank),
                                lerp(kLastBack, kFirstBack, rank));
      walk.speed = kAnimalWalkSpeed;
      herd.emplace_back(walk);
    }
    return herd;
  }

  /// The rules show and hide this marker on the last animal, so the herd itself neither appears nor vanishes in view.
  static SceneObject& addStraggler(SceneObject& animal) {
    SceneObject& marker = animal.addInactiveChild("Straggler", kUp);
    marker.setTag("animalscrossingpoint");
    marker.add<RigidBody>(Motion::Kinematic);
    marker.add<SphereCollider>(0.2f, Vec3(), Solidity::Trigger);
    return marker;
  }

  Species species_;
};

class Deer final : public Herd {
 public:
  explicit Deer(const Json& json) : Herd(json, readSide(json["deer"]), kReach) { json.allowOnly({"at", "deer"}); }

  void build(LevelContext& level) override {
    std::vector<Ref<DeerRun>> herd;
    for (int animal = 0; animal < kAnimals; ++animal) {
      const float rank = static_cast<float>(animal);
      DeerRun& run = addWalker(level, Species::Deer, animal, 2.2f * static_cast<float>(animal % 3 - 1), 12 + 3 * rank,
                               kReach - 2 - 3 * rank);
      run.speed = kAnimalRunSpeed;
      run.Walkcarry = "run_fast";
      herd.emplace_back(run);
    }
    level.whenTrainReaches(at - kStartleDistance - kCarLength,
                           [rules = Ref(&level.train.secondRules), herd] { rules->DeerRunArray = herd; });
    level.addTriggerForSecondRules("StartleDeer", "Deer", at - kStartleDistance);
  }

 private:
  static constexpr float kReach = 34;
  static constexpr int kAnimals = 4;
  /// The last is over the line with a second to spare.
  static constexpr float kStartleDistance = 75;
};

}  // namespace

FeaturePtr readAnimalCrossing(const Json& entry) { return std::make_unique<AnimalCrossing>(entry); }
FeaturePtr readDeer(const Json& entry) { return std::make_unique<Deer>(entry); }

}  // namespace lumbreck
