// What tells the player how a race stands: the countdown, the start lights and the position.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Text;
}

class AudioSource;
class RaceTrainCol;
class TrainCollisionScript;
class TrainMove;

/// Counts down from 3, and hides its object a moment after the start.
class RacingtrainReadyMsg : public Component {
 public:
  void onStart() override;

  Ref<ui::Text> readytxt;
  /// Shown at the start.
  Ref<SceneObject> startpointer;
  /// At each of the three numbers, and at the start.
  Event<> onCount;
  Event<> onGo;

 private:
  Sequence countDown();
};

/// Lights one more red lamp at each count, and holds the player's train until they give way to green. The lever and the
/// multiplier can be set meanwhile.
class StartLights : public Component {
 public:
  void count();
  void go();

  void onStart() override;

  Ref<TrainMove> train;
  std::vector<Ref<SceneObject>> redLamps;
  Ref<SceneObject> greenLamps;
  Ref<AudioSource> countSound;
  Ref<AudioSource> goSound;

 private:
  int lit_ = 0;
};

/// Shows who has passed more markers. While they are level, the last word stands.
class RaceRankShow : public Component {
 public:
  void onStart() override;
  void onStep() override;

  Ref<RaceTrainCol> RaceTrainColScript;
  Ref<TrainCollisionScript> TrainCollisionScriptScript;
  Ref<ui::Text> Rankshowtext;
};

}  // namespace lumbreck
