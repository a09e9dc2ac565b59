// A lesson trigger: it teaches one control, slowing the game until the player presses it or the lesson does so.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "game/train/rules/junction_side.h"

namespace lumbreck {

namespace ui {
class Scrollbar;
}

class GameMaster;
class timescale_one;

/// The lessons of a level form a chain: each trigger gives the step in `tutr_counter` and leaves its own
/// `Set_tutr_counter` there for the next.
class reduceSpeedLimit : public Component {
 public:
  /// Past the last of these, only the triggers with the names below teach anything.
  enum Step { kTurnLeft, kTurnRight, kSlowDown, kBrakeForBusyTrack, kThrottleDown, kBrake };
  static constexpr std::string_view kSecondLeftTurnName = "Left turning triggersecond";
  static constexpr std::string_view kSecondRightTurnName = "Right turning triggersecond";

  static inline PerRun<int> tutr_counter;

  /// For the junction buttons, and for the brake.
  void timeScalone();
  void Brake_timeScalone();
  void white_panel_first();
  void white_panel_disabled();
  /// The brake lessons of this trigger leave time alone, or slow it again.
  void OnetimeScale() { checktimescle = true; }
  void zerotimeScale() { checktimescle = false; }

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  int Set_tutr_counter = 0;
  /// The steps that slow down or brake for a busy track also show `ReduceSpeedLimit`.
  bool showstopmsg = false;
  /// The brake lesson leaves time alone.
  bool checktimescle = false;

  // Messages and hints; those that a level's lessons do not use may be empty.
  Ref<SceneObject> ReduceSpeedLimit, StopTrackBusy;
  Ref<SceneObject> braketutor_img, brak_imgArrow;
  Ref<SceneObject> turingobj_left, turingobj_Right;
  Ref<SceneObject> Down_Fingering_Img, Up_Fingering_Img;
  /// Hidden when a computer-driven train has passed.
  Ref<SceneObject> Brakemsg1, BrakeMsg2;

  /// The level's record of the presses that ended its lessons; the lessons leave it to the level to act on it.
  Ref<timescale_one> timeScaleScript;

  /// The overlay, the junction buttons' panel and the panel with the throttle, whose order the lessons change.
  Ref<SceneObject> white_panel, turn_btn, racebtn;

 private:
  bool giveLesson();
  void teachTurn(JunctionSide side);
  void teachThrottleDown();
  void teachBrake();
  void sendPlayerOn();
  void turnForPlayer(JunctionSide side) const;
  void autoturnLeftOFF() { turnForPlayer(JunctionSide::Left); }
  void autoturnRightOFF() { turnForPlayer(JunctionSide::Right); }
  void autobrakeOFF();
  void hideBusyMessage();
  void OffAutoFinger();
  void OffAutoFingerUp();
  void white_panel_last();

  /// The manager of the level for which the chain was last reset.
  static inline Ref<GameMaster> GameMAaastrScript;

  Ref<ui::Scrollbar> Scrolbar;
};

}  // namespace lumbreck
