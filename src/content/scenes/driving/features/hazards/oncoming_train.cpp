// {"at": 700, "oncomingTrain": "diesel", "side": "left"}
//
// A train comes head-on down the player's track and turns off it at `at`, into a loop or onto the track that is there.
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/guidance/lessons.h"
#include "content/scenes/driving/features/hazards/ai_train.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/level_context.h"
#include "game/train/rules/train_collision_script.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr int kCars = 4;
constexpr float kTrainLength = kCars * kCarPitch;
/// From here it is still in the way of any train that runs the signal at more than about 13 m/s.
constexpr float kStartDistance = 360;
/// Where its nose is when it has passed a train that waits at the signal, and where the loop begins.
constexpr float kPassedDistance = 110;
constexpr float kLoopLength = 190;
constexpr float kBoostAfter = 80;

class OncomingTrain final : public LevelFeature {
 public:
  explicit OncomingTrain(const Json& json) : LevelFeature(json), kind_(readTrainKind(json["oncomingTrain"])) {
    json.allowOnly({"at", "oncomingTrain", "side", "taught", "throttleHints"});
    if (json.has("side")) side_ = readSide(json["side"]);
  }

  void layTrack(TrackLayout& layout) override {
    checkLine(layout);
    const int main = layout.playerLane(at);
    const int lane = main + static_cast<int>(side_);
    TrackLine line{.keys = {{at, lane}, {points(), main}}};
    const std::optional<TrackId> existing = layout.trackIn(lane, at);
    if (existing != layout.trackIn(lane, at - kLoopLength)) entry["side"].fail("has a track that ends beside the loop");
    if (!existing)
      line.keys.insert(line.keys.begin(), {{at - kLoopLength, main}, {at - kLoopLength + kCrossoverLength, lane}});
    const TrackId added = layout.add(std::move(line));
    refuge_ = existing.value_or(added);
  }

  void plan(LevelPlan& plan) override { checkLine(plan.layout); }

  void build(LevelContext& level) override {
    const TrackId main = level.layout.playerTrack(points());
    level.tracks.switchAt(main, points())->useJunction = true;
    const AiTrain train =
        addAiTrain(level, level.trainStart(main, at + kStartDistance, Direction::Backward), kind_, kCars);
    const AiTrainHazard hazard = makeHazard(train, kind_, "AiTrainColMulti");
    const StopSignal& signal = addHazardSignal(level, at);
    signal.clearedBy(hazard.rules);
    level.addTriggerOn(refuge_, "TrainHasPassed", "TrackBusy", at - kPassedDistance);

    TrainCollisionScript& rules = level.train.rules;
    level.addTrigger("StartOncomingTrain", "AiTrainMulti", at - kHazardWarningDistance);
    if (rules.AiTrainManagerMulti.empty())
      level.addTrigger("Hurry", "trainbooster", at - kHazardWarningDistance + kBoostAfter);
    rules.TrainAiControllerScriptMulti.emplace_back(train.follower);
    rules.AiTrainManagerMulti.emplace_back(train.root);
    rules.DupAITrainPosMulti.emplace_back(hazard.wreck);
    if (entry["throttleHints"].asBool(false)) {
      addThrottleHints(level, at, level.addTriggerOn(refuge_, "HintEnd", "", at - kPassedDistance + kCarLength));
    }
    if (entry["taught"].asBool(false)) {
      addWaitingLesson(level, at, signal,
                       level.addTriggerOn(refuge_, "LessonEnd", "", at - kPassedDistance + kCarLength));
    }
  }

 private:
  float points() const { return at + kCrossoverLength; }
  void checkLine(const TrackLayout& layout) const {
    requirePlainLine(*this, layout, kHandoverDistance, std::ceil(kStartDistance + kTrainLength));
  }

  TrainKind kind_;
  TrackSide side_ = TrackSide::Left;
  TrackId refuge_ = 0;
};

}  // namespace

FeaturePtr readOncomingTrain(const Json& entry) { return std::make_unique<OncomingTrain>(entry); }

}  // namespace lumbreck
