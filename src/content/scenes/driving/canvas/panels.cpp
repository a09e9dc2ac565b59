// The career's cards lay themselves over these panels: they hide a panel's children, and find its buttons among them by
// name. So the dimmer, the card and each button are all direct children of the panel.
#include <fmt/core.h>

#include <cstdint>

#include "content/scenes/driving/canvas/canvas_parts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/services/service_settings.h"
#include "game/theme/motion.h"

namespace lumbreck::driving_screen {
namespace {

using theme::Icon;
using theme::Style;

/// Shows how many coins have been gained since the level was built.
class CoinsEarnedLabel final : public Component {
 public:
  // Widened, as a balance that was spoilt on the disk may have been anywhere in the range.
  void onFrame() override {
    // One operand is widened before the subtraction, so the difference is computed in 64 bits:
    // from -2,000,000,000 to 2,000,000,000 it is 4,000,000,000, which a 32-bit int cannot hold.
    object().get<ui::Text>()->text = fmt::format("+{}", std::int64_t{balance()} - balanceBefore_);
  }

 private:
  static int balance() { return Prefs::getInt("ScoreDB"); }

  // Read once, when the component is made and the panel is still hidden, so coins paid out before
  // the panel opens are counted. With 500 then and 650 now, the label shows "+150".
  int balanceBefore_ = balance();
};

// Fills in the failure's reason and tip when it is enabled, since neither is known while the panel
// is being built.
class FailureExplanation final : public Component {
 public:
  FailureExplanation(Ref<ui::Text> reason, Ref<ui::Text> tip) : reason_(reason), tip_(tip) {}

  void onEnable() override {
    // Without a reason both texts stay as they are, which at first is the general wording given in
    // `addFailedPanel`.
    if (MissionFailReason::Reason().empty()) return;
    reason_->text = MissionFailReason::Reason();
    tip_->text = MissionFailReason::Tip();
  }

 private:
  Ref<ui::Text> reason_;
  Ref<ui::Text> tip_;
};

// `root` is the node that the master shows and hides, and `body` is the room inside the card.
// `addButton` hangs its buttons on the root, so their positions count from the middle of the
// screen and not from the card's body.
struct Panel {
  ui::Node root;
  ui::Node body;

