/*
 * Scales the game clock and the physics step by the same factor, so that physics steps keep their
 * spacing in real time. Entering saves both values, each frame sets them again along a smooth
 * curve run by the real clock, and restoring ends the episode.
 */
#include "game/missions/wildlife/slow_motion.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace lumbreck {
namespace {

constexpr float kShortestEase = 0.01f;

}  // namespace

void SlowMotion::EnterSlowMotion(float scale) {
  // Entering again while slowed must not save the slow scale as the one to return to.
  if (!active_) {
    savedTimeScale = Time::scale() > 0 ? Time::scale() : 1;
    savedFixedDelta = Time::step();
    active_ = true;
  }
  timeEaseStart.reset();
  slowScale_ = scale;
  ApplyTimeScale(scale);
}

void SlowMotion::StartTimeEase(float seconds) {
  if (!active_ || timeEaseStart) return;
  timeEaseStart = Time::realNow();
  easeSeconds_ = std::max(seconds, kShortestEase);
}

void SlowMotion::UpdateTimeEase() {
  if (!active_) return;
  const float progress = timeEaseStart ? static_cast<float>(Time::realNow() - *timeEaseStart) / easeSeconds_ : 0;
  ApplyTimeScale(lerp(slowScale_, savedTimeScale, smoothStep(progress)));
  if (progress >= 1) RestoreTime();
}

void SlowMotion::RestoreTime() {
  if (!active_) return;
  Time::setStep(savedFixedDelta);
  if (Time::scale() > 0) Time::setScale(savedTimeScale);
  active_ = false;
  timeEaseStart.reset();
}

void SlowMotion::ApplyTimeScale(float scale) const {
  if (Time::scale() <= 0) return;
  Time::setScale(scale);
  Time::setStep(savedFixedDelta * scale);
}

}  // namespace lumbreck
