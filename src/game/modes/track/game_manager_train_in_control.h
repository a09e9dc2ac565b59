// The two controllers of the track puzzle's host scene: one fetches the level, the other runs it.
#pragma once

#include "game/modes/track/level_manager.h"

namespace lumbreck::track_puzzle {

inline constexpr ModeRules kTrackRules{.levels = kTrackPuzzleLevels,
                                       .levelKey = "LevelLoadDB",
                                       .unlockKey = "TrainInCtrlUnlocked",
                                       .fastForwardScale = 2,
                                       .failureFreezeSeconds = 1.4f,
                                       .startEvent = "TrainInControl_start_",
                                       .restartEvent = "TrainInControl_Restart_",
                                       .failEvent = "TrainInControl_Fail_"};

class TrainInControlSceneController final : public Component {
 public:
  static inline Ref<TrainInControlSceneController> instance;

  void DelayLoadingFalse() const;

  Ref<SceneObject> Loading;

 private:
  void onWake() override { instance = this; }
  void onStart() override;
};

/// Freezes the level shortly after it appears, until the start control or a drag sets time going again.
class GameManagerTrainInControl final : public LevelManager {
 public:
  static inline Ref<GameManagerTrainInControl> instance;

  GameManagerTrainInControl() : LevelManager(kTrackRules) {}

  /// The panel and the hand of the fast-forward lesson.
  Ref<SceneObject> TurorialPanal;
  Ref<SceneObject> handicon;

 private:
  void onWake() override;
  void onStart() override;
  void onCleared() override;
  void advertiseAfter(std::string_view result) override;
  void reloadForNextLevel() override;
  void leaveLastLevel() override { BtnMenu_c(kComplete); }
  void onLeavingForMenu() override;
};

}  // namespace lumbreck::track_puzzle
