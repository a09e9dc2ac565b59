// {"at": 1400, "terminal": "Eastfield Goods", "side": "left", "fullStop": true}
//
// The goods terminal at which a crane level is won. `at` is where the middle of the engine should stand.
#include "content/models/cranes/gantry_crane.h"
#include "content/scenery/lineside.h"
#include "content/scenes/driving/features/cranes/yard_site.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/freight/freight_yard.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/scenes/driving/level/stop_zone.h"

namespace lumbreck {
namespace {

constexpr float kYardAhead = 12;
/// From the middle of the yard: at the end of the stop zone, where the driver sees it.
constexpr float kGantryAhead = 14;
constexpr float kWarningBoardDistance = 220;

class Terminal final : public LevelFeature {
 public:
  explicit Terminal(const Json& json) : LevelFeature(json), name_(json["terminal"].asString()) {
    json.allowOnly({"at", "terminal", "side", "fullStop"});
    site_.middle = at + kYardAhead;
    if (json.has("side")) site_.side = readSide(json["side"]);
  }

  void plan(LevelPlan& plan) override {
    site_.plan(*this, plan);
    plan.finish = at;
  }

  void build(LevelContext& level) override {
    SceneObject& yard = site_.build(level);
    buildGantryCrane(yard.addChild("Gantry", kForward * (kGantryAhead * signOf(site_.side))), 1, level.file.id + 1);
    addNoticeBoard(level.props, level.linesidePose(at - kWarningBoardDistance), name_, rgb(0x1f3f66), kWhite);
    addStopZone(level, "cargostoppoint", at, entry["fullStop"].asBool(false));
    makeGoodsTrain(level);
  }

 private:
  std::string name_;
  CraneYardSite site_;
};

}  // namespace

FeaturePtr readTerminal(const Json& entry) { return std::make_unique<Terminal>(entry); }

}  // namespace lumbreck