  /// Grows in about the middle of the screen, as one with the card.
  ui::Node addButton(std::string name, std::string caption, Style style, Icon icon, Vec2 position, float width) const {
    const Vec2 size(width, theme::kButtonSize.y);
    // The pivot is given in shares of the button's own size, so this puts it at the screen's
    // middle. A button 382 wide at x = -203 gets 0.5 + 203 / 382, about 1.03, a point just beyond
    // its right edge and exactly 203 from its centre.
    return theme::button(root, std::move(name), std::move(caption), style, icon)
        .at(position, size)
        .pivot(ui::kCenter - position / size)
        .with<theme::PopIn>();
  }
};

Panel addPanel(ui::Node canvas, std::string name, std::string title, Vec2 size) {
  // The root takes touches itself, so that they do not reach the driving controls beneath while
  // the panel is up.
  const ui::Node root = canvas.child(std::move(name)).touchable().hidden();
  const theme::Dialog dialog = theme::dialog(root, "Dialog", std::move(title), size);
  // The dialog is made active at once, which leaves the root as the only switch for the panel.
  dialog.root.object().setActive(true);
  return {root, dialog.body};
}

/// Only in a build that has a game to promote.
void addPromotion(ui::Node panel, GameMaster& master, const std::string& game, void (GameMaster::*open)()) {
  // Each panel asks about its own game, so one can have the button while another goes without.
  if (ServiceSettings::current().storePageOf(game).empty()) return;
  const ui::Node button = theme::button(panel, "CrossPromoBtn", "More games", Style::Reward, Icon::Grid);
  hangUnderBanner(button, 0, {theme::kMargin, 0}, theme::kButtonSize).onClick(master, open);
}

void addPausePanel(ui::Node canvas, GameMaster& master) {
  constexpr float kWidth = 460;
  const Panel panel = addPanel(canvas, "PausePanel", "Paused", {580, 548});
  // The buttons are 126 apart, at 78, -48 and -174; a fourth would need a higher card.
  panel.addButton("ResumeBtn", "Resume", Style::Primary, Icon::Play, {0, 78}, kWidth)
      .onClick(master, &GameMaster::Resume_Click);
  panel.addButton("RestartBtn", "Restart", Style::Plain, Icon::Restart, {0, -48}, kWidth)
      .onClick(master, &GameMaster::BtnRestart_PauseClick);
  panel.addButton("MenuBtn", "Menu", Style::Plain, Icon::Home, {0, -174}, kWidth)
      .onClick(master, &GameMaster::BtnMenu_PauseClick);
  addPromotion(panel.root, master, ServiceSettings::current().firstPromotedGame, &GameMaster::LP_Cross_PROMO_Click);
  master.PausePanel = panel.root;
}

void addFailedPanel(ui::Node canvas, GameMaster& master) {
  constexpr float kWidth = 382;
  const Panel panel = addPanel(canvas, "MissionFailed", "Mission failed", {860, 560});
  const ui::Node well = theme::well(panel.body, "Explanation").edge(ui::kTop, 264, 4);
  well.icon("Sign", theme::icon(Icon::Warning), theme::kBad).at(ui::kTop, {0, -20}, {72, 72});
  const ui::Node reason = theme::heading(well, "Reason", "The journey has ended early").edge(ui::kTop, 60, 98, 24);
  const ui::Node tip =
      theme::label(well, "Tip", "Take another run at it.", 31, theme::kMutedText).edge(ui::kBottom, 84, 16, 24);
  // Sits inside the panel, so it is enabled, and reads the reason, when the master shows the
  // panel.
  well.with<FailureExplanation>(reason, tip);
  // The centres are 406 apart and the buttons 382 wide, which leaves a gap of 24.
  panel.addButton("MenuBtn", "Menu", Style::Plain, Icon::Home, {-203, -192}, kWidth)
      .onClick(master, &GameMaster::Menu_Click);
  panel.addButton("RestartBtn", "Try again", Style::Primary, Icon::Restart, {203, -192}, kWidth)
      .onClick(master, &GameMaster::Restart_Click);
  addPromotion(panel.root, master, ServiceSettings::current().thirdPromotedGame, &GameMaster::LF_Cross_PROMO_Click);
  master.MissionFailed = panel.root;
}

void addRatePanel(ui::Node completePanel, GameMaster& master) {
  // The dialog is a child of the completion panel, so it can be seen only while that panel is
  // shown. It stays hidden here, as the master is given its root to open it.
  const theme::Dialog dialog = theme::dialog(completePanel, "Rate Us Panel", "Enjoying the ride?", {780, 520});
  theme::starRow(dialog.body, "Stars", 3).at(ui::kTop, {0, -10}, {330, 104});
  theme::label(dialog.body, "Request", "A rating helps other players find the game.").edge(ui::kTop, 100, 126);
  const ui::Node buttons = dialog.body.row("Buttons", 24).edge(ui::kBottom, theme::kButtonSize.y);
  theme::button(buttons, "RateLaterBtn", "Later").onClick(master, &GameMaster::RateLater);
  theme::button(buttons, "RateUsBtn", "Rate us", Style::Primary, Icon::Star).onClick(master, &GameMaster::Rate_Us);
  master.RateUs_Panel = dialog.root;
}

void addCompletePanel(ui::Node canvas, GameMaster& master) {
  constexpr float kWidth = 280;
  const Panel panel = addPanel(canvas, "MissionComplete", "Mission complete", {960, 580});
  const ui::Node well = theme::well(panel.body, "Reward").edge(ui::kTop, 284, 4);
  // Added before the trophy and centred on the same point, so the glow lies behind it.
  well.image("Shine", theme::glowSprite(), theme::kGold.withAlpha(0.3f)).at({-240, 0}, {300, 284}).with<theme::Pulse>();
  well.icon("Trophy", theme::icon(Icon::Trophy), theme::kGold).at({-240, 0}, {180, 180}).shadow({0, -6});
  theme::label(well, "Earned", "Coins earned", theme::kBodySize, theme::kMutedText).at({130, 88}, {440, 50});
  theme::heading(well, "Coins", "+0", 96, theme::kGold).at({130, 14}, {440, 116}).with<CoinsEarnedLabel>();
  theme::coinPill(well, "Balance", true).at({130, -86}, {250, 66});
  // Three buttons of 280 at steps of 304 leave gaps of 24, as on the failure panel.
  panel.addButton("MenuBtn", "Menu", Style::Plain, Icon::Home, {-304, -202}, kWidth)
      .onClick(master, &GameMaster::Menu_Click);
  panel.addButton("RestartBtn", "Restart", Style::Plain, Icon::Restart, {0, -202}, kWidth)
      .onClick(master, &GameMaster::Restart_Click);
  panel.addButton("NextBtn", "Next", Style::Primary, Icon::Next, {304, -202}, kWidth)
      .onClick(master, &GameMaster::Next);
  addPromotion(panel.root, master, ServiceSettings::current().secondPromotedGame, &GameMaster::LC_Cross_PROMO_Click);
  // A child, so that the career's card, which has a fanfare of its own, hides it with the rest.
  SceneObject& fanfare = sounds::addSoundObject(panel.root.object(), "Fanfare", sounds::kLevelWon);
  // These two flags let the fanfare sound at its own volume even if the listener is turned down or
  // paused.
  fanfare.get<AudioSource>()->ignoreListenerVolume = true;
  fanfare.get<AudioSource>()->ignoreListenerPause = true;
  // Activated only after the flags are set. The panel above it is still hidden, so the fanfare
  // does not become active until the panel is shown.
  fanfare.setActive(true);
  master.MissionComplete = panel.root;
  // Comes last, so that the rating dialog lies over the card and its buttons.
  addRatePanel(panel.root, master);
}

}  // namespace

void addPanels(ui::Node canvas, const Wiring& wiring) {
  addPausePanel(canvas, wiring.master);
  addFailedPanel(canvas, wiring.master);
  addCompletePanel(canvas, wiring.master);
}

}  // namespace lumbreck::driving_screen
