// What a computer-driven train asks of the two management modes. Each mode's controller derives from its class here,
// and the trains find it in the scene.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lumbreck {

inline constexpr std::string_view kTrainManagerSceneName = "2d Train GAme Level_1";
/// The same controller's second scene, where the player is the conductor who reroutes the trains.
inline constexpr std::string_view kTrainManagerSecondSceneName = "Train conductor mode";
inline constexpr std::string_view kTrafficManagerSceneName = "traffic manager";

/// Either of its two scenes.
bool isTrainManagerScene();
bool isTrafficManagerScene();

class TrainManagerMode : public Component {
 public:
  virtual bool trainsAreReleased() const = 0;
  /// The player is holding the speed-up.
  virtual bool isHurrying() const = 0;
  virtual void hideResultPanels() = 0;
  /// A train has arrived.
  virtual void LevelComplete() = 0;
  virtual void LevelFailed() = 0;
  /// A train has entered a junction's trigger, and holds the junction while it is on it.
  virtual void lockJunction(SceneObject& trigger) = 0;
  /// Shows the lesson of a tutorial trigger and retires the trigger.
  virtual void showTutorial(SceneObject& trigger) = 0;
};

class TrafficManagerMode : public Component {
 public:
  /// Takes the car that was hit out of the traffic, brakes the others and shows the crash.
  virtual void showCrash(SceneObject& car) = 0;
  virtual void levelFailed() = 0;
};

}  // namespace lumbreck
