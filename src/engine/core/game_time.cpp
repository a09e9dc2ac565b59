/*
 * Advances game and real time once a frame, then lets physics catch up in fixed steps.
 * `beginFrame` comes first; `nextStep` is then called until it returns false, and that last call
 * also makes `delta` report the frame again instead of the step.
 */
#include "engine/core/game_time.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time_hold.h"

namespace lumbreck {
namespace {

constexpr float kShortestStep = 0.0001f;
// Lets a step that is due but for rounding run in this frame.
constexpr double kStepTolerance = 1e-7;

struct Clocks {
  double game = 0;
  double real = 0;
  double stepped = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float scale = 1;
  float step = Time::kDefaultStep;
  std::int64_t frame = 0;
  int holds = 0;
  bool inStep = false;
};

PerRun<Clocks> clocks;

}  // namespace

double Time::now() { return clocks->game; }
float Time::delta() { return clocks->inStep ? clocks->step : clocks->gameDelta; }
double Time::realNow() { return clocks->real; }
float Time::realDelta() { return clocks->realDelta; }
std::int64_t Time::frame() { return clocks->frame; }
float Time::scale() { return clocks->scale; }
void Time::setScale(float scale) { clocks->scale = scale > 0 ? scale : 0; }
float Time::step() { return clocks->step; }
// The floor keeps the stepping loop finite and the division in `stepFraction` valid; NaN ends up
// there too.
void Time::setStep(float seconds) { clocks->step = seconds > kShortestStep ? seconds : kShortestStep; }

float Time::stepFraction() {
  return std::clamp(static_cast<float>(clocks->game - clocks->stepped) / clocks->step, 0.f, 1.f);
}

// Holds are counted, so game time resumes only when the last of several is gone.
TimeHold::TimeHold() { ++clocks->holds; }
TimeHold::~TimeHold() { --clocks->holds; }

void FrameClock::beginFrame(float realSeconds) {
  ++clocks->frame;
  clocks->realDelta = realSeconds;
  clocks->real += realSeconds;
  // The cap comes before the scale: half a real second at scale 2 adds 2/3 of a game second.
  clocks->gameDelta = clocks->holds > 0 ? 0 : std::min(realSeconds, Time::kLongestFrame) * clocks->scale;
  clocks->game += clocks->gameDelta;
}

bool FrameClock::nextStep() {
  clocks->inStep = clocks->gameDelta > 0 && clocks->stepped + clocks->step <= clocks->game + kStepTolerance;
  if (clocks->inStep) clocks->stepped += clocks->step;
  return clocks->inStep;
}

}  // namespace lumbreck
