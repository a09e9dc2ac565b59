// The trains and boats that share a track-puzzle level with the player, and the triggers that set them going.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {
class SplineController;
}

namespace lumbreck::track_puzzle {

/// Reacts to the front of the player's train.
class PlayerTrainTrigger : public Component {
 protected:
  virtual void onPlayerTrain() = 0;

 private:
  void onTriggerEnter(Collider& other) final;
};

/// On a collider of a computer-driven train: crashes it, and the player's train with it.
class AiTrainController final : public Component {
 public:
  /// It puts its object at this local depth.
  static constexpr float kDepth = -5.91f;

  void CollisionWithTrain();

  Ref<SceneObject> Explosion;
  std::vector<Ref<SplineController>> splineController;

 private:
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;
};

class AiTrainManager final : public Component {
 public:
  void StartTrain(float speed);
  /// Stops it a second from now.
  void StopTrain();
  void Stop() { StartTrain(0); }

  std::vector<Ref<SplineController>> splineControllerArray;
};

class AiTrainDestroy final : public Component {
 public:
  void Destroy();
};

class TrainTrigger final : public PlayerTrainTrigger {
 public:
  std::vector<Ref<AiTrainManager>> aiTrainManager;
  float wantedSpeed = 0;

 private:
  void onStart() override;
  void onPlayerTrain() override;
};

class BoatTrigger final : public PlayerTrainTrigger {
 public:
  std::vector<Ref<SplineController>> splineControllers;
  float speed = 0;

 private:
  void onPlayerTrain() override;
};

/// Something that stands on the line: the player's train crashes into it.
class Obstacle final : public PlayerTrainTrigger {
  void onPlayerTrain() override;
};

}  // namespace lumbreck::track_puzzle
