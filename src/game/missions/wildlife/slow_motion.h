// Slows the game, with its physics step, and eases it back. It never undoes a pause.
#pragma once

#include <optional>

#include "engine/core/game_time.h"

namespace lumbreck {

class SlowMotion {
 public:
  bool isActive() const { return active_; }

  void EnterSlowMotion(float scale);
  /// Goes back to the speed it found over that much real time, unless it is on its way already.
  void StartTimeEase(float seconds);
  /// For every frame that is not paused. Slow motion comes back after anything else has set the time scale.
  void UpdateTimeEase();
  void RestoreTime();

 private:
  void ApplyTimeScale(float scale) const;

  bool active_ = false;
  float slowScale_ = 1;
  float savedTimeScale = 1;
  float savedFixedDelta = Time::kDefaultStep;
  std::optional<double> timeEaseStart;
  float easeSeconds_ = 0;
};

}  // namespace lumbreck
