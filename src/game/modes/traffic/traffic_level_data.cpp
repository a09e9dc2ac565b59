/*
 * Runs a level's timetable and counts the cars that get through. At start the level registers
 * itself with the manager, then a sequence switches the trains on in turn and, in a timed level,
 * ends by failing it. The speed setters act on all the cars or trains at once.
 */
#include "game/modes/traffic/traffic_level_data.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/collider.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/modes/traffic/traffic_controller.h"
#include "game/modes/traffic/traffic_manager.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/train_manager.h"

namespace lumbreck::traffic {

void trafficLevelData::onStart() {
  if (const Ref<TrafficManager> manager = TrafficManager::_instance) {
    manager->trafficleveldataScript = this;
    manager->totalCars->text = std::to_string(Totalcars);
    manager->ShowPassingCarsSlider->maxValue = static_cast<float>(Totalcars);
    if (manager->currentlevel >= kFirstTimedLevel) {
      // Adds up the same waits that the sequence makes: train times of 5 and 10 seconds give 55
      // with the grace of 40. The two agree only while TrainOntime has one entry for each train.
      deadline_ = Time::now() + std::accumulate(TrainOntime.begin(), TrainOntime.end(), kGraceSeconds);
    }
  }
  startSequence(runTimetable());
}

Sequence trafficLevelData::runTimetable() {
  for (std::size_t index = 0; index < Trains.size(); ++index) {
    co_await seconds(TrainOntime.at(index));
    Trains[index]->setActive(true);
  }
  // A deadline is set only when a manager was found, so the instance is used below without a
  // check.
  if (!deadline_) co_return;
  co_await seconds(kGraceSeconds);
  TrafficManager::_instance->failBecause("Time is up. Open the gates as soon as a train has passed.");
}

std::optional<float> trafficLevelData::secondsLeft() const {
  if (!deadline_) return std::nullopt;
  return std::max(static_cast<float>(*deadline_ - Time::now()), 0.f);
}

void trafficLevelData::setCarSpeeds(float speed) const {
  for (const Ref<SceneObject>& car : Cars) {
    TrafficController& driver = *car->get<TrafficController>();
    // Setting both speeds skips the easing, so the change takes effect at the car's next frame.
    driver.carSpeed = driver.currentSpeed = speed;
  }
}

// Without `Colliding`, a clear road ahead would take the brakes off again at the next step.
void trafficLevelData::CarSpeedZero() const {
  for (const Ref<SceneObject>& car : Cars) {
    TrafficController& driver = *car->get<TrafficController>();
    driver.ApplyBrakes = driver.Colliding = true;
  }
}

void trafficLevelData::setTrainSpeeds(float speed) const {
  for (const Ref<SceneObject>& train : Trains) train->get<TrainManager>()->Speed = speed;
}

void CarCounter::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kRoadCarTag)) return;
  trafficLevelData& level = *Trafficleveldatascript;
  TrafficManager& manager = *TrafficManager::_instance;
  // With 3 cars, the third arrives while the counter is 2 and completes the level, so the display
  // stays at 2.
  if (level.CarsCounter + 1 == level.Totalcars) return manager.levelcomplete();
  ++level.CarsCounter;
  manager.carCounter->text = std::to_string(level.CarsCounter);
  manager.ShowPassingCarsSlider->setValue(static_cast<float>(level.CarsCounter));
}

}  // namespace lumbreck::traffic
