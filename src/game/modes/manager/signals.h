// The signals that the player taps to hold a train and to let it go.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/modes/management/tap_target.h"

namespace lumbreck {
class AudioSource;
}

namespace lumbreck::manager {

/// The tag of the tap colliders of trains and signals.
inline constexpr std::string_view kTrainTapTag = "traintrigger";

/// On a signal's stop collider, which is tagged "Stop".
class TRainTriggerCube final : public Component {
 public:
  /// A train that has run into the collider waits for as long as this is set.
  bool StopTrain = false;
};

class Signal : public TapTarget {
 public:
  virtual void StopTrain();
  virtual void TrainGo();
  virtual void trainTriggered();
  /// Shows stop, but leaves it to the next tap to repeat that.
  void SpeedTutorTrigger();

  void onStart() override;
  void onTap() override { toggle(); }

  /// The next tap stops.
  bool StopBool = true;
  Ref<SceneObject> TriggerCol;
  /// The lamps for go and for stop.
  Ref<SceneObject> LightON;
  Ref<SceneObject> LightOFF;

 protected:
  void show(bool go);

 private:
  void toggle();
  void block(bool blocked) const;
};

/// The signal of the teaching levels: it sounds, and puts away their hints.
class Stop_Trigger final : public Signal {
 public:
  void StopTrain() override;
  void TrainGo() override;
  /// Shows go, but leaves it to the next tap to repeat that.
  void startTrainTutorTrigger();

  void onTap() override;

  Ref<AudioSource> trainstart;
  Ref<AudioSource> trainstop;
};

/// A signal that also answers a second finger, while the first holds the speed-up.
class StopSecond_Trigger final : public Signal {
 public:
  void trainTriggered() override;
  /// Toggles the `Stop_Trigger` of that name, as a lever in a signal box does.
  void trainTriggerControl(const std::string& buttonName);

  void onStart() override;
  void onFrame() override;

  /// A trace of what was tapped, for whoever inspects the scene.
  std::string check;
  std::vector<Ref<SceneObject>> buttons_triggers;
};

using StopThird_Trigger = StopSecond_Trigger;
using StopFourth_Trigger = StopSecond_Trigger;

}  // namespace lumbreck::manager
