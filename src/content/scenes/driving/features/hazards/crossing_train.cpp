// {"at": 700, "crossingTrain": "freight", "from": "left"}
//
// Another line crosses on the level, and a long train on it has the right of way.
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/ai_train.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/physics/collider.h"
#include "game/train/rules/train_collision_script.h"
#include "game/world/ai_trains/ai_train_terminus.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr int kCars = 9;
constexpr float kCrossingDegrees = 72;
/// Along the other line, from the crossing: its two ends, the waiting train's nose, and that nose once the tail is
/// clear.
constexpr float kLineReach = 380;
constexpr float kStartDistance = 150;
// Measured from the crossing to the nose: nine car pitches bring the tail level with the player's
// track, and 25 m more gives it room.
constexpr float kClearDistance = kCars * kCarPitch + 25;
constexpr int kLinePoints = 39;
constexpr float kLevelReach = 20;

// The pose in crossing_ is set by plan() and read by build() through along(), so plan() has to run
// first.
class CrossingTrain final : public LevelFeature {
 public:
  explicit CrossingTrain(const Json& json) : LevelFeature(json), kind_(readTrainKind(json["crossingTrain"])) {
    json.allowOnly({"at", "crossingTrain", "from"});
    if (json.has("from")) from_ = readSide(json["from"]);
  }

  void plan(LevelPlan& plan) override {
    requirePlainLine(*this, plan.layout, kHandoverDistance, kLevelReach);
    if (!plan.layout.alignment().isStraightAndLevel(at - kLevelReach, at + kLevelReach)) {
      entry["at"].fail("needs straight, level track for 20 m either way");
    }
    const Pose player = plan.layout.playerPose(at);
    // The player's heading is turned by 180 - 72 = 108 degrees, to one side or the other depending
    // on from_. The lines therefore meet at 72 degrees, and the other train runs partly towards
    // the player.
    crossing_ = {player.position, player.rotation * axisAngle(kUp, -signOf(from_) * (180 - kCrossingDegrees))};
    TrackPlan line{.runsOnBefore = true, .runsOnAfter = true};
    for (int point = 0; point < kLinePoints; ++point) {
      // The 39 points leave 38 gaps over 760 m, so they lie 20 m apart: point 0 at -380, point 19
      // on the crossing itself, point 38 at 380.
      line.points.push_back(along(lerp(-kLineReach, kLineReach, static_cast<float>(point) / (kLinePoints - 1))));
    }
    plan.scenery.tracks.push_back(std::move(line));
  }

  void build(LevelContext& level) override {
    Spline& line = addTrackSpline(level.props, "CrossingLine", std::array{along(-kLineReach), along(kLineReach)});
    // Distance on the spline counts from its near end, so 380 - 150 = 230 puts the train 150 m
    // short of the crossing.
    const AiTrain train = addAiTrain(level, {line, kLineReach - kStartDistance}, kind_, kCars);
    // From the start to the far end of the spline is 150 + 380 = 530 m. One car length is taken
    // off so that the train ends its run before the spline does.
    train.root.add<AiTrainTerminus>(kStartDistance + kLineReach - kCarLength);
    const AiTrainHazard hazard = makeHazard(train, kind_, "AiTrainCol");
    addHazardSignal(level, at).clearedBy(hazard.rules);
    SceneObject& clear = level.triggers.addChild("TrainHasCrossed", along(kClearDistance), crossing_.rotation);
    clear.setTag("trainspeedUp");
    clear.add<BoxCollider>(Vec3(3, 6, 2), Vec3(), Solidity::Trigger);

    level.addTrigger("StartCrossingTrain", "AiTrain", at - kHazardWarningDistance);
    // The handover comes 6 m before the "AiTrain" trigger, so the rules already hold this train
    // when the trigger is reached. These are single slots: filling them during build() would let a
    // later hazard replace this one.
    level.whenTrainReaches(at - kHandoverDistance, [rules = Ref(&level.train.rules), follower = Ref(&train.follower),
                                                    wreck = Ref(&hazard.wreck)] {
      rules->TrainAiControllerzzScript = follower;
      rules->AiTrainManager = follower->object();
      rules->DupAITrainPos = wreck;
    });
  }

 private:
  Vec3 along(float metres) const { return crossing_.at(kForward * metres); }

  TrainKind kind_;
  TrackSide from_ = TrackSide::Left;
  /// Faces the way the other train runs.
  Pose crossing_;
};

}  // namespace

FeaturePtr readCrossingTrain(const Json& entry) { return std::make_unique<CrossingTrain>(entry); }

}  // namespace lumbreck
