// Small components that choose, swap or hide parts of a level.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/train/selected_train.h"
#include "game/world/player_trigger.h"

namespace lumbreck {

class AudioSource;

/// Plays one of two pieces.
class BackgroundMusic : public Component {
 public:
  void onStart() override;

  AudioClipPtr otherClip1;
  AudioClipPtr otherClip2;
  Ref<AudioSource> A1;
  /// The piece drawn, 0 or 1.
  int Counter = 0;
};

/// Moves its object to where trains 1 and 2 have their cabs, which lie elsewhere than the others'.
class CabiCameraPos : public Component {
 public:
  void onStart() override;

  Ref<SceneObject> Train1CabinPos;
  Ref<SceneObject> Train2CabinPos;
};

/// Shows the selected train's model alone.
class BuggySelection : public Component {
 public:
  void onStart() override;

  std::array<Ref<SceneObject>, kSelectableTrains> TrainModels;
};

/// Shows one of four groups of waiting passengers.
class StaticPassangerActive : public Component {
 public:
  void onStart() override;

  std::array<Ref<SceneObject>, 4> StaticPassangersActiveNo;
  /// The group drawn.
  int Counter = 0;
};

/// Lets an animation pick up the parts of an accident and set them down.
class accidentobjects : public Component {
 public:
  void pick(int index);
  void drop(int index);

  std::vector<Ref<SceneObject>> accidentalpart;
  /// The Euler angles at which each part is set down.
  std::vector<Vec3> accidentalpartangle;
  Ref<SceneObject> parentobj;
};

/// Swaps one block of scenery for the next as the train passes.
class sceneEnvirmentOptimizScript : public PlayerTrigger {
 public:
  Ref<SceneObject> NextObject;
  Ref<SceneObject> PreviousObject;

 private:
  void onPlayerEnter() override;
};

/// Switches its object off, or destroys it, a while after each time it is enabled.
class DelayOff : public Component {
 public:
  explicit DelayOff(float delaySeconds = 1) : Delaytime(delaySeconds) {}

  void onEnable() override;

  float Delaytime;
  bool destroyObj = false;

 private:
  void OffthisOnject();
};

/// A cover that lifts after a second.
class PauseScreenHandler : public DelayOff {
 public:
  PauseScreenHandler() : DelayOff(1) {}
};

}  // namespace lumbreck
