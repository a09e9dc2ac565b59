// The cars of the six trains as scene objects. They have no colliders or rules: whoever runs them adds those.
#pragma once

#include <optional>

#include "content/models/trains/train_kind.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class Animator;

/// `Tail` is the last coach, which shows red lamps and on a multiple unit has a cab that faces backward.
enum class CarRole { Engine, Coach, Tail };

/// The role of car `index` in a train of `count`.
constexpr CarRole roleInTrain(int index, int count) {
  return index == 0 ? CarRole::Engine : (index == count - 1 ? CarRole::Tail : CarRole::Coach);
}

struct TrainLook {
  TrainKind kind = TrainKind::Commuter;
  /// None is the player's own choice; see `trainMaterial`.
  std::optional<int> livery;
};

struct TrainCarModel {
  Ref<SceneObject> body;
  /// Has the bools "DoorOpen" and "DoorClosed", also on an engine without passenger doors.
  Ref<Animator> doors;
  /// An empty object at the front, at an engine's lamps, looking down the line: the place for a light.
  Ref<SceneObject> headlamp;
};

/// Adds a car at the origin of `parent`. Its wheels turn, and a steam engine smokes, however it is moved.
TrainCarModel addTrainCar(SceneObject& parent, TrainLook look, CarRole role);
/// A straight train for showing: the engine at the origin of the new child, the rest behind it along −z.
SceneObject& addStandingTrain(SceneObject& parent, TrainLook look, int cars = 5);
/// The same train derailed, scorched and smoking.
SceneObject& addWreck(SceneObject& parent, TrainLook look, int cars = 5);

/// Where the driver's eyes are in the engine.
Vec3 cabEye(TrainKind kind);
/// The desk and window frame around a driver whose eyes are at the origin of `parent`. Show it only in the cab view,
/// with a near clip of 0.3 at most.
SceneObject& addCabInterior(SceneObject& parent, TrainKind kind);

}  // namespace lumbreck
