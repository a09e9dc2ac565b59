/*
 * Builds the messages that appear over the driving view: a column of notices under the banner, two
 * door signs, a pointing hand and the card that offers to continue. `addPrompts` calls the helpers
 * in turn, and they store what they build in the screen, the game master and the camera
 * controller, all reached through the shared `Wiring`. Showing and hiding the messages later goes
 * through those stored references.
 */
#include "content/scenes/driving/canvas/canvas_parts.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/hud/speed_limit_notice.h"
#include "game/theme/motion.h"

namespace lumbreck::driving_screen {
namespace {

using theme::Icon;

/// Fits between the minimap and the career's comfort display.
constexpr Vec2 kNoticeSize{620, 104};

ui::Node addNotice(ui::Node column, std::string name, std::string text, Icon icon, Color color = theme::kGold) {
  return theme::notice(column, std::move(name), std::move(text), icon, color).size(kNoticeSize);
}

void addSpeedLimitNotice(ui::Node column, DrivingCanvas& screen) {
  const ui::Node notice = theme::notice(column, "SpeedLimitUI", "Speed limit ahead").size(kNoticeSize);
  // The sign is 84 across and the face is inset by 10 on each side, so a red rim surrounds a white
  // middle of 64.
  const ui::Node sign = notice.panel("Sign", rgb(0xD8261C), kInfinity).at(ui::kLeft, {16, 0}, {84, 84});
  const ui::Node face = sign.panel("Face", kWhite, kInfinity).inset({10, 10});
  screen.speedLimitNumber = theme::label(face, "Number", "60", 38, kBlack).bold().singleLine().inset({5, 5});
  // Refers to the whole notice rather than the sign, so that text and sign come and go together.
  screen.SpeedLimitUI = notice.with<SpeedLimitUIfALSE>();
}

void addNotices(ui::Node hud, const Wiring& wiring) {
  const ui::Node column = hangUnderBanner(hud.column("Notices", 16, ui::kTop), 0.5f, {}, kNoticeSize);
  DrivingCanvas& screen = wiring.screen;
  // Kept so that level features can add their own notices to the same column, as the crane yard
  // does.
  screen.notices = column;
  addSpeedLimitNotice(column, screen);
  screen.SpeedCrossUI =
      addNotice(column, "SpeedCrossUI", "Too fast! Slow down", Icon::Warning, theme::kBad).with<SpeedLimitUIfALSE>();
  screen.StationCrossUI = addNotice(column, "StationCrossUI", "You missed the station", Icon::Warning, theme::kBad)
                              .with<SpeedLimitUIfALSE>();
  screen.TrackBusyUI =
      addNotice(column, "TrackBusyUI", "The track ahead is busy", Icon::Warning).with<SpeedLimitUIfALSE>();
  // Unlike the four above, this notice and the next carry no `SpeedLimitUIfALSE` and belong to the
  // game master.
  wiring.master.ReduceSpeedMsg = addNotice(column, "ReduceSpeedMsg", "Station ahead: slow down", Icon::Flag);
  wiring.master.MsgBox = addNotice(column, "MsgBox", "Push the throttle up to depart", Icon::ArrowUp);
}

void addDoorSigns(ui::Node hud, const Wiring& wiring) {
  constexpr Vec2 kPosition{0, 350};
  constexpr Vec2 kSize{420, 96};
  // A sign shows only while both it and this panel are active: the cameras hold the panel, the
  // game master the signs.
  const ui::Node panel = hud.child("DoorBtnsPanel").hidden();
  wiring.cameras.DoorBtnsPanel = panel;
  wiring.master.OpenDoorBtn =
      theme::notice(panel, "OpenDoorBtn", "Doors opening", Icon::Door, theme::kGood).at(ui::kBottom, kPosition, kSize);
  // Shares its place with the opening sign, so the two would cover each other if both were shown.
  wiring.master.CloseDoorBtn =
      theme::notice(panel, "CloseDoorBtn", "Doors closing", Icon::Door).at(ui::kBottom, kPosition, kSize);
}

/// It leaves the controls free, since the train may already be rolling.
void addContinuePrompt(ui::Node hud, const Wiring& wiring) {
  const ui::Node card = theme::card(hud, "ContinuePanel").at({0, 40}, {560, 260}).hidden().with<theme::PopIn>();
  theme::heading(card, "Title", "The line is clear").edge(ui::kTop, 70, 26, theme::kMargin);
  wiring.screen.continueButton = theme::button(card, "ContinueBtn", "Continue", theme::Style::Primary, Icon::Play)
                                     .at(ui::kBottom, {0, theme::kMargin}, {380, theme::kButtonSize.y})
                                     .onClick(wiring.master, &GameMaster::continue_click);
  wiring.master.continue_panel = card;
}

}  // namespace

void addPrompts(ui::Node hud, const Wiring& wiring) {
  constexpr Vec2 kLeverStroke{0, 300};
  wiring.cameras.TutorialPanel = hud.child("TutorialPanel").hidden();
  const ui::Node hand = theme::pointingHand(hud, "FingerUp", kLeverStroke).hidden();
  hand.box().setAnchors(ui::kBottomRight);
  // The position counts from the bottom right corner, as `kLeverMiddle` does. A stroke of 300 that
  // starts 190 below the lever's middle ends 110 above it.
  hand.box().setPosition(kLeverMiddle - Vec2(0, 190));
  wiring.master.fingeruP = hand;
  addNotices(hud, wiring);
  addDoorSigns(hud, wiring);
  addContinuePrompt(hud, wiring);
}

}  // namespace lumbreck::driving_screen
