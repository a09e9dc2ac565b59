// The player's train in the track puzzle: its consist, and what happens when it meets something.
#pragma once

#include <span>
#include <vector>

#include "game/train/train_car_manager.h"
#include "game/train/train_manager.h"

namespace lumbreck {
class AudioSource;
}

namespace lumbreck::track_puzzle {

class LevelManager;

/// Whatever a train can crash into.
inline constexpr const char* kTrainTag = "train";
/// The collider with which the player's train sets off triggers.
inline constexpr const char* kPlayerTrainTag = "PlayerTrain";
inline constexpr const char* kGoalTag = "LevelComplete2d";
inline constexpr const char* kLessonTag = "trigertut";

void setSpeedOfAll(std::span<const Ref<SplineController>> controllers, float speed);

class TrainInControlCarManager final : public TrainCarManager {};

class TrainInControlTrainManager : public TrainManager {
 public:
  static constexpr const char* kTag = "TrainCartoon";
  static constexpr int kHornChoices = 4;

  void soundHorn() const;

  /// Each sounds when it is shown.
  std::vector<Ref<SceneObject>> horn;
  Ref<AudioSource> coinSound;
  Ref<AudioSource> crateSound;

 protected:
  void onWake() override;
};

/// Turns the engine's contacts into the end of the level. The sound objects play when they are shown.
class TrainContacts : public Component {
 public:
  void CollisionWithTrain(bool explosion);
  void LevelComplete_Click();
  void LevelFailed_Click();

  Ref<LevelManager> levelManager;
  Ref<SceneObject> Explosion;
  Ref<SceneObject> SounddExplosion;
  Ref<SceneObject> SounddGoing;
  Ref<SceneObject> SounddBreak;
  Ref<SceneObject> SounddHorn;
  Ref<Collider> ThisColliderr;
  /// Contacts count only once this is set.
  bool TriggerStartBool = false;
  std::vector<Ref<SplineController>> splineController;

 protected:
  void onEnable() override;
  virtual void meetTrain(SceneObject& other) = 0;
  /// Settles the level as lost now, and shows that a little later.
  void failSoon();

 private:
  void onTriggerEnter(Collider& other) override;
  void delaySetBool();
  void reachGoal();
};

/// On the first child of the engine's leading axle.
class TrainInColScriptt final : public TrainContacts {
 public:
  /// It puts its object at this local height and depth.
  static constexpr Vec3 kPlace{0, 7.65f, -1.46f};

 private:
  void onEnable() override;
  void meetTrain(SceneObject& other) override;
};

}  // namespace lumbreck::track_puzzle
