// The train manager's controller: it takes a level from its frozen start to its result, and on to the next.
#pragma once

#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "game/modes/management/freezing_mode.h"
#include "game/world/ai_trains/ai_train_modes.h"

namespace lumbreck::ui {
class Text;
}

namespace lumbreck::manager {

inline constexpr int kLevelCount = 20;
/// In the second scene.
inline constexpr int kConductorLevelCount = 3;
inline constexpr int kClearCoins = 300;

/// On each level's object.
class Level_Data final : public Component {
 public:
  static constexpr float kSpeed = 30;
  static constexpr float kHurriedSpeed = 55;

  void StopTrains() const { setSpeed(0); }
  void StartTrains() const { setSpeed(kSpeed); }
  void SpeedIncrease() const { setSpeed(kHurriedSpeed); }
  void SpeedDecrease() const { setSpeed(kSpeed); }
  /// Releases the trains as the start button does, for a control that belongs to the level.
  void autoRunGame() const;

  void onEnable() override { StopTrains(); }

  /// Each carries a `TrainManager`.
  std::vector<Ref<SceneObject>> Trains;

 private:
  void setSpeed(float speed) const;
};

class GAmeManager final : public FreezingMode<TrainManagerMode> {
 public:
  static inline Ref<GAmeManager> _instace;
  /// The index of the level that is shown.
  static inline PerRun<int> Current_Level;

  void onStart() override;
  void onBackground(bool inBackground) override;

  // The run

  void startcontinueBtn_click();
  void StartTrain();
  void SpeedIncrease();
  void SpeedDecrease();
  /// Stops every train where it is. The level can then only fail.
  void haltAfterCrash();
  void LevelComplete() override;
  void LevelFailed() override;
  /// Fails the level, saying why.
  void failBecause(std::string reason);
  /// Puts the failure panel away, so that the board can be looked at as it stood.
  void levelfailedAutoRestart();
  /// Sets the clock going again after a lesson has stopped it.
  void timeScale_One() const { Time::setScale(1); }

  // The panels' buttons

  void NextLevel();
  void Restart();
  void Menu();
  void PauseBtnClick();
  void Resume();
  void BtnRestart_Pause();
  void BtnMenu_Pause();
  void LP_Cross_PROMO_GMClick();
  void LC_Cross_PROMO_GMClick();
  void LF_Cross_PROMO_GMClick();

  // What the trains ask

  bool trainsAreReleased() const override { return StartAll2dTrains; }
  bool isHurrying() const override { return Increaseabool; }
  void hideResultPanels() override;
  void lockJunction(SceneObject& trigger) override;
  void showTutorial(SceneObject& trigger) override;

  std::vector<Ref<SceneObject>> LevelDataGObjs;
  Ref<SceneObject> GameComplete;
  Ref<SceneObject> GameFailed;
  Ref<ui::Text> failureReason;
  Ref<SceneObject> PausePAnel;
  Ref<SceneObject> PauseBtn;
  Ref<SceneObject> startBtn;
  /// These two are hidden as the trains are released; the second is optional.
  Ref<SceneObject> TrigCover;
  Ref<SceneObject> StartCoverObj;
  /// Destroyed before the scene is left.
  std::vector<Ref<SceneObject>> Conections;

  // Hints, each hidden when the player does what it teaches. A level sets those that it has.
  Ref<SceneObject> racetutor;
  Ref<SceneObject> signalONtutor;
  Ref<SceneObject> signalOFFtutor;
  Ref<SceneObject> pathchangetutortrig;
  Ref<SceneObject> signalONtutor2nd;
  Ref<SceneObject> signalONtutorLvl2;
  Ref<SceneObject> signalOFFtutorLvl2;
  Ref<SceneObject> TMlvl3Obj;
  /// How to play the conductor's first level.
  Ref<SceneObject> matchtext;

  bool StartAll2dTrains = false;
  /// The speed-up is held.
  bool Increaseabool = false;
  int LevelNum = 0;

 private:
  Level_Data& level() const;
  void showLevel(int index);
  void stopAlltrains();
  void endLevel(SceneObject& panel);
  void beginLeaving();
  void reload();

  bool hasCrashed_ = false;
  /// The lesson last shown, for which time stands still.
  Ref<SceneObject> lesson_;
};

}  // namespace lumbreck::manager
