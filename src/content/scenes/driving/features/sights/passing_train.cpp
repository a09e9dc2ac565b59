// {"at": 700, "passingTrain": "bullet", "side": "left", "overtakes": true}
//
// A train on the next track, which is no danger: it meets the player about `at`, or waits there and then overtakes.
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/ai_train.h"
#include "content/scenes/driving/level/level_context.h"
#include "game/world/ai_trains/ai_train_terminus.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"

namespace lumbreck {
namespace {

constexpr int kCars = 4;
constexpr float kTrainLength = kCars * kCarPitch;
constexpr float kOncomingSpeed = 20;
/// Both trains are this far from the meeting place when the other one sets off.
constexpr float kApproach = 220;
constexpr float kShortestRun = 130;
/// An overtaking train sets off once it is behind the camera.
constexpr float kHeadStart = 40;
/// It comes to rest short of the points or the buffers at the end of its track.
constexpr float kEndClearance = kCrossoverLength + 10;

class PassingTrain final : public LevelFeature {
 public:
  explicit PassingTrain(const Json& json)
      : LevelFeature(json), kind_(readTrainKind(json["passingTrain"])), overtakes_(json["overtakes"].asBool(false)) {
    json.allowOnly({"at", "passingTrain", "side", "overtakes"});
    if (json.has("side")) side_ = readSide(json["side"]);
  }

  void build(LevelContext& level) override {
    const TrackId track = findTrack(level.layout);
    const TrackLine& line = level.layout.track(track);
    const float start = overtakes_ ? at : at + kApproach;
    const Direction facing = overtakes_ ? Direction::Forward : Direction::Backward;
    const AiTrain train = addAiTrain(level, level.trainStart(track, start, facing), kind_, kCars);
    train.root.add<AiTrainTerminus>((overtakes_ ? line.to() - start : start - line.from()) - kEndClearance);
    train.follower.showtrain = overtakes_;
    level.whenTrainReaches(overtakes_ ? at + kHeadStart : at - kApproach, [follower = Ref(&train.follower)] {
      follower->AiTrainStartBool = true;
      follower->TrainManagerScript->Speed = kOncomingSpeed;
    });
  }

 private:
  TrackId findTrack(const TrackLayout& layout) const {
    const int lane = layout.playerLane(at) + static_cast<int>(side_);
    const std::optional<TrackId> track = layout.trackIn(lane, at - kShortestRun);
    if (at < kApproach || !track || track != layout.trackIn(lane, at + kApproach + kTrainLength)) {
      entry["side"].fail("needs a second track there from 130 m before to 290 m after, at least 220 m into the route");
    }
    return *track;
  }

  TrainKind kind_;
  bool overtakes_;
  TrackSide side_ = TrackSide::Left;
};

}  // namespace

FeaturePtr readPassingTrain(const Json& entry) { return std::make_unique<PassingTrain>(entry); }

}  // namespace lumbreck
