/*
 * Registers two host scenes and the levels that mount into them. Each host builder creates a
 * controller object under the spared root's name, puts its manager on it and passes that manager
 * to addHostScreen, then wires the counter, the prize and the start control to the screen it gets
 * back. In the track host a per-frame component decides when the start prompt shows, while the
 * conductor host opens with a start panel. Levels are registered as functions, so none is loaded
 * until its function is called.
 */
#include "content/scenes/track_puzzle/puzzle_scenes.h"

#include "content/scenes/catalog.h"
#include "content/scenes/common/level_error.h"
#include "content/scenes/tiles/result_stars.h"
#include "content/scenes/track_puzzle/host_screen.h"
#include "content/scenes/track_puzzle/level_builders.h"
#include "engine/core/game_time.h"
#include "game/modes/conductor/game_manager_conductor.h"
#include "game/modes/track/disable_auto_refresh.h"
#include "game/modes/track/game_manager_train_in_control.h"
#include "game/modes/track/pickups.h"
#include "game/theme/motion.h"
#include "game/theme/widgets.h"

namespace lumbreck::track_puzzle {
namespace {

using theme::Icon;

/// Offers the start control while the level stands frozen with no panel over it.
class StartOffer final : public Component {
 public:
  explicit StartOffer(Ref<SceneObject> prompt) : prompt_(prompt) {}

 private:
  // Polls each frame instead of waiting for events, so the prompt follows a pause, a verdict or a
  // restart of time without being told. It sits on the HUD, not on the prompt, and so does not
  // depend on the object that it switches off.
  void onFrame() override {
    const LevelManager& manager = *GameManagerTrainInControl::instance;
    prompt_->setActive(Time::scale() == 0 && !manager.pausepanelshow && manager.verdict() == Verdict::Open);
  }

  Ref<SceneObject> prompt_;
};

ui::Node addStartButton(ui::Node parent) {
  return theme::button(parent, "StartBtn", "Start", theme::Style::Primary, Icon::Play).with<theme::Pulse>(0.03f);
}

void addStartPrompt(ui::Node hud, GameManagerTrainInControl& manager) {
  const ui::Node prompt = hud.child("StartPrompt").hidden().with<theme::PopIn>(1.f);
  const ui::Node card = theme::card(prompt, "Tip").touchable(false).at(ui::kBottom, {0, 164}, {940, 130});
  addTipLabel(card, "Build junctions to bring the train to the station.").inset({36, 14});
  addStartButton(prompt).at(ui::kBottom, {}, {420, 130}).onClick(manager, &LevelManager::StartTrain);
  hud.with<StartOffer>(prompt.object());
}

// The manager's LoadingPanel, GameComplete and racebtn are read here but not set here, so those
// reads have to stay below the addHostScreen call that receives the manager.
void buildTrackHost() {
  SceneObject& controller = SceneObject::create(DisableAutoRefresh::kSparedRoot);
  auto& manager = controller.add<GameManagerTrainInControl>();
  const HostScreen screen =
      addHostScreen(manager, kTrackRules, true, "Change tracks before something blocks your way.");
  controller.add<TrainInControlSceneController>().Loading = manager.LoadingPanel;
  controller.add<Score>().scoreValueText = screen.counter;
  tiles::addResultStars(*manager.GameComplete, screen.prize);
  addStartPrompt(screen.hud, manager);
  addLevelErrorScreen();

  manager.TurorialPanal = addLessonNotice(screen.hud, "Hold the button at the bottom to speed up.");
  // As a child of the race button the hand moves and hides with it. It starts hidden, and the
  // manager gets it as handicon.
  const ui::Node hand = theme::pointingHand(*manager.racebtn, "Hand").hidden();
  hand.box().setPosition({-30, 10});
  manager.handicon = hand;
}

void addStartPanel(ui::Node canvas, GameManagerTrainInControlconductor& manager) {
  const theme::Dialog dialog = theme::dialog(canvas, "StartPanel", "Conductor", {900, 470});
  dialog.root.color(theme::kScrim.withAlpha(0.3f));
  addTipLabel(dialog.body, "Bring every train to the line with its number.").edge(ui::kTop, 160);
  addStartButton(dialog.body)
      .at(ui::kBottom, {}, {420, 116})
      .onClick(manager, &GameManagerTrainInControlconductor::startcontinueBtn_click);
  manager.startloadingpanel = dialog.root;
  manager.startloadingpanel->setActive(true);
}

void buildConductorHost() {
  SceneObject& controller = SceneObject::create(DisableAutoRefresh::kSparedRoot);
  auto& manager = controller.add<GameManagerTrainInControlconductor>();
  const HostScreen screen = addHostScreen(manager, kConductorRules, false,
                                          "Keep the trains apart, and send each to the line with its number.");
  auto& host = controller.add<TrainInControlSceneControllerconductor>();
  host.Loading = manager.LoadingPanel;
  host.score = screen.counter;
  // This mode gives no stars: the prize slot holds the same trophy whatever the score.
  screen.prize.icon("Trophy", theme::icon(Icon::Trophy), theme::kGold).size(Vec2(200));
  addStartPanel(screen.canvas, manager);
  addLevelErrorScreen();

  const ui::Node hint = addLessonNotice(screen.hud, "");
  manager.conductormodetutorial = hint;
  // The notice starts with no words, and its label is found by the child name "Text". Renaming
  // that child in addLessonNotice would leave nothing to dereference here.
  manager.condutortutorialHint = hint.object().findChild("Text")->get<ui::Text>();
}

template <class Level>
void registerMode(int hostId, std::string_view hostName, void (*buildHost)(), LevelRange ids) {
  catalog::addScene(hostId, hostName, buildHost);
  for (int number = 1; number <= ids.count(); ++number) {
    // Level numbers count from 1 and ids from the range's first: with a first id of 200 and a
    // count of 3, numbers 1 to 3 become ids 200 to 202. The number is captured by value because
    // the function can run long after the loop variable is gone.
    catalog::addLevel(ids.first + number - 1, Level::nameOf(number), hostName, catalog::Mounting::IntoHost,
                      [number]() -> SceneObject& { return buildLevel(Level::load(number)); });
  }
}

}  // namespace

void registerScenes() {
  registerMode<TrackLevel>(kTrackPuzzleHostId, "TrackPuzzle", buildTrackHost, kTrackPuzzleLevels);
  registerMode<ConductorLevel>(kConductorHostId, "Conductor", buildConductorHost, kConductorLevels);
}

}  // namespace lumbreck::track_puzzle
