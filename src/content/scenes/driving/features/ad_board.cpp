// {"at": 350, "adBoard": "right"}
//
// A hoarding that is turned toward the oncoming train, outside the last track on that side.
#include "content/scenes/common/ad_board.h"

#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/level/level_context.h"

namespace lumbreck {
namespace {

constexpr float kDistanceFromTrack = 14;
constexpr float kTurnTowardTrack = 25;
/// The ground that is kept clear reaches back along the line, so that no tree hides the poster.
constexpr Vec2 kClearing{13, 44};
constexpr float kClearingBehind = 4;

class AdBoard final : public LevelFeature {
 public:
  explicit AdBoard(const Json& json) : LevelFeature(json), side_(readSide(json["adBoard"])) {
    json.allowOnly({"at", "adBoard"});
  }

  void plan(LevelPlan& plan) override {
    int lane = plan.layout.playerLane(at);
    while (plan.layout.trackIn(lane + static_cast<int>(side_), at)) lane += static_cast<int>(side_);
    const float offset = static_cast<float>(lane) * kLaneSpacing + signOf(side_) * kDistanceFromTrack;
    site_ = plan.layout.alignment().pose(at, offset);
    const Vec3 middle = site_.at(kForward * (kClearingBehind - kClearing.y / 2));
    plan.scenery.clearAreas.push_back({{middle, site_.rotation}, kClearing});
  }

  void build(LevelContext& level) override {
    const Quat facing = site_.rotation * euler(0, 180 + signOf(side_) * kTurnTowardTrack, 0);
    addAdBoard(level.props, {level.scenery.onGround(site_.position), facing});
  }

 private:
  TrackSide side_;
  Pose site_;
};

}  // namespace

FeaturePtr readAdBoard(const Json& entry) { return std::make_unique<AdBoard>(entry); }

}  // namespace lumbreck
