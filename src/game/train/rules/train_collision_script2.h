// A smaller second set of trigger rules, for another collider of the player's train.
#pragma once

#include <vector>

#include "game/train/rules/train_rules_base.h"

namespace lumbreck {

class DeerRun;

/// Its stop flags are its own, but a failure that it sees fails the mission.
class TrainCollisionScript2 : public TrainRulesBase {
 public:
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;

  /// The animals that a "Deer" trigger starts.
  std::vector<Ref<DeerRun>> DeerRunArray;
  /// The next of `TrackChangeButtons` to show.
  int i = 0;

 private:
  void missStation();
  void showSpeedLimit();
  void showBusyTrack();
  void showJunctionButton();
  void showNextJunctionButton();
  void startAiTrain();
  void startRoadCrossing();
  void startAnimals();
  void hitAiTrain();
  void DelayTrainActive();
  void LevelFailDelay();
};

}  // namespace lumbreck
