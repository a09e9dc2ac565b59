/*
 * Registers one scene for each of the two level series and builds it when the catalog asks. A
 * scene has one controller, one set of panels and controls, and an inactive object for each level.
 * When a level's object is first activated, its builder loads the plan, puts the board together
 * and shows the captions. Parts of a level reach the controller through its static instance and
 * write into its fields, so the controller and the shared controls must exist before a level
 * wakes.
 */
#include "content/scenes/manager/manager_scene.h"

#include <fmt/core.h>

#include <utility>

#include "content/scenes/catalog.h"
#include "content/scenes/common/level_error.h"
#include "content/scenes/manager/manager_parts.h"
#include "content/sounds/sounds.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "game/levels/level_error_screen.h"
#include "game/levels/level_ids.h"
#include "game/modes/manager/arrivals.h"
#include "game/modes/manager/game_manager.h"
#include "game/services/service_settings.h"
#include "game/theme/click_sound.h"
#include "game/theme/motion.h"

namespace lumbreck::manager {
namespace {

using theme::Icon;
using theme::kMargin;

// Comes back hidden and without an action: the caller adds the click, and whoever holds the button
// shows it.
ui::Node goButton(ui::Node parent) {
  return theme::button(parent, "GoBtn", "Go!", theme::Style::Confirm, Icon::Train)
      .at(ui::kBottomRight, {-kMargin, 24}, theme::kButtonSize)
      .pivot(ui::kCenter)
      .with<theme::Pulse>(0.03f)
      .hidden();
}

/// Builds its level when that is first shown, so that the scene costs no more than the levels that are played.
class LevelBuilder final : public Component {
 public:
  LevelBuilder(const LevelSeries& series, int index, tabletop::LevelCaptions captions, Ref<ui::Text> arrived)
      : series_(series), index_(index), captions_(std::move(captions)), arrived_(arrived) {}

  // Plans are numbered from 1, so index 0 loads level 1. The plan is read before any of the board
  // is made, so a plan that can't be read leaves no half-built board, but a caption and the error
  // screen. Errors other than `JsonError` pass through.
  void onWake() override {
    try {
      build(LevelPlan::load(index_ + 1, series_));
    } catch (const JsonError& error) {
      Log::error("{}", error.what());
      captions_.show(index_ + 1, {.title = "Line closed", .goal = "This level could not be loaded."});
      LevelErrorScreen::Show();
    }
  }

 private:
  void build(const LevelPlan& plan) {
    // Stays inactive until all parts are in place, so that components wake with their fields
    // already filled.
    SceneObject& root = object().addInactiveChild("Board");
    // Refers to the plan, which lives no longer than this call. A part that outlasts the call must
    // not keep a reference into either.
    Workshop level{
        series_, plan, index_, *GAmeManager::_instace, {root, kBoard, plan.setting}, tabletop::addLevelCanvas(root)};
    // The order matters. The railway fills the splines on which the trains are set, and a rerouted
    // line must be known before `addTrains` asks for it. Teaching looks up its targets on the
    // board by name, so it follows the trains.
    addRailway(level);
    addReroute(level);
    arrivals_ = addPortals(level);
    object().get<Level_Data>()->Trains = addTrains(level);
    addTeaching(level);
    addLevers(level);
    if (series_.isConductors) addGoButton(level);
    level.board.finish();
    root.setActive(true);

    // The captions and the arrivals label are shared by all levels, so they are written when this
    // level is ready.
    captions_.show(index_ + 1, plan.setting);
    // Called once by hand to show the start, such as "0 / 5", which is silent because nothing has
    // arrived. After that it runs at each arrival.
    showArrivals();
    arrivals_->onArrival.subscribe(this, &LevelBuilder::showArrivals);
  }

  // Reads both numbers afresh from the counter, so it keeps no count of its own that could drift
  // from it.
  void showArrivals() {
    arrived_->text = fmt::format("{} / {}", arrivals_->TRainCounter, arrivals_->LevelCompletCounter);
    if (arrivals_->TRainCounter > 0) theme::playInterfaceSound(sounds::kStarPickup);
  }

  /// The conductor's levels release their trains through a button of their own.
  void addGoButton(const Workshop& level) {
    // Takes the place of the shared button in the controller, and starts the trains through this
    // level's own data.
    level.game.startBtn = goButton(level.canvas).onClick(*object().get<Level_Data>(), &Level_Data::autoRunGame);
  }

  const LevelSeries& series_;
  int index_;
  tabletop::LevelCaptions captions_;
  Ref<ui::Text> arrived_;
  Ref<LevelComplete> arrivals_;
};

/// Keeps the speed-up out of the way of the briefing and of the button that releases the trains.
class ShownWhileRunning final : public Component {
 public:
  explicit ShownWhileRunning(Ref<SceneObject> control) : control_(control) {}

  // Sits on the controller's object and not on the control, which could not bring itself back once
  // it was hidden. It looks at the flag again after each frame, so nothing has to report a change.
  void onAfterFrame() override { control_->setActive(object().get<GAmeManager>()->StartAll2dTrains); }

