#include "game/frontend/effects/orientation_manager.h"

#include "engine/core/log.h"

namespace lumbreck {

Sequence OrientationManager::ChangeOrientation(Orientation orientation) {
  constexpr float kSettleSeconds = 0.1f;
  // Letting go of the orientation first makes the device take the new one as a change.
  Screen::setOrientation(Orientation::AutoRotation);
  co_await nextFrame();
  co_await endOfFrame();
  Screen::setOrientation(orientation);
  co_await realSeconds(kSettleSeconds);
  Log::info("Orientation changed to: {}", nameOf(orientation));
}

}  // namespace lumbreck
