// A traffic level's cars, trains and timetable, and the trigger that counts the cars that get through.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck::traffic {

class trafficLevelData final : public Component {
 public:
  /// From this level on, the cars must be through this long after the last train has set out.
  static constexpr int kFirstTimedLevel = 4;
  static constexpr float kGraceSeconds = 40;
  /// What a lesson sets everything going at.
  static constexpr float kTutorialSpeed = 60;

  void startcars() const { setCarSpeeds(kTutorialSpeed); }
  void stopcars() const { setCarSpeeds(0); }
  /// Brakes every car for good.
  void CarSpeedZero() const;
  void trainspeedstart() const { setTrainSpeeds(kTutorialSpeed); }
  void trainspeedzero() const { setTrainSpeeds(0); }
  /// None in a level that has no time limit.
  std::optional<float> secondsLeft() const;

  void onStart() override;

  int Totalcars = 1;
  /// The car that completes the level is not added.
  int CarsCounter = 0;
  /// Each carries a `TrafficController`, and each train a `TrainManager`.
  std::vector<Ref<SceneObject>> Cars;
  std::vector<Ref<SceneObject>> Trains;
  /// For each train, the seconds from the one before it until it is switched on.
  std::vector<float> TrainOntime;

 private:
  Sequence runTimetable();
  void setCarSpeeds(float speed) const;
  void setTrainSpeeds(float speed) const;

  /// In game time.
  std::optional<double> deadline_;
};

class CarCounter final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  Ref<trafficLevelData> Trafficleveldatascript;
};

}  // namespace lumbreck::traffic
