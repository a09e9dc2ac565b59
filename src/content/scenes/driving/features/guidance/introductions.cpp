// {"at": 0, "tour": true}                 offers a new player a tour of the controls once the opening shot is over
// {"at": 0, "preview": [450, 900, 1500]}  shows three places of the route from the air during the opening shot
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/hud/speed_button_skin.h"
#include "game/theme/widgets.h"
#include "game/train/train_move.h"
#include "game/world/events/route_views.h"
#include "game/world/events/scene_switches.h"
#include "game/world/guidance/tutorial_script.h"
#include "game/world/movers/simple_movers.h"

namespace lumbreck {
namespace {

class Tour final : public LevelFeature {
 public:
  explicit Tour(const Json& json) : LevelFeature(json) { json.allowOnly({"at", "tour"}); }

  void build(LevelContext& level) override {
    if (!entry["tour"].asBool()) return;
    SceneObject& panel = *level.cameras.TutorialPanel;
    auto& tour = panel.add<TutorialScript>();
    tour.BtnDialogue = addOffer(panel, tour);
    const SceneObject& screen = *level.screen.canvas;
    const Stop stops[TutorialScript::kHintCount] = {
        {level.train.move.ScrollbarSize->object(), "Slide the throttle to set your speed", kToTheLeft},
        {level.screen.brakeButton->object(), "Hold BRAKE to stop", kToTheLeft},
        {screen.findInTree<speedmultiplier>(Include::Inactive)->object(), "Tap to speed up and slow down faster",
         kToTheLeft},
        {level.master.RightIndicator->object(), "Choose your track at junctions", kToTheRight},
        {level.screen.hornButton->object(), "Sound the horn", kToTheRight},
        {*screen.findDescendant("CameraBtnChange"), "Change the view", kToTheRight},
        {*level.screen.minimap, "Tap the map to see the whole route", kToTheRight}};
    for (std::size_t hint = 0; hint < tour.hints.size(); ++hint) tour.hints[hint] = addHint(panel, stops[hint]);
  }

 private:
  struct Stop {
    SceneObject& control;
    const char* text;
    Vec2 captionOffset;
  };
  /// Keeps an element over a control, wherever the control's skin has put it.
  struct Pinned final : Component {
    explicit Pinned(Ref<SceneObject> control) : control(control) {}
    void onAfterFrame() override {
      ui::Box::of(object()).setScreenPosition(ui::Box::of(*control).screenRect().center());
    }

    Ref<SceneObject> control;
  };

  static constexpr Vec2 kToTheLeft{-500, 170};
  static constexpr Vec2 kToTheRight{470, 130};
  static constexpr float kOfferSeconds = 12;

  /// It leaves the controls free and goes by itself, since the train departs whatever the answer. It stands in the sky
  /// at the top, between the map and the comfort meter: the static view shows the engine in the middle of the screen.
  static SceneObject& addOffer(SceneObject& panel, TutorialScript& tour) {
    const ui::Node card =
        theme::card(panel, "TourOffer").at(ui::kTop, {0, -24}, {720, 270}).hidden().with<DelayOff>(kOfferSeconds);
    theme::heading(card, "Title", "New to the cab?").edge(ui::kTop, 70, 28, theme::kMargin);
    const ui::Node row = card.row("Buttons", 24).edge(ui::kBottom, theme::kButtonSize.y, theme::kMargin);
    theme::button(row, "NoTourBtn", "No thanks").onClick(tour, &TutorialScript::FalseTutorial);
    theme::button(row, "OkBtn", "Show me", theme::Style::Primary).onClick(tour, &TutorialScript::OkBtn_Click);
    return card.object();
  }

  static SceneObject& addHint(SceneObject& panel, const Stop& stop) {
    const ui::Node hint = ui::Node(panel).child("TourHint").size({}).hidden().with<Pinned>(Ref(&stop.control));
    theme::pointingHand(hint, "Hand");
    theme::notice(hint, "Caption", stop.text, theme::Icon::Hint)
        .at(stop.captionOffset, {620, 112})
        .object()
        .setActive(true);
    return hint.object();
  }
};

class Preview final : public LevelFeature {
 public:
  explicit Preview(const Json& json) : LevelFeature(json) { json.allowOnly({"at", "preview"}); }

  void build(LevelContext& level) override {
    auto& preview = level.props.addChild("Preview").add<review_cameraScript>();
    const std::vector<Json> places = entry["preview"].items();
    if (places.size() != preview.views.size()) entry["preview"].fail("must list three places");
    for (std::size_t view = 0; view < places.size(); ++view) {
      const Pose sight = level.pose(places[view].asFloatIn(0, level.layout.alignment().length()));
      const Vec3 eye = sight.at({view % 2 == 0 ? kEye.x : -kEye.x, kEye.y, kEye.z});
      SceneObject& mount = preview.object().addInactiveChild("View", eye, lookRotation(sight.position - eye));
      mount.add<Movement>(sight.forward() * kDriftSpeed);
      preview.views[view] = {mount, kViewSeconds};
    }
    preview.Camera = addLevelCamera(*preview.views.front().mount, "PreviewCamera", {{}, kForward}, kDepth);
    preview.Camera->setActive(true);
    preview.RacebtnPanel = level.master.RaceBtnPanel;
    preview.SkipPanel = level.cameras.SkipBtn;
    preview.SkipPanel->get<ui::Button>()->onClick.subscribe(preview, &review_cameraScript::SkipBtn_Click);
  }

 private:
  static constexpr Vec3 kEye{14, 26, -75};
  static constexpr float kDriftSpeed = 7;
  /// The three views end with the opening shot, which they cover.
  static constexpr float kViewSeconds = 2.65f;
  static constexpr float kDepth = 2;
};

}  // namespace

FeaturePtr readTour(const Json& entry) { return std::make_unique<Tour>(entry); }
FeaturePtr readPreview(const Json& entry) { return std::make_unique<Preview>(entry); }

}  // namespace lumbreck
