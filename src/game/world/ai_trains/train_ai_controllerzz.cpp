/*
 * Hands speeds to the car controllers late in each frame, once the train is released. Outside the
 * 2D scenes the cars take the consist's speed, and a show train then takes the player's instead.
 */
#include "game/world/ai_trains/train_ai_controllerzz.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/presentation/sound/ai_train_audio.h"
#include "game/train/train_move.h"
#include "game/world/ai_trains/ai_train_modes.h"

namespace lumbreck {

void TrainAiControllerzz::setCarSpeeds(float speed) const {
  for (const Ref<SplineController>& car : splineController) car->setSpeed(speed);
}

void TrainAiControllerzz::onStart() {
  AiTrainAudio::Attach(this, splineController);
  if (isTrainManagerScene()) {
    AiTrainStartBool = true;
    setCarSpeeds(TrainManagerScript->Speed);
    return;
  }
  Aitrain = true;
  Log::info("train={}", Aitrain);
}

void TrainAiControllerzz::onAfterFrame() {
  if (!AiTrainStartBool) return;
  if (Aitrain) setCarSpeeds(TrainManagerScript->Speed);
  // Runs second so that its speeds replace the ones just written.
  if (showtrain) keepPaceWithPlayer();
}

void TrainAiControllerzz::keepPaceWithPlayer() const {
  const auto& playerCars = TrainMove::_instance->splineController;
  // An empty list would make the size minus one below wrap round.
  if (playerCars.empty()) return;
  for (std::size_t car = 0; car < splineController.size(); ++car) {
    // Cars beyond the player's last one copy that last one: against three player cars, the fifth
    // follows the third.
    splineController[car]->setSpeed(playerCars[std::min(car, playerCars.size() - 1)]->speed() + kShowTrainLead);
  }
}

}  // namespace lumbreck
