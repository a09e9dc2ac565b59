// {"at": 120, "start": "left"}
//
// Where the middle of the engine stands in a level that does not begin at a station, and the side it is shown from.
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/level/level_file.h"

namespace lumbreck {
namespace {

class Start final : public LevelFeature {
 public:
  explicit Start(const Json& json) : LevelFeature(json), side_(readSide(json["start"])) {
    json.allowOnly({"at", "start"});
  }

  void plan(LevelPlan& plan) override {
    if (plan.start) entry["start"].fail("comes after the level's start");
    plan.start = at;
    plan.startSide = side_;
  }

 private:
  TrackSide side_;
};

}  // namespace

FeaturePtr readStart(const Json& entry) { return std::make_unique<Start>(entry); }

}  // namespace lumbreck
