/*
 * Shows the overlay that asks the player to brake while time is slowed. `build` makes the canvas
 * and its parts once; `show` then sets everything from its arguments and the clock, so it has to
 * be called each frame for the pulses to move. The brake button belongs to another screen and is
 * only borrowed: it may be unset, and its scale is put back on disabling.
 */
#include "game/train/aids/brake_prompt.h"

#include <fmt/core.h>

#include "engine/core/game_time.h"
#include "game/missions/career/passenger_comfort_ui.h"
#include "game/train/aids/aid_canvas.h"

namespace lumbreck {
namespace {

constexpr int kSortingOrder = 900;
constexpr float kDimmest = 0.4f;
constexpr Color kInk{0.90f, 0.92f, 0.95f};
constexpr float kOutlineWidth = 3;

/// In radians a second.
constexpr float kPulseRate = 8;
constexpr float kBeckonRate = 5.5f;
constexpr float kHintPulse = 0.05f;
constexpr float kButtonPulse = 0.08f;
constexpr float kArrowGap = 14;
constexpr float kArrowTravel = 22;

ui::Node addHint(ui::Node canvas) {
  const ui::Node hint = canvas.child("Hint").size({900, 140});
  hint.box().setAnchors({0.5f, 0.66f});
  const ui::Node title = hint.text("Title", "HOLD BRAKE NOW", 76, {0.61f, 0.89f, 0.29f}).bold().singleLine();
  title.stretch({0, 0.4f}, {1, 1}).outline(kOutlineWidth, kBlack.withAlpha(0.8f));
  hint.text("Sub", "Time is paused until you brake", 30, kInk).singleLine().shadow().stretch({0, 0}, {1, 0.4f});
  return hint;
}

}  // namespace

BrakePrompt& BrakePrompt::build(Ref<SceneObject> brakeButton) {
  const ui::Node canvas = addAidCanvas("BrakeFreezeCanvas", kSortingOrder);
  auto& prompt = canvas.object().add<BrakePrompt>();
  prompt.leverRt = brakeButton;
  // Kept before any pulsing, as the size that every pulse is measured from.
  if (brakeButton) prompt.leverScale = brakeButton->localScale();

  // Made first, so that the hint, arrow and chip lie above the dimming.
  prompt.dim = canvas.panel("Dim", kClear);
  prompt.hintRoot = addHint(canvas);
  const ui::Node arrow = canvas.image("Arrow", arrowSprite()).size({110, 70}).pivot(ui::kRight);
  prompt.arrow = arrow.outline(kOutlineWidth, {0.08f, 0.10f, 0.13f});
  const ui::Node chip = canvas.image("TimeChip", PassengerComfortUI::GetPillSprite(), {0.05f, 0.06f, 0.08f, 0.8f});
  prompt.timeText = chip.at(ui::kTopLeft, {30, -30}, {200, 46}).text("Text", "", 26, {0.49f, 0.78f, 1}).singleLine();
  return prompt;
}

void BrakePrompt::show(float timeShare, bool asksForBrake) {
  keepUnderPauseCard(object(), kSortingOrder);
  // Full speed gives no dimming and a standstill the full 0.4; a share of 0.25 gives 0.3.
  dim->color.a = (1 - clamp01(timeShare)) * kDimmest;
  timeText->text = fmt::format("TIME x{:.2f}", Time::scale());

  // Real time, because the pulses must go on while the game's own time is slowed or stopped.
  const auto seconds = static_cast<float>(Time::realNow());
  const float pulse = asksForBrake ? std::sin(kPulseRate * seconds) : 0;
  hintRoot->setActive(asksForBrake);
  hintRoot->setLocalScale(1 + kHintPulse * pulse);
  arrow->setActive(asksForBrake && leverRt && leverRt->isActive());
  if (arrow->isActive()) pointAtBrake(seconds);
  if (leverRt) leverRt->setLocalScale(leverScale * (1 + kButtonPulse * pulse));
}

void BrakePrompt::pointAtBrake(float seconds) {
  const Rect button = ui::Box::of(*leverRt).screenRect();
  ui::Box& box = ui::Box::of(*arrow);
  // First puts the arrow's tip, its pivot, at the middle of the button's left edge, then moves it
  // left in canvas units by 14 to 36 as it beckons.
  box.setScreenPosition({button.min.x, button.center().y});
  box.setPosition(box.position() - Vec2(kArrowGap + kArrowTravel * std::abs(std::sin(kBeckonRate * seconds)), 0));
}

void BrakePrompt::onDisable() {
  // Otherwise the button would keep whatever size the last pulse gave it.
  if (leverRt) leverRt->setLocalScale(leverScale);
}

}  // namespace lumbreck
