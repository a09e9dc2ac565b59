// The small triggers and helpers that show and hide hints along the line.
#pragma once

#include "game/world/player_trigger.h"

namespace lumbreck {

namespace ui {
class Scrollbar;
}

/// A hint to open the throttle has done its work above this.
inline constexpr float kThrottleOpened = 0.6f;

/// What the train's rules need at a "trafficsignalred" or "animalscrossingpoint" trigger.
class signallightscript : public Component {
 public:
  /// The red lamp.
  Ref<SceneObject> signalLight;
  Ref<SceneObject> animalsobject;
  /// What the crossing camera looks at, and from where.
  Ref<SceneObject> camtargeta;
  Ref<SceneObject> camposa;
};

/// Shows a hint for three seconds.
class turningTutor : public PlayerTrigger {
 public:
  Ref<SceneObject> turingobj;

 private:
  void onPlayerEnter() override;
  void hideHint() { turingobj->setActive(false); }
};

/// Hides a finger hint once the throttle is open.
class Level3_TutHandler : public Component {
 public:
  void onFrame() override;

  Ref<ui::Scrollbar> UiScrolBar;
  Ref<SceneObject> FingrDown_Img;
};

/// Hides the brake messages once the train all but stands in its trigger.
class check_trainspeedZero : public Component {
 public:
  void onTriggerStay(Collider& other) override;

  Ref<SceneObject> Brakemsg1;
  Ref<SceneObject> Brakemsg2;
};

/// Shows its message a second after the train has come.
class ShowRedlightMsg : public PlayerTrigger {
 public:
  Ref<SceneObject> RedLightOn;

 private:
  void onPlayerEnter() override;
  void showMessage() { RedLightOn->setActive(true); }
};

/// Puts out the signal on the driving screen.
class signaloff : public PlayerTrigger {
  void onPlayerEnter() override;
};

class NextObjTrue : public PlayerTrigger {
 public:
  explicit NextObjTrue(Ref<SceneObject> shown = {}) : Objtrue(shown) {}

  Ref<SceneObject> Objtrue;

 private:
  void onPlayerEnter() override { Objtrue->setActive(true); }
};

/// Makes another object blink for as long as that one is showing.
class ArrowBlink : public Component {
 public:
  explicit ArrowBlink(Ref<SceneObject> arrow = {}) : BlinkingArrow(arrow) {}

  void onStart() override;

  Ref<SceneObject> BlinkingArrow;

 private:
  void checkrepeat();
  void ArrowDisplayOff();
  void ArrowDisplayON() { BlinkingArrow->setActive(true); }
};

/// Releases the train's brake whenever it is enabled.
class brakesCorrect : public Component {
 public:
  void onEnable() override;
};

/// Ends a lesson's slow motion from a button, and records which kind of press it was.
class timescale_one : public Component {
 public:
  void timeScalone();
  void Brake_timeScalone();

  /// 1 once that button has been pressed during a lesson.
  int TurnPause = 0;
  int brakePause = 0;
};

}  // namespace lumbreck
