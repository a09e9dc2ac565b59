// The flow of a level in the track puzzle and in its conductor variant: pause, fast-forward, result and ways out.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/sequence.h"
#include "game/levels/level_ids.h"

namespace lumbreck {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace lumbreck

namespace lumbreck::track_puzzle {

/// What tells one mode's levels from the other's.
struct ModeRules {
  LevelRange levels;
  /// The preferences that hold the id of the level to play, and the unlock counter.
  std::string_view levelKey;
  std::string_view unlockKey;
  float fastForwardScale;
  float failureFreezeSeconds;
  // Analytics events, to which a level's number is added.
  std::string_view startEvent;
  std::string_view restartEvent;
  std::string_view failEvent;

  /// The stored id, held to the mode's levels.
  int levelId() const;
  /// From 1.
  int levelNumber() const { return levelId() - levels.first + 1; }
};

enum class Verdict { Open, Won, Lost };

class LevelManager : public Component {
 public:
  static constexpr int kCoinsForLevel = 500;
  // The names by which the result panels tell their buttons apart.
  static constexpr const char* kComplete = "complete";
  static constexpr const char* kFail = "fail";

  // Controls
  void StartTrain();
  void RaceBtn(int press) { pressing = press != 0; }
  virtual void PauseBtnClick();
  void Resume();
  void BtnRestart();
  void BtnMenu();
  void BtnRestart_c(std::string_view name);
  void BtnMenu_c(std::string_view name);
  void MyLoadNextLevel();

  /// The first verdict of a run stands. Returns whether that is this one.
  bool settle(Verdict verdict);
  Verdict verdict() const { return verdict_; }
  void LevelComplete();
  void LevelFailed();

  Ref<SceneObject> GameComplete;
  Ref<SceneObject> GameFailed;
  Ref<SceneObject> PausePAnel;
  Ref<SceneObject> PauseBtn;
  /// True until the level has been shown as won, and as lost.
  bool CompletAdBool = true;
  bool LevelFailedBool = true;
  Ref<SceneObject> LoadingPanel;
  /// The fast-forward button is held, and that is in effect.
  bool pressing = false;
  bool raceBtnDown = false;
  Ref<SceneObject> mainCamera;
  Ref<SceneObject> missionCompleteCanvasAndCamera;
  Ref<SceneObject> racebtn;
  Ref<SceneObject> scorpanel;
  Ref<SceneObject> pausebtn;
  bool pausepanelshow = false;
  Ref<ui::Text> score;
  Ref<AudioSource> audioSource;
  AudioClipPtr coinTickSound;
  float timeBetweenSounds = 0.1f;

 protected:
  explicit LevelManager(const ModeRules& rules) : rules_(rules) {}

  /// After the coins are paid and the completion panel is up.
  virtual void onCleared() = 0;
  virtual void onFailed() {}
  /// The advertisement that goes with leaving a result panel.
  virtual void advertiseAfter(std::string_view result);
  virtual void reloadForNextLevel() = 0;
  virtual void leaveLastLevel() = 0;
  virtual void onLeavingForMenu() {}

  void onWake() override;
  void onStart() override;
  void onFrame() override;
  void DelayTimeZero();
  /// Sends the event a second of game time from now.
  void report(std::string_view event, int number);
  /// Loads that scene once the loading screen has stood for a moment.
  Sequence LoadNextScene(int levelId);

 private:
  void closePausePanel();
  void beginLeaving();
  void restart();
  void restart_d();
  void returnToMenu();
  Sequence LoadNextLevel();
  Sequence sendLater(std::string event);
  Sequence CountScore(int start, int target, float duration);

  const ModeRules& rules_;
  Verdict verdict_ = Verdict::Open;
  bool isLeaving_ = false;
};

}  // namespace lumbreck::track_puzzle
