// Keeps the menu's locks on the driving levels and on the modes in step with the saved progress.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/levels/level_ids.h"

namespace lumbreck {

class Animator;

class LevelUnlock final : public Component {
 public:
  /// The modes that start locked.
  enum class Mode { Racing, Cargo, Forklift, Challenge, Manager, Conductor, Crane, Traffic, Track };
  static constexpr int kModeCount = 9;

  struct ModeLock {
    Ref<SceneObject> lock;
    /// Says how to lift it.
    Ref<SceneObject> message;
  };
  /// The levels of one driving mode. Entry i follows the clear of level `firstId` + i, so it guards the level after.
  struct Block {
    int firstId = 0;
    std::vector<Ref<SceneObject>> locks;
    std::vector<Ref<SceneObject>> rewardButtons;
  };

  static inline Ref<LevelUnlock> instance;

  ModeLock& lockOf(Mode mode) { return modeLocks_.at(static_cast<int>(mode)); }
  /// Offers a video for the first locked level in the block of that level.
  void refreshRewardsAround(int levelId);
  void checkallmodeUnlock();
  /// All messages go two seconds after the first of them.
  void showLockMessage(Mode mode);

  std::vector<Block> blocks;
  Ref<SceneObject> puzzlemodeBtn;
  // Hints that lead a new player to the career and its first two levels.
  Ref<Animator> ModeBtn;
  Ref<Animator> Lvl1Btn;
  Ref<Animator> Lvl2Btn;

 private:
  void onWake() override { instance = this; }
  void onStart() override;
  void checkrepeat();
  void OffLockObjMsg();
  void openModes();
  void chooseHints();

  std::array<ModeLock, kModeCount> modeLocks_;
};

}  // namespace lumbreck
