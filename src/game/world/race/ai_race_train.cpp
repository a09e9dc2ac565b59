/*
 * Drives the cars of a racing train from one shared state, which a repeating check turns into a
 * speed. A change of `counter` therefore reaches every such train at its own next check, up to
 * half a second later.
 */
#include "game/world/race/ai_race_train.h"

#include <algorithm>

#include "game/presentation/sound/ai_train_audio.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kFirstCheckSeconds = 1;
constexpr float kCheckSeconds = 0.5f;
constexpr float kSlowestCruise = 5;
constexpr float kFastestCruise = 18;
constexpr float kFastestRequest = 20;

}  // namespace

void AiRaceTrain::onStart() {
  AiTrainAudio::Attach(this, splineController);
  counter = kHold;
  setCarSpeeds(0);
  invokeRepeating(kFirstCheckSeconds, kCheckSeconds, &AiRaceTrain::checkState);
}

// With a slow speed of 4, a `Speed` of 12 gives 12, 19 gives 18, and both 5 and 25 give 4.
float AiRaceTrain::cruisingSpeed() const {
  return Speed > kSlowestCruise && Speed <= kFastestRequest ? std::min(Speed, kFastestCruise) : TrainSlowSpeed;
}

void AiRaceTrain::checkState() {
  if (*counter == kCruise) setCarSpeeds(cruisingSpeed());
  if (*counter == kStop) setCarSpeeds(0);
}

void AiRaceTrain::setCarSpeeds(float speed) const {
  for (const Ref<SplineController>& car : splineController) car->setSpeed(speed);
}

}  // namespace lumbreck
