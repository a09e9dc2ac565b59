/*
 * Lays out the controls, panels and result camera around a LevelManager and wires both directions:
 * buttons call the manager's methods, and the manager's fields receive the objects it later shows,
 * hides or writes to. addHostScreen does this in one pass and returns the nodes that a level goes
 * on to fill. showTip and aimResultCamera run afterwards and look up their objects by name or
 * type, inactive ones included, so the tip label and the result view must exist by then.
 */
#include "content/scenes/track_puzzle/host_screen.h"

#include <fmt/format.h>

#include "content/scenes/common/level_panels.h"
#include "content/scenes/common/loading_panel.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/modes/track/followers.h"
#include "game/modes/track/level_manager.h"
#include "game/theme/widgets.h"

namespace lumbreck::track_puzzle {
namespace {

using theme::Icon;

constexpr int kSortingOrder = 10;
constexpr float kBarHeight = 104;
// On an upright screen this replaces the usual margin at the top, so the whole hud begins 170
// units down.
constexpr float kPortraitBannerRoom = 170;
/// Longer than any way out takes, so that the loading panel never offers to continue.
constexpr float kLoadingSeconds = 10;
constexpr const char* kTipName = "LevelTip";

/// Starts from wherever the level's camera was when it gave way.
class ResultView final : public Component {
 public:
  Ref<Camera> levelCamera;

