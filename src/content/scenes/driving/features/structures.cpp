// {"at": 600, "bridge": 90}       over a river, that many metres long
// {"at": 900, "tunnel": 120}      under a hill, that many metres long
// {"at": 300, "overbridge": true} a road that passes over the line
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/scenes/driving/level/view_lift.h"
#include "engine/animation/animator.h"
#include "engine/animation/graph.h"
#include "engine/ui/builder.h"
#include "game/presentation/cameras/camera_behaviours.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/world/events/scene_switches.h"
#include "game/world/guidance/hint_triggers.h"

namespace lumbreck {
namespace {

constexpr float kShortestBridge = 50;
constexpr float kLongestBridge = 200;
constexpr float kShortestTunnel = 60;
constexpr float kLongestTunnel = 400;
/// The view changes this far before the nose reaches a portal, and back this far after it has left the other one.
constexpr float kViewChangeBefore = 12;
constexpr float kViewChangeAfter = 50;
/// Enough for one gate to act before the next is reached.
constexpr float kGateLead = 3;

bool isViewInside() { return CameraControllerScript::CamCounter >= CameraControllerScript::kCabView; }

/// Makes the view button pass over the outside views.
class InsideViewsOnly final : public Component {
 public:
  void onFrame() override {
    if (!isViewInside()) CameraControllerScript::CamCounter = CameraControllerScript::kCabView;
  }
};

/// Something that the line runs over or through for a length.
class Span : public LevelFeature {
 protected:
  Span(const Json& json, std::string_view key, float shortest, float longest)
      : LevelFeature(json), end(at + json[key].asFloatIn(shortest, longest)) {
    json.allowOnly({"at", key});
  }

  Stretch stretchIn(const LevelPlan& plan) const {
    if (end > plan.layout.alignment().length()) entry["at"].fail("leaves no room before the end of the route");
    return plan.layout.stretchOfPlayerWay(at, end);
  }

  const float end;
};

class Bridge final : public Span {
 public:
  explicit Bridge(const Json& json) : Span(json, "bridge", kShortestBridge, kLongestBridge) {}

  // The outside views keep out of the girders by drawing in; lifted, they would ride among them.
  void plan(LevelPlan& plan) override { plan.scenery.bridges.push_back(stretchIn(plan)); }
};

/// Covers the cut to the other view, under the controls, and thins as if the eyes were getting used to the dark.
SceneObject& addDarkness(const LevelContext& level) {
  const auto setAlpha = [](SceneObject& cover, float alpha) { cover.get<ui::Image>()->color.a = alpha; };
  SceneObject& cover = ui::Node(*level.screen.canvas).panel("TunnelDark", kBlack).touchable(false).hidden().object();
  cover.setSiblingIndex(0);
  cover.add<PauseScreenHandler>();
  cover.add<Animator>(playing(AnimationClip("Thin").drive("", "alpha", setAlpha, {{0.1f, 1}, {1, 0}})));
  return cover;
}

class Tunnel final : public Span {
 public:
  explicit Tunnel(const Json& json) : Span(json, "tunnel", kShortestTunnel, kLongestTunnel) {}

  void plan(LevelPlan& plan) override { plan.scenery.tunnels.push_back(stretchIn(plan)); }

  // The outside views would pass through the hill. Whoever rides inside already keeps that view.
  void build(LevelContext& level) override {
    SceneObject& portal = level.addGate("TunnelEntry", "", at - kViewChangeBefore);
    portal.add<changecamangle>();
    portal.add<NextObjTrue>(Ref(&addDarkness(level)));
    auto& exit = level.addGate("TunnelExit", "", end + kViewChangeAfter).add<changecamangle>();
    exit.setcamzero = true;
    exit.camerascript = level.cameras;

    const Ref<SceneObject> keeper = level.triggers.addInactiveChild("InTunnel").add<InsideViewsOnly>().object();
    level.whenTrainReaches(at - kViewChangeBefore - kGateLead, [portal = Ref(&portal), exit = Ref(&exit.object())] {
      for (const Ref<SceneObject>& gate : {portal, exit}) gate->setActive(!isViewInside());
    });
    level.whenTrainReaches(at, [keeper] { keeper->setActive(true); });
    level.whenTrainReaches(end + kViewChangeAfter - kGateLead, [keeper] { keeper->setActive(false); });
  }
};

class Overbridge final : public LevelFeature {
 public:
  explicit Overbridge(const Json& json) : LevelFeature(json) { json.allowOnly({"at", "overbridge"}); }

  void plan(LevelPlan& plan) override {
    if (entry["overbridge"].asBool()) plan.scenery.overbridges.push_back({0, plan.layout.metresAlongPlayerWay(at)});
  }

  void build(LevelContext& level) override {
    if (entry["overbridge"].asBool()) liftViewsOver(level, at - kRoadWidth, at + kRoadWidth);
  }
};

}  // namespace

FeaturePtr readBridge(const Json& entry) { return std::make_unique<Bridge>(entry); }
FeaturePtr readTunnel(const Json& entry) { return std::make_unique<Tunnel>(entry); }
FeaturePtr readOverbridge(const Json& entry) { return std::make_unique<Overbridge>(entry); }

}  // namespace lumbreck
