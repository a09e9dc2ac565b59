#include "game/theme/motion.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "kits/tween/easing.h"

namespace lumbreck::theme {
namespace {

constexpr float kPopSeconds = 0.28f;
/// The element is opaque after this share of the pop.
constexpr float kFadeShare = 0.5f;
constexpr double kPulseSeconds = 0.9;
/// The share of a beckoning spent on the way out; the way back is quicker.
constexpr float kOutwardShare = 0.65f;

}  // namespace

void PopIn::onWake() { object().getOrAdd<ui::Group>(); }

void PopIn::onFrame() {
  if (progress_ < 1) show(clamp01(progress_ + Time::realDelta() / kPopSeconds));
}

void PopIn::show(float progress) {
  progress_ = progress;
  object().setLocalScale(lerpUnclamped(startScale, 1.f, easeOutBack(progress)));
  if (const Ref<ui::Group> group = object().get<ui::Group>()) group->alpha = clamp01(progress / kFadeShare);
}

void Pulse::onDisable() { object().setLocalScale(1); }

void Pulse::onFrame() {
  const auto phase = static_cast<float>(std::fmod(Time::realNow() / kPulseSeconds, 1));
  object().setLocalScale(1 + amount * std::sin(kTau * phase));
}

void Beckon::onFrame() {
  elapsed_ = wrap(elapsed_ + Time::realDelta(), seconds);
  const float phase = elapsed_ / seconds;
  const Vec2 offset = stroke * (smoothStep(0, kOutwardShare, phase) - smoothStep(kOutwardShare, 1, phase));
  ui::Box& box = ui::Box::of(object());
  box.setPosition(box.position() + offset - offset_);
  offset_ = offset;
}

}  // namespace lumbreck::theme
