// The crash of the player's train into a car on a level crossing, and the last lurch of a wreck.
#pragma once

#include <array>
#include <vector>

#include "engine/core/per_run.h"
#include "game/train/rules/crash_effect.h"
#include "game/train/selected_train.h"

namespace lumbreck {

class AICarScript;

/// On a crossing car, beside its body and an audio source.
class TrafficCarCollision : public Component, public CrashEffect {
 public:
  /// A crossing crash has failed the mission. Only the start of a level clears it.
  static inline PerRun<bool> MissionFailedBool;

  void onTriggerEnter(Collider& other) override { meet(other); }
  void onCollisionEnter(const Collision& collision) override;

  /// The crossing's cars, which all stop driving.
  std::vector<Ref<AICarScript>> AICarScriptArray;
  /// The wrecks, by selected train.
  std::array<Ref<SceneObject>, kSelectableTrains> DupPlayerTrain;
  /// The root of the player's train.
  Ref<SceneObject> TrainManager;

 private:
  void meet(const Collider& other);
  void DelayTrafficAccident();
  void LevelFailDelay();

  bool crashed_ = false;
};

/// Gives a wreck's body one push, a second after it first shows.
class TrainAfterCollision : public Component {
 public:
  explicit TrainAfterCollision(Vec3 force = {0, 0, 100}) : force_(force) {}

  void onStart() override;

 private:
  void checkrepeat();

  Vec3 force_;
};

class TrainAfterCollision2 : public TrainAfterCollision {
 public:
  TrainAfterCollision2() : TrainAfterCollision({0, 10, 2}) {}
};

}  // namespace lumbreck