 private:
  Ref<SceneObject> control_;
};

void addControls(ui::Node hud, GAmeManager& game) {
  // The conductor's levels put their own in its place, as each is built.
  game.startBtn = goButton(hud).onClick(game, &GAmeManager::StartTrain);
  game.TrigCover =
      theme::notice(hud, "GetReady", "Set your signals and points: the trains are about to leave.", Icon::Clock)
          .at(ui::kBottom, {0, 24}, {1060, 96});

  // Works while it is held: the press speeds the trains up and the release slows them down again.
  const ui::Node speed = theme::button(hud, "SpeedBtn", "Faster", theme::Style::Plain, Icon::ChevronRight)
                             .at(ui::kBottomRight, {-kMargin, 24}, {256, theme::kButtonSize.y})
                             .onPress(game, &GAmeManager::SpeedIncrease)
                             .onRelease(game, &GAmeManager::SpeedDecrease);
  game.object().add<ShownWhileRunning>(speed);
  const ui::Node finger = hud.child("SpeedHint").at(ui::kBottomRight, {-250, 135}, {}).hidden();
  tabletop::addPointer(finger, "Hold to hurry the trains along.", true);
  finger.object().findChild("Note")->setLocalPosition({10, 70, 0});
  // The one finger for the whole scene. Hints to hurry take it from here, so it must be set before
  // a level is built.
  game.racetutor = finger;
}

/// Only in a build that has a game to promote.
void addPromotion(const LevelPanel& panel, GAmeManager& game, const std::string& promoted,
                  void (GAmeManager::*open)()) {
  // A game without a store page gets no button, and the panel is left as it was.
  if (ServiceSettings::current().storePageOf(promoted).empty()) return;
  theme::button(panel.root, "CrossPromoBtn", "More games", theme::Style::Reward, Icon::Grid)
      .at(ui::kLeft, {kMargin, 0}, theme::kButtonSize)
      .onClick(game, open);
}

void bindPanels(const tabletop::ModeScreen& screen, GAmeManager& game, const LevelSeries& series) {
  game.LoadingScreen = screen.loadingScreen;
  screen.startButton.onClick(game, &GAmeManager::startcontinueBtn_click);
  game.PauseBtn = screen.pauseButton.onClick(game, &GAmeManager::PauseBtnClick);
  game.PausePAnel = screen.pause.root;
  screen.pause.onward.onClick(game, &GAmeManager::Resume);
  screen.pause.restart.onClick(game, &GAmeManager::BtnRestart_Pause);
  screen.pause.menu.onClick(game, &GAmeManager::BtnMenu_Pause);
  game.GameFailed = screen.failed.root;
  // Found by its name within the panel, so "Advice" must match the name that the panel gives to
  // its text.
  game.failureReason = screen.failed.content.object().findChild("Advice")->get<ui::Text>();
  game.GameComplete = screen.complete.root;
  screen.complete.onward.onClick(game, &GAmeManager::NextLevel);
  // These two panels share their handlers for restart and menu; the pause panel has a pair of its
  // own. Going onward is bound for the completed level alone.
  for (const LevelPanel& result : {screen.failed, screen.complete}) {
    result.restart.onClick(game, &GAmeManager::Restart);
    result.menu.onClick(game, &GAmeManager::Menu);
  }
  const ServiceSettings& settings = ServiceSettings::current();
  addPromotion(screen.pause, game, settings.firstPromotedGame, &GAmeManager::LP_Cross_PROMO_GMClick);
  addPromotion(screen.complete, game, settings.secondPromotedGame, &GAmeManager::LC_Cross_PROMO_GMClick);
  addPromotion(screen.failed, game, settings.thirdPromotedGame, &GAmeManager::LF_Cross_PROMO_GMClick);
  // The conductor may put the panel away to see where the trains went wrong; the pause button leads on from there.
  if (series.isConductors) {
    theme::button(screen.failed.root, "LookBtn", "Look", theme::Style::Plain, Icon::Eye)
        .at(ui::kRight, {-kMargin, 0}, {260, theme::kButtonSize.y})
        .onClick(game, &GAmeManager::levelfailedAutoRestart);
  }
}

void buildScene(const LevelSeries& series) {
  tabletop::addView(kBoard);
  // Must come first: the panels, the controls and the levels all bind to it.
  auto& game = SceneObject::create("GameManager").add<GAmeManager>();
  const tabletop::ModeScreen screen =
      tabletop::addModeScreen(kClearCoins, "Two trains collided. Hold one of them until the other is clear.");
  bindPanels(screen, game, series);
  addControls(screen.hud, game);
  addLevelErrorScreen();
  screen.progress.icon("Sign", theme::icon(Icon::Train), theme::kGold).at(ui::kLeft, {40, 0}, Vec2(54));
  const ui::Node arrived = theme::heading(screen.progress, "Arrived", "").edge(ui::kRight, 150);
  for (int index = 0; index < series.levelCount; ++index) {
    // Created inactive so that the builder doesn't wake yet. With an active object, all levels
    // would be built at once.
    SceneObject& level = SceneObject::createInactive(fmt::format("Level {}", index + 1));
    // The builder fetches this from its own object when it wakes, to hand over the trains.
    level.add<Level_Data>();
    level.add<LevelBuilder>(series, index, screen.captions, arrived);
    // Kept in order, so that a level's place in the list is its index: "Level 3" is at 2.
    game.LevelDataGObjs.emplace_back(level);
  }
}

}  // namespace

void registerScene() {
  for (const LevelSeries* series : {&kManagerSeries, &kConductorSeries}) {
    // Captures the pointer by value, because the scene may be built long after the loop has ended.
    // The series it points to must last as long as the catalog does.
    catalog::addScene(series->sceneId, series->sceneName, [series] { buildScene(*series); });
  }
}

}  // namespace lumbreck::manager
