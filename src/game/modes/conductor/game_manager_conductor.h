// The two controllers of the conductor variant's host scene: one fetches the level, the other runs it.
#pragma once

#include "game/modes/track/level_manager.h"

namespace lumbreck::track_puzzle {

// Both controllers go by these rules, so the level that is fetched is also the one that is run and
// reported.
inline constexpr ModeRules kConductorRules{.levels = kConductorLevels,
                                           .levelKey = "Currentlevelconductor",
                                           .unlockKey = "unlockLevelsCTM",
                                           .fastForwardScale = 4,
                                           .failureFreezeSeconds = 0.4f,
                                           .startEvent = "start_conductor_",
                                           .restartEvent = "restart_conductor_",
                                           .failEvent = "fail_conductor_"};

class TrainInControlSceneControllerconductor final : public Component {
 public:
  static inline Ref<TrainInControlSceneControllerconductor> instance;

  // Reads the stored balance at each call; the text does not follow later changes by itself.
  void showBalance() const;

  Ref<SceneObject> Loading;
  Ref<ui::Text> score;

 private:
  void onWake() override { instance = this; }
  void onStart() override;
  Sequence hideLoadingSoon();
};

// `LevelManager` calls the private hooks below at the turns of a level; this class adds the
// adverts, the banner and the balance.
class GameManagerTrainInControlconductor final : public LevelManager {
 public:
  // Set on waking, before the base class wakes. The tutorial uses it without a check, so the
  // manager must be awake before any lesson.
  static inline Ref<GameManagerTrainInControlconductor> instance;

  GameManagerTrainInControlconductor() : LevelManager(kConductorRules) {}

  void startcontinueBtn_click();
  void PauseBtnClick() override;
  void delaytimepause() { DelayTimeZero(); }
  void delaypanelcomplete() const;
  void showads();
  Sequence CallInterstitialAdcongrats();

  /// Covers the level until the start control is pressed.
  Ref<SceneObject> startloadingpanel;
  /// The tutorial's panel, and its text.
  Ref<SceneObject> conductormodetutorial;
  Ref<ui::Text> condutortutorialHint;

 private:
  void onWake() override;
  void onCleared() override;
  void onFailed() override;
  void reloadForNextLevel() override;
  // No level follows the last, so this goes to the menu.
  void leaveLastLevel() override { BtnMenu(); }
};

}  // namespace lumbreck::track_puzzle
