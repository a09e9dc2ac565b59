// The track puzzle's lessons. Each stops the train at a trigger and waits until the player has done as shown.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

namespace lumbreck {
class SplineController;
}

namespace lumbreck::track_puzzle {

class JunctionRecord;
class TrainInControlTrainManager;

/// One lesson in building: the record in which its junction will appear, and the strip that shows it.
struct TrackInfo {
  Ref<JunctionRecord> connectionInfo;
  Ref<SceneObject> connectionStrip;
};

/// Beside the engine's collider.
class TrainInControleTutorial final : public Component {
 public:
  std::vector<Ref<SplineController>> trainSplineControllers;
  Ref<SceneObject> handIcon1;
  Ref<SceneObject> handIcon2;
  Ref<TrainInControlTrainManager> trainInControlTrainManager;
  std::vector<TrackInfo> trackInfos;
  /// The lessons in building given so far.
  int counter = 0;
  /// The fast-forward lesson of the second level is still to come.
  bool lvl2 = false;

 private:
  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  Sequence teachFastForward();
  Sequence teachJunction();
};

}  // namespace lumbreck::track_puzzle
