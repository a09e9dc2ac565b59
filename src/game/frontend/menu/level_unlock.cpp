/*
 * Reads the saved progress and shows or hides locks to match. Level locks are polled every half
 * second, while reward buttons are refreshed at the start and on request. The modes open through a
 * saved flag or through the clear of one level, whichever is seen first; the challenge has its own
 * condition, tested once at the start.
 */
#include "game/frontend/menu/level_unlock.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/frontend/menu/progress.h"
#include "game/missions/level_rewards.h"

namespace lumbreck {
namespace {

constexpr float kFirstPollSeconds = 1;
constexpr float kPollSeconds = 0.5f;
constexpr float kMessageSeconds = 2;
/// The challenge opens once the train manager and the conductor each have more open levels than this.
constexpr int kLevelsBeforeChallenge = 10;

void refreshRewards(const LevelUnlock::Block& block) {
  int levelId = block.firstId;
  for (const Ref<SceneObject>& button : block.rewardButtons) {
    const bool cleared = progress::isCleared(levelId++);
    button->setActive(!cleared);
    // Stops at the first level not cleared, so later buttons keep the state they had. With
    // `firstId` 20 and only level 20 cleared, the first button is hidden, the second shown and the
    // third untouched.
    if (!cleared) return;
  }
}

}  // namespace

void LevelUnlock::onStart() {
  invokeRepeating(kFirstPollSeconds, kPollSeconds, &LevelUnlock::checkrepeat);
  for (const Block& block : blocks) refreshRewards(block);
  checkallmodeUnlock();
  // Strictly more: 11 in both counters opens the challenge, 10 in either does not.
  if (Prefs::getInt(progress::kManagerCounter) > kLevelsBeforeChallenge &&
      Prefs::getInt(progress::kConductorCounter) > kLevelsBeforeChallenge) {
    lockOf(Mode::Challenge).lock->setActive(false);
  }
  chooseHints();
}

// With neither level cleared, only the second hint is switched off. Clearing the first moves the
// hint from level one to level two; clearing the second turns all three off.
void LevelUnlock::chooseHints() {
  const bool secondCleared = progress::isCleared(kCareerLevels.first + 1);
  const bool atSecond = progress::isCleared(kCareerLevels.first) && !secondCleared;
  Lvl2Btn->setEnabled(atSecond);
  if (atSecond || secondCleared) Lvl1Btn->setEnabled(false);
  if (secondCleared) ModeBtn->setEnabled(false);
}

void LevelUnlock::refreshRewardsAround(int levelId) {
  for (const Block& block : blocks) {
    // The upper bound is exclusive: `firstId` 20 with 3 buttons accepts 20 to 22. A level outside
    // every block changes nothing.
    if (levelId >= block.firstId && levelId < block.firstId + std::ssize(block.rewardButtons)) refreshRewards(block);
  }
}

void LevelUnlock::checkallmodeUnlock() {
  if (Prefs::getInt("allmodesunlock") == 1) {
    openModes();
  } else {
    puzzlemodeBtn->setActive(false);
  }
}

void LevelUnlock::openModes() {
  for (const ModeLock& mode : modeLocks_) {
    // Compares addresses, which works because both references point into `modeLocks_`. The
    // challenge is left out because the counters in `onStart` decide it.
    if (&mode != &lockOf(Mode::Challenge)) mode.lock->setActive(false);
  }
  puzzlemodeBtn->setActive(true);
}

void LevelUnlock::checkrepeat() {
  for (const Block& block : blocks) {
    int levelId = block.firstId;
    for (const Ref<SceneObject>& lock : block.locks) lock->setActive(!progress::isCleared(levelId++));
  }
  // Runs again on each poll once the level is cleared, which does no harm because `openModes` sets
  // the same states every time.
  if (progress::isCleared(kAllModesLevelId)) openModes();
}

void LevelUnlock::showLockMessage(Mode mode) {
  lockOf(mode).message->setActive(true);
  // A pending timer is not restarted: a message shown 1.5 seconds after the first stays for only
  // half a second.
  if (!isInvoking(&LevelUnlock::OffLockObjMsg)) invokeAfter(kMessageSeconds, &LevelUnlock::OffLockObjMsg);
}

void LevelUnlock::OffLockObjMsg() {
  for (const ModeLock& mode : modeLocks_) mode.message->setActive(false);
}

}  // namespace lumbreck
