/*
 * Builds the interface round a management level: the status card, the pause button, the result
 * panels and a loading screen that doubles as the briefing. addModeScreen() returns the nodes for
 * the caller to bind, and the captions in them are filled later through LevelCaptions::show().
 * Levels add a canvas of their own, with pins that follow objects on the board across the screen.
 */
#include "content/scenes/tabletop/mode_screen.h"

#include <fmt/core.h>

#include "content/art/key_art.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/modes/management/briefing_screen.h"
#include "game/modes/management/tap_target.h"
#include "game/theme/motion.h"

namespace lumbreck::tabletop {
namespace {

using theme::Icon;
using theme::kMargin;

// Above the canvases of the levels, so that panels and the loading screen cover the pins.
constexpr int kModeSortingOrder = 10;

class Pin final : public Component {
 public:
  explicit Pin(SceneObject& target) : target_(target) {}

  // Runs after the frame's movement, so that the mark does not trail behind its target. Without a
  // main camera it stays where it was.
  void onAfterFrame() override {
    if (const Ref<Camera> camera = Camera::main()) {
      ui::Box::of(object()).setScreenPosition(Vec2(camera->worldToScreen(target_->position())));
    }
  }

 private:
  Ref<SceneObject> target_;
};

// The reward is written once, when the panel is built, so 50 coins read "+50" for every level of
// the mode.
LevelPanel addRewardPanel(ui::Node canvas, int coins) {
  const LevelPanel panel = addCompletionPanel(canvas, 230);
  const ui::Node well = theme::well(panel.content, "Reward");
  well.image("Shine", theme::glowSprite(), theme::kGold.withAlpha(0.3f)).at({-200, 0}, Vec2(230)).with<theme::Pulse>();
  well.icon("Trophy", theme::icon(Icon::Trophy), theme::kGold).at({-200, 0}, Vec2(150)).shadow({0, -6});
  theme::heading(well, "Coins", fmt::format("+{}", coins), 90, theme::kGold).at({110, 42}, {380, 110});
  theme::coinPill(well, "Balance", true).at({110, -58}, {250, 66});
  return panel;
}

/// A bar under the board, which stays in view. Returns the button that starts the level.
ui::Node addBriefing(ui::Node loadingScreen, LevelCaptions& captions) {
  // The loading picture fills the screen whatever its proportions, and the briefing card lies on
  // it as a child.
  loadingScreen.get<ui::Image>().aspect = ui::Aspect::Cover;
  const ui::Node card = theme::card(loadingScreen, "Briefing").at(ui::kBottom, {0, 18}, {1440, 150});
  loadingScreen.object().add<BriefingScreen>().briefing = card;
  // Ends 370 short of the card's right side, which leaves room for the start button.
  const ui::Node text = card.child("Text").stretch(ui::kBottomLeft, ui::kTopRight, {kMargin, 12}, {-370, -14});
  captions.title =
      theme::heading(text, "Title", "", theme::kHeadingSize, theme::kGold).edge(ui::kTop, 56).align(ui::kLeft);
  captions.goal = theme::label(text, "Goal", "", 31).edge(ui::kBottom, 68).align(ui::kLeft);
  // The pivot moves to the middle, so that the button pulses about its centre and not from its
  // right edge.
  return theme::button(card, "StartBtn", "Start", theme::Style::Primary, Icon::Play)
      .at(ui::kRight, {-24, 0}, theme::kButtonSize)
      .pivot(ui::kCenter)
      .with<theme::Pulse>(0.02f);
}

}  // namespace

void LevelCaptions::show(int levelNumber, const Setting& setting) const {
  number->text = fmt::format("Level {}", levelNumber);
  title->text = setting.title;
  goal->text = setting.goal;
}

// The loading screen is added last to lie over the status card and the panels, and it takes
// touches so that nothing under it can be pressed.
ModeScreen addModeScreen(int clearCoins, std::string failureAdvice) {
  ui::addInputDispatcher().add<TapDispatcher>();
  sounds::addSource(SceneObject::create("Music"), sounds::kPuzzleMusic, sounds::kMusicVolume / 2).playOnEnable = true;

  const ui::Node canvas = ui::canvas("Canvas", kModeSortingOrder);
  const ui::Node hud = canvas.child("Hud").with<ui::SafeArea>();
  const ui::Node status = theme::card(hud, "Status").at(ui::kTopLeft, {kMargin, -20}, {500, 92});
  // Filled in two steps: the number here, the title and the goal by addBriefing(). It is complete
  // when it is copied into the result.
  LevelCaptions captions;
  captions.number = theme::heading(status, "LevelNumber", "", 40).edge(ui::kLeft, 180, 28).align(ui::kLeft);
  const ui::Node progress = status.child("Progress").edge(ui::kRight, 260, 26);
  const ui::Node pauseButton =
      theme::iconButton(hud, "PauseBtn", Icon::Pause).at(ui::kTopRight, {-kMargin, -20}, theme::kIconButtonSize);

  const LevelPanel pause = addPausePanel(canvas);
  const LevelPanel failed = addFailurePanel(canvas, std::move(failureAdvice));
  const LevelPanel complete = addRewardPanel(canvas, clearCoins);
  // The loop goes over copies of the panels, but they refer to the same objects. Their sound is
  // heard even while the listener's volume is turned down.
  for (const LevelPanel& result : {failed, complete}) result.root.get<AudioSource>().ignoreListenerVolume = true;
  const ui::Node loadingScreen = canvas.image("LoadingScreen", keyArt()).touchable();
  const ui::Node startButton = addBriefing(loadingScreen, captions);
  return {hud, progress, pauseButton, pause, failed, complete, loadingScreen, startButton, captions};
}

// A child of the level, so it goes when the level does.
ui::Node addLevelCanvas(SceneObject& level) { return ui::canvas(level.addChild("LevelCanvas")); }

ui::Node addPin(ui::Node parent, std::string name, SceneObject& target, Vec2 size) {
  return parent.child(std::move(name)).size(size).with<Pin>(target);
}

void addPointer(ui::Node pin, std::string text, bool isTextAbove) {
  // The hand lies a little below the pin's middle, so a note below has to keep more distance, 190
  // against 125.
  const ui::Node note = theme::notice(pin, "Note", std::move(text)).at({0, isTextAbove ? 125 : -190}, {470, 110});
  // Switched on here, so that the note shows whenever its pin does.
  note.object().setActive(true);
  theme::pointingHand(pin, "Hand").box().setPosition({14, -26});
}

}  // namespace lumbreck::tabletop
