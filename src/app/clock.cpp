#include "app/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/jobs.h"
#include "engine/platform/screen.h"

namespace lumbreck {

using Seconds = std::chrono::duration<double>;

double wallSeconds() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double lapSeconds(double& since) {
  const double now = wallSeconds();
  return now - std::exchange(since, now);
}

WallClock::WallClock() : lastFrame_(wallSeconds()), due_(lastFrame_) {}

float WallClock::nextFrame() {
  const int rate = Screen::targetFrameRate();
  const double frame = rate > 0 ? 1.0 / rate : 0;
  // Counting from the last due time keeps the rate exact however late the sleeps end, and a frame that came late by
  // less than a frame is made up for by the next; one later still is not, nor are slow frames one after another.
  due_ = std::max(due_ + frame, wallSeconds() - frame);
  std::this_thread::sleep_for(Seconds(due_ - wallSeconds()));
  const double now = wallSeconds();
  return static_cast<float>(now - std::exchange(lastFrame_, now));
}

float SimulatedClock::nextFrame() {
  Jobs::finishAll();
  return frameSeconds_;
}

}  // namespace lumbreck
