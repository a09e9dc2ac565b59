/*
 * Builds the comfort display and keeps it filled and in place. `AttachToCanvas` finds or builds
 * it; after that, comfort and time arrive through separate calls, which first make sure that the
 * parts exist. `UpdateDisplay` and `NotifyTimerExpired` write to the same warning line, so the
 * later call wins. After each frame the display scales itself to its parent's width and moves next
 * to the pause button, or to a fixed place near the top right corner until that button is found.
 */
#include "game/missions/career/passenger_comfort_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "game/missions/career/comfort_rules.h"

namespace lumbreck {
namespace {

constexpr Vec2 kHudSize{300, 92};
constexpr float kTopMargin = 12;
constexpr float kRightMarginWithoutButton = 150;
/// The display shrinks, as far as half, in a parent narrower than this.
constexpr float kFullScaleWidth = 1200 / 0.9f;
constexpr float kPauseSearchSeconds = 0.5f;

constexpr float kSmoothColorFrom = 75;
constexpr float kBumpyColorFrom = 45;

constexpr float kExpiredSeconds = 0.001f;
constexpr float kBlinkSeconds = 10;
constexpr float kHurrySeconds = 25;
constexpr float kBlinkStrokesASecond = 4;

ui::Node addPlate(ui::Node root, std::string name, std::string_view style, float y, Vec2 size) {
  return root.image(std::move(name), PassengerComfortUI::GetHudSprite(style))
      .at({0, y}, size)
      .shadow({0, -2}, kBlack.withAlpha(0.45f));
}

// Halves go to the even neighbour: 72.5 shows as 72 and 73.5 as 74.
int shownPercent(float comfort) { return roundHalfToEven(std::clamp(comfort, 0.f, kFullComfort)); }

}  // namespace

Ref<PassengerComfortUI> PassengerComfortUI::AttachToCanvas(Ref<SceneObject> hudParent) {
  if (!hudParent) return {};
  const Ref<SceneObject> controls = hudParent->findChild("PanelRaceBtnsPanel");
  // Inactive objects are searched too, or a hidden display would be built a second time.
  Ref<PassengerComfortUI> hud = hudParent->findInTree<PassengerComfortUI>(Include::Inactive);
  if (!hud) {
    hud = ui::Node(*hudParent).child("PassengerComfortHUD").with<PassengerComfortUI>();
    hud->BuildUIHierarchy();
    if (!controls) Log::warning("PanelRaceBtnsPanel not found!");
  }
  // Sibling indices compare only under one parent, so a display found deeper in the tree keeps its
  // place.
  if (controls && hud->object().parent() == hudParent) hud->object().setSiblingIndex(controls->siblingIndex());
  return hud;
}

void PassengerComfortUI::BuildUIHierarchy() {
  // A rebuild replaces the old parts instead of adding a second set.
  for (SceneObject* child : object().children()) child->destroy();
  const ui::Node root = ui::Node(object()).at(ui::kTop, {0, -kTopMargin}, kHudSize);

  const ui::Node timer = addPlate(root, "TopTab_Timer", "Timer", 26, {92, 40});
  // The time is a placeholder until `UpdateTimer` is first called.
  timerValueText = timer.text("TimerValue", "02:30", 24).bold().singleLine().inset({4, 0});
  addPlate(root, "BottomTab_Title", "Title", -25, {158, 30})
      .text("TitleText", "Passenger Comfort", 16, {0.95f, 0.95f, 0.96f, 1})
      .singleLine()
      .inset({4, 0});
  warningToastText = root.text("WarningToast", "", 30, bumpyColor)
                         .bold()
                         .singleLine()
                         .shrinkToFit(10)
                         .at({-90, -70}, {400, 35})
                         .outline(1.5f, kBlack.withAlpha(0.75f))
                         .shadow({1, -1});
  const ui::Node frame = addPlate(root, "ComfortBarFrame", "Frame", 0, {280, 24});
  comfortBarFill = frame.image("ComfortBarFill", GetGradientBarSprite()).inset({6, 6}).filled(ui::Fill::FromLeft, 1);
}

void PassengerComfortUI::EnsureTimerPanel() {
  // The warning line comes from the same build as these two, so testing them covers it as well.
  if (!timerValueText || !comfortBarFill) BuildUIHierarchy();
}

void PassengerComfortUI::SetMission(std::string_view title, float target) {
  if (missionTitleText) missionTitleText->text = title;
  if (missionTargetText) missionTargetText->text = fmt::format("Target: {}%", roundHalfToEven(target));
}

void PassengerComfortUI::SetVisible(bool visible) { object().setActive(visible); }

void PassengerComfortUI::UpdateDisplay(float comfortPercent, std::string_view warningReason) {
  EnsureTimerPanel();
  comfortBarFill->fillAmount = clamp01(comfortPercent / kFullComfort);
  if (comfortPercentText) comfortPercentText->text = fmt::format("{}%", shownPercent(comfortPercent));
  // An empty reason clears the line, including a message about the missed bonus.
  warningToastText->text = warningReason;
  // The colour follows the comfort, not the kind of warning: below 45 the same text turns to
  // `roughColor`.
  warningToastText->color = comfortPercent < kBumpyColorFrom ? roughColor : bumpyColor;
}

void PassengerComfortUI::UpdateTimer(float remainingSeconds) {
  EnsureTimerPanel();
  // Rounding up keeps 00:01 on show until the time is really over: 0.2 seconds left reads 00:01
  // and 125.3 reads 02:06. Negative remainders and tiny leftovers read 00:00.
  const int seconds = remainingSeconds <= kExpiredSeconds ? 0 : static_cast<int>(std::ceil(remainingSeconds));
  timerValueText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  timerValueText->color = timerColor(remainingSeconds);
}

Color PassengerComfortUI::timerColor(float remainingSeconds) const {
  if (remainingSeconds <= kExpiredSeconds) return roughColor;
  // With 40 seconds left the text is white, with 20 it has the warning colour, and from 10 down it
  // blinks.
  if (remainingSeconds > kBlinkSeconds) return remainingSeconds <= kHurrySeconds ? bumpyColor : kWhite;
  // One stroke between the colours lasts a quarter of a second, so the full blink repeats twice a
  // second. It runs on real time and does not depend on the game's clock.
  return lerp(roughColor, kWhite, pingPong(kBlinkStrokesASecond * static_cast<float>(Time::realNow()), 1));
}

void PassengerComfortUI::NotifyTimerExpired() {
  EnsureTimerPanel();
  warningToastText->text = "ON-TIME BONUS MISSED!";
  warningToastText->color = roughColor;
}

void PassengerComfortUI::ShowMissionCompleteBadge(Ref<SceneObject> missionCompletePanel, float finalComfort,
                                                  int bonusCoins, std::string_view ratingLabel) const {
  constexpr const char* kName = "PassengerComfortResultBadge";
  if (!missionCompletePanel) return;
  Ref<SceneObject> badge = missionCompletePanel->findChild(kName);
  // Built once per panel and found by name afterwards; later calls only rewrite its text and
  // colour.
  if (!badge) {
    const ui::Node pill = ui::Node(*missionCompletePanel).image(kName, GetPillSprite(), {0.12f, 0.14f, 0.18f, 0.94f});
    pill.at(ui::kTop, {0, -24}, {380, 44}).text("BadgeText", "", 16).bold().singleLine().shrinkToFit(12).inset({10, 4});
    badge = pill;
  }
  ui::Text& text = *badge->findInTree<ui::Text>(Include::Inactive);
  text.text = fmt::format("Passenger Comfort: {}% — {}", shownPercent(finalComfort), ratingLabel);
  // A comfort of 72 with 100 coins reads "Passenger Comfort: 72% — Good Ride (+100 Coins)" when
  // given that label; without coins the bracket is left out.
  if (bonusCoins > 0) text.text += fmt::format(" (+{} Coins)", bonusCoins);
  text.color = finalComfort >= kBumpyColorFrom ? bumpyColor : roughColor;
  // Overrides the line above, which gives three bands: 80 is smooth, 60 bumpy and 30 rough.
  if (finalComfort >= kSmoothColorFrom) text.color = smoothColor;
}

void PassengerComfortUI::onAfterFrame() {
  ui::Box& box = ui::Box::of(object());
  const Ref<ui::Box> parent = box.parentBox();
  if (!parent) return;
  const Rect room = parent->rect();
  // `hudScale` applies after the clamp: a parent 1000 wide gives 0.75 and, by the default 1.2, a
  // scale of 0.9. The result thus stays between 0.6 and 1.2.
  const float scale = std::clamp(room.size().x / kFullScaleWidth, 0.5f, 1.f) * hudScale;
  object().setLocalScale({scale, scale, 1});

  if (!pauseButton) findPauseButton();
  // The point is the middle of the display's right edge, hence half the scaled height on top of
  // the margin: at scale 1.2 it lies 12 + 55.2 below the parent's top.
  Vec2 rightEdge = room.max - Vec2(kRightMarginWithoutButton, kTopMargin + kHudSize.y * scale / 2);
  if (pauseButton) {
    const Rect button = pauseButton->rectIn(*parent);
    rightEdge = {button.min.x - gapToPauseButton, button.center().y};
  }
  box.setAnchors(ui::kCenter);
  // With the pivot on the right edge, a change of scale widens the display to the left and leaves
  // the gap to the button as it is.
  box.pivot = ui::kRight;
  // The anchors sit at the parent's centre, so the point has to be given relative to it.
  box.setPosition(rightEdge - room.center());
}

void PassengerComfortUI::findPauseButton() {
  if (Time::realNow() < nextPauseSearch) return;
  // Set before the search, so that a failed one also waits half a second and the canvas is not
  // combed through every frame.
  nextPauseSearch = Time::realNow() + kPauseSearchSeconds;
  const Ref<ui::Canvas> canvas = ui::Canvas::rootOf(object());
  const Ref<SceneObject> button = canvas ? canvas->object().findDescendant("PauseBtn") : nullptr;
  if (button) pauseButton = button->get<ui::Box>();
}

}  // namespace lumbreck
