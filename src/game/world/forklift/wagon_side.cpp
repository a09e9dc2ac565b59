/*
 * Each step measures the fork in the wagon's own space, then decides from its height over the deck
 * whether the barrier stands and whether the fork may go down.
 */
#include "game/world/forklift/wagon_side.h"

#include "engine/scene/scene_object.h"
#include "game/world/forklift/lifter_controller.h"

namespace lumbreck {
namespace {

/// A fork this little under the deck still slides on.
constexpr float kLeeway = 0.08f;

}  // namespace

bool WagonSide::isReachedOver() const {
  const Vec3 tips = object().toLocal(lifter->fork->toWorld(tineTips));
  return tips.y > -kLeeway && deck.contains({tips.x, tips.z});
}

void WagonSide::onStep() {
  const float overDeck = object().toLocal(lifter->fork->position()).y;
  const bool forkliftIsClear = object().toLocal(lifter->object().position()).z > clearBeyond;
  // Once up, the barrier stays as the forklift drives up to it; a new one waits until the forklift
  // is clear.
  barrier->setActive(overDeck < -kLeeway && (forkliftIsClear || barrier->isActiveSelf()));
  lifter->forkCanMove = !(lifter->downButtonClicked && overDeck <= 0 && isReachedOver());
}

}  // namespace lumbreck