 private:
  // Copying pose and settings at this moment keeps the picture from jumping when the cameras
  // change over; CamFollow then glides on from there. levelCamera must have been set by
  // aimResultCamera before the view is switched on.
  void onEnable() override {
    object().setPose(levelCamera->object().pose());
    object().get<Camera>()->settings() = levelCamera->settings();
  }
};

// The view is created inactive, so its camera and listener do not compete with the level's, and
// ResultView does not start before it knows which camera to copy.
void addResultCamera(LevelManager& manager) {
  SceneObject& view = manager.object().addInactiveChild("ResultView");
  view.add<Camera>();
  view.add<AudioListener>();
  view.add<ResultView>();
  view.add<CamFollow>().smoothSpeed = 0.04f;
  manager.missionCompleteCanvasAndCamera = view;
}

ui::Node addHud(ui::Node hud, LevelManager& manager, const ModeRules& rules) {
  const ui::Node pause = theme::iconButton(hud, "PauseBtn", Icon::Pause).at(ui::kTopLeft, {}, Vec2(kBarHeight));
  // Both fields refer to the same button.
  manager.PauseBtn = manager.pausebtn = pause.onClick(manager, &LevelManager::PauseBtnClick).object();

  // On an upright screen the top is where the line ahead comes into view.
  const ui::Node title = theme::card(hud, "LevelTitle").at(ui::kTopLeft, {kBarHeight + 20, -14}, {230, 76});
  if (Screen::isPortrait()) title.at(ui::kBottomLeft, {0, 27}, {230, 76});
  theme::heading(title.touchable(false), "Text", fmt::format("Level {}", rules.levelNumber()), theme::kBodySize)
      .singleLine();

  const ui::Node counter = theme::coinPill(hud, "ScorePanel").at(ui::kTopRight, {0, -14}, {240, 76});
  manager.scorpanel = counter;

  const ui::Node race = theme::iconButton(hud, "RaceBtn", Icon::Play).at(ui::kBottomRight, {}, {170, 130});
  // On a wide screen the lines run into the lower corners.
  if (!Screen::isPortrait()) race.at(ui::kTopRight, {-280, 0}, {170, kBarHeight});
  // Two play icons side by side make a fast-forward sign. Their centres are 42 apart and each is
  // 66 wide, so they overlap by 24.
  const ui::Node arrow = *race.object().findChild("Icon");
  arrow.at({-20, 0}, Vec2(66));
  race.icon("Second", theme::icon(Icon::Play), theme::kText).at({22, 0}, Vec2(66));
  // The button is held rather than clicked: pressing passes 1 and letting go passes 0.
  manager.racebtn = race.onPress(manager, &LevelManager::RaceBtn, 1).onRelease(manager, &LevelManager::RaceBtn, 0);
  return *counter.object().findChild("Amount");
}

// The failure and completion panels share these two handlers, and `result` tells the manager which
// of the panels was used.
void bindResult(const LevelPanel& panel, LevelManager& manager, const char* result) {
  panel.restart.onClick(manager, &LevelManager::BtnRestart_c, result);
  panel.menu.onClick(manager, &LevelManager::BtnMenu_c, result);
}

/// Returns the room for the prize.
ui::Node addPanels(ui::Node canvas, LevelManager& manager, std::string failureAdvice) {
  const LevelPanel pause = addPausePanel(canvas);
  pause.onward.onClick(manager, &LevelManager::Resume);
  pause.restart.onClick(manager, &LevelManager::BtnRestart);
  pause.menu.onClick(manager, &LevelManager::BtnMenu);
  manager.PausePAnel = pause.root;

  const LevelPanel failed = addFailurePanel(canvas, std::move(failureAdvice));
  bindResult(failed, manager, LevelManager::kFail);
  manager.GameFailed = failed.root;

  const LevelPanel complete = addCompletionPanel(canvas, 360);
  bindResult(complete, manager, LevelManager::kComplete);
  complete.onward.onClick(manager, &LevelManager::MyLoadNextLevel);
  // A thinner scrim than the theme's leaves the result camera's view visible behind the panel.
  complete.root.color(theme::kScrim.withAlpha(0.3f));
  manager.GameComplete = complete.root;
  // What the level earned stands out; under it the balance counts up to include it.
  const ui::Node purse = theme::earnings(complete.content, "Purse", LevelManager::kCoinsForLevel);
  manager.score = ui::Node(*purse.at(ui::kBottom, {}, {460, 124}).object().findDescendant("Balance"));
  return complete.content.child("Prize").at(ui::kTop, {}, {560, 220});
}

}  // namespace

HostScreen addHostScreen(LevelManager& manager, const ModeRules& rules, bool isPortrait, std::string failureAdvice) {
  // Comes before any widget is placed, because addHud asks Screen::isPortrait() where to put
  // things.
  Screen::setOrientation(isPortrait ? Orientation::Portrait : Orientation::LandscapeLeft);
  ui::addInputDispatcher();
  manager.LoadingPanel = addLoadingPanel("LoadingPanel", kLoadingSeconds).object();
  manager.audioSource = manager.object().add<AudioSource>();
  manager.coinTickSound = sounds::clip(sounds::kCoinTick);
  sounds::addSource(manager.object(), sounds::kPuzzleMusic, sounds::kMusicVolume / 2).playOnEnable = true;
  addResultCamera(manager);

  const Vec2 reference = isPortrait ? ui::kPortraitReference : ui::kLandscapeReference;
  const ui::Node canvas = ui::canvas("Canvas", kSortingOrder, {.reference = reference});
  const Vec2 topRight{theme::kMargin, isPortrait ? kPortraitBannerRoom : theme::kMargin};
  const ui::Node hud = canvas.child("SafeArea").with<ui::SafeArea>().child("Hud");
  // The far corner is given as an offset from the parent's top right, hence the minus sign.
  hud.stretch(ui::kBottomLeft, ui::kTopRight, Vec2(theme::kMargin), -topRight);
  const ui::Node counter = addHud(hud, manager, rules);
  // Braced values are evaluated from left to right, and the panels join the canvas after the hud,
  // outside its safe area, so they cover it.
  return {canvas, hud, counter, addPanels(canvas, manager, std::move(failureAdvice))};
}

ui::Node addLessonNotice(ui::Node parent, std::string text) {
  const ui::Node notice = theme::notice(parent, "Lesson", std::move(text), Icon::Hint);
  if (Screen::isPortrait()) return notice.at(ui::kBottom, {0, 220}, {960, 140});
  return notice.at(ui::kTop, {0, -130}, {1100, 112});
}

ui::Node addTipLabel(ui::Node parent, std::string usualTip) {
  // showTip finds the label by this name, so the two must go on sharing the constant.
  return theme::label(parent, kTipName, std::move(usualTip), 38);
}

void showTip(const std::string& tip) {
  // An empty tip skips the search, so a level without one does not need the label. The search
  // includes inactive objects because the label may be hidden at the time.
  if (!tip.empty()) Scenes::findByName(kTipName, Include::Inactive)->get<ui::Text>()->text = tip;
}

// Call it after addHostScreen and before the result view is shown, since the view reads
// levelCamera as it is enabled.
void aimResultCamera(Camera& camera, SceneObject& target, Vec3 offset) {
  const Ref<ResultView> view = Scenes::find<ResultView>(Include::Inactive);
  view->levelCamera = camera;
  CamFollow& follow = *view->object().get<CamFollow>();
  follow.target = target;
  follow.offset = offset;
}

}  // namespace lumbreck::track_puzzle
