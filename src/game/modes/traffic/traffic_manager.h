// The traffic manager's controller, which picks the level, ends it and answers the panels' buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/modes/management/freezing_mode.h"
#include "game/world/ai_trains/ai_train_modes.h"

namespace lumbreck {
class Animator;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace lumbreck

namespace lumbreck::traffic {

class trafficLevelData;

inline constexpr std::string_view kLevelKey = "CurrentLevelTrafficManager";
inline constexpr int kClearCoins = 500;

/// Loads its level into the scene when it is switched on.
class Tld final : public Component {
 public:
  void onStart() override;

  std::string LevelName;
};

class TrafficManager final : public FreezingMode<TrafficManagerMode> {
 public:
  enum class Result { Complete, Fail };

  static inline Ref<TrafficManager> _instance;

  void onStart() override;

  void startcontinueBtn_click();
  void levelcomplete();
  void levelFailed() override;
  /// Fails the level, saying why.
  void failBecause(std::string reason);
  void showCrash(SceneObject& car) override;

  // The pause panel's buttons
  void Pause_Click();
  void Resume_Click();
  void Restart_Click();
  void Menu_Click();

  // The result panels' buttons
  void Restart_Click_c(Result name);
  void Menu_Click_c(Result name);
  void Next_Click();

  /// Shakes the camera at a crash.
  Ref<Animator> camObj;
  Ref<SceneObject> FailedEffect;
  /// The gate that was tapped last is closed.
  bool Trafficjam = false;
  Ref<trafficLevelData> trafficleveldataScript;
  /// By level number; the first holds no level.
  std::vector<Ref<Tld>> TrafficLevelDataGObjs;
  /// Goes up by one when the level is completed.
  int currentlevel = 1;
  /// Plays `currentlevel` as the scene has it, whatever the menu chose.
  bool temploadlevel = false;

  Ref<SceneObject> CompletePanel;
  Ref<SceneObject> FailPanel;
  Ref<ui::Text> failureReason;
  Ref<SceneObject> PausePanel;
  bool pausepanelshow = false;
  Ref<ui::Text> carCounter;
  Ref<ui::Text> totalCars;
  Ref<ui::Slider> ShowPassingCarsSlider;

 private:
  int lastLevel() const { return static_cast<int>(TrafficLevelDataGObjs.size()) - 1; }
  void run();
  void endLevel(SceneObject& panel);
  void leave(float afterSeconds, void (TrafficManager::*load)());
  void restart();
  void reloadScene();
  void loadMenu();

  bool hasCrashed_ = false;
};

}  // namespace lumbreck::traffic
