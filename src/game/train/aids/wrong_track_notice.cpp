/*
 * Builds the warning on a canvas of its own, plays its sound, and lets the component animate it
 * from its age. The age is taken from the real clock, so the notice runs its course even while
 * game time is slowed or stopped.
 */
#include "game/train/aids/wrong_track_notice.h"

#include "engine/core/game_time.h"
#include "game/missions/career/passenger_comfort_ui.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/aids/aid_canvas.h"

namespace lumbreck {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFirstScale = 0.6f;
constexpr float kLargestScale = 1.08f;
constexpr float kPulse = 0.03f;
constexpr float kPulseRate = 8;

ui::Node addLine(ui::Node panel, const char* name, const char* text, float size, float height) {
  return panel.text(name, text, size).bold().singleLine().at({0, height}, {480, 1.4f * size});
}

}  // namespace

WrongTrackNotice& WrongTrackNotice::announce(JunctionSide required) {
  const ui::Node canvas = addAidCanvas("RouteIndicatorMessage", kUnderDrivingScreen);
  const ui::Node panel = canvas.image("Panel", PassengerComfortUI::GetPillSprite(), {0.55f, 0.06f, 0.05f, 0.88f});
  panel.size({500, 104}).outline(2, {1, 0.35f, 0.28f, 0.9f}).scale(kFirstScale);
  panel.object().add<ui::Group>().takesTouches = false;
  addLine(panel, "Title", "WRONG TRACK!", 44, 16).shadow({1, -1}, kBlack.withAlpha(0.6f));
  const char* hint = required == JunctionSide::Right ? "Tap R to switch" : "Tap L to switch";
  addLine(panel, "Hint", hint, 26, -28).color({1, 0.86f, 0.35f});

  // The component sits on the canvas and not on the panel, so destroying its own object at the end
  // takes the whole notice away.
  auto& notice = canvas.object().add<WrongTrackNotice>();
  notice.msgPanel = panel;
  notice.msgShownAt = Time::realNow();
  TrainSfx::Play("wrong_route", 0.65f);
  return notice;
}

void WrongTrackNotice::onAfterFrame() {
  const auto age = static_cast<float>(Time::realNow() - msgShownAt);
  if (age >= MessageSeconds) return object().destroy();
  // Grows from 0.6 past full size and then settles: 0.84 at 0.1 s, 1.08 at 0.2 s and 1 at 0.35 s.
  const float pop = age < kGrowSeconds ? lerp(kFirstScale, kLargestScale, age / kGrowSeconds)
                                       : lerp(kLargestScale, 1.f, (age - kGrowSeconds) / kSettleSeconds);
  msgPanel->setLocalScale(pop * (1 + kPulse * std::sin(kPulseRate * static_cast<float>(Time::realNow()))));
  // Clamped to 1 until 2.5 s, then falling: 0.5 at 2.75 s and 0 at 3 s, when the notice is
  // destroyed.
  msgPanel->get<ui::Group>()->alpha = clamp01((MessageSeconds - age) / kFadeSeconds);
}

}  // namespace lumbreck
