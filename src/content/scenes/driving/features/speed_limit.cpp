// {"at": 500, "speedLimit": 70}
//
// A board with a limit in miles an hour and its repeater, at which the speed is checked, and a warning farther back.
#include <fmt/core.h>

#include "content/scenery/lineside.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/level/level_context.h"
#include "game/world/guidance/speed_limit_post.h"

namespace lumbreck {
namespace {

constexpr int kLowestLimitMph = 25;
constexpr int kHighestLimitMph = 120;
constexpr float kWarningDistance = 130;
/// A fine takes a little more time over the limit than one notice lasts, so it takes two boards to earn one. Even the
/// fastest train has lost the first one's notice by the second.
constexpr float kRepeaterDistance = 42;

class SpeedLimit final : public LevelFeature {
 public:
  explicit SpeedLimit(const Json& json)
      : LevelFeature(json), limitMph_(json["speedLimit"].asIntIn(kLowestLimitMph, kHighestLimitMph)) {
    json.allowOnly({"at", "speedLimit"});
  }

  void build(LevelContext& level) override {
    addNoticeBoard(level.props, level.linesidePose(at - kWarningDistance), fmt::format("{} AHEAD", limitMph_),
                   rgb(0xf2c230), rgb(0x22252b));
    for (const float place : {at, at + kRepeaterDistance}) {
      addSpeedBoard(level.props, level.linesidePose(place), limitMph_);
      auto& post = level.addTrigger("SpeedLimit", "SpeedLimit", place).add<SpeedLimitPost>();
      post.limitMph = limitMph_;
      post.noticeNumber = level.screen.speedLimitNumber;
    }
  }

 private:
  int limitMph_;
};

}  // namespace

FeaturePtr readSpeedLimit(const Json& entry) { return std::make_unique<SpeedLimit>(entry); }

}  // namespace lumbreck
