/*
 * Caps the train's speed each frame so that steady braking ends in a standstill as the remaining
 * metres run out.
 */
#include "game/world/ai_trains/ai_train_terminus.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"

namespace lumbreck {

void AiTrainTerminus::onFrame() {
  constexpr float kDeceleration = 3;
  TrainAiControllerzz& follower = *object().get<TrainAiControllerzz>();
  float& speed = follower.TrainManagerScript->Speed;
  metresLeft_ = std::max(metresLeft_ - speed * Time::delta(), 0.f);
  // From v² = 2as: 24 metres left allow a speed of 12, and 6 metres allow 6.
  const float safeSpeed = std::sqrt(2 * kDeceleration * metresLeft_);
  if (speed <= safeSpeed) return;
  // Pacing the player would overwrite the cap.
  follower.showtrain = false;
  speed = safeSpeed;
}

}  // namespace lumbreck
