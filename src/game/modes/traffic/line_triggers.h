// The triggers along a traffic level's railway: warnings of a coming train, and the ends that send it round again.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {
class TrainAiControllerzz;
}

namespace lumbreck::traffic {

/// Shows the way in which a passing train is going. The indicators hide themselves.
class trainIdicator final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  /// The train last seen.
  Ref<TrainAiControllerzz> TrainAiCtrlr;
  /// For a train that runs forward and for one that runs backward, and whether this trigger shows each.
  Ref<SceneObject> RightIndicator;
  Ref<SceneObject> LefttIndicator;
  bool RightIndiBool = false;
  bool LeftIndiBool = false;
  /// For this long the same train sets off no other indicator.
  float delaytime = 1;

 private:
  Sequence coolDown(Ref<TrainAiControllerzz> train) const;
};

/// An end of a train's run, where it is turned round or put back at its start.
class Trainrestarter final : public Component {
 public:
  void onStart() override;
  void onTriggerEnter(Collider& other) override;

  Ref<TrainAiControllerzz> TrainAiCtrlr;

 private:
  void rearm();

  Ref<Collider> colxyz;
  std::vector<float> tempPos;
};

}  // namespace lumbreck::traffic
