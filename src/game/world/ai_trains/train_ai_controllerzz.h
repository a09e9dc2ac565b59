// The speed follower of a computer-driven train: write the consist's `Speed` and one flag, and the cars follow.
#pragma once

#include <vector>

#include "game/train/train_manager.h"

namespace lumbreck {

/// Sits beside the train's `TrainManager`.
class TrainAiControllerzz : public Component {
 public:
  /// Just ahead of the consist, which takes `Speed` back from its first car: a speed written at any point of the frame
  /// is passed on before it is lost.
  static constexpr int kExecutionOrder = TrainManager::kExecutionOrder - 1;
  /// A show train runs this much faster than the player's.
  static constexpr float kShowTrainLead = 3.5f;

  void setCarSpeeds(float speed) const;

  void onStart() override;
  void onAfterFrame() override;

  /// The cars' body controllers.
  std::vector<Ref<SplineController>> splineController;
  Ref<TrainManager> TrainManagerScript;
  /// The train is released.
  bool AiTrainStartBool = false;
  /// It keeps pace with the player's train whatever its own speed is.
  bool showtrain = false;

  // The traffic manager's record of this train: its direction, whether it is put back rather than reversed at the end
  // of its run, and whether a direction indicator is showing for it.
  bool OnFarward = false;
  bool setposition = false;
  bool Delaypointer = false;

 private:
  void keepPaceWithPlayer() const;

  /// The consist's speed is followed; not so in the 2D mode, whose controls set the cars themselves.
  bool Aitrain = false;
};

}  // namespace lumbreck
