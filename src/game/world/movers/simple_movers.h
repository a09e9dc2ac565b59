// Scenery that moves by a rule of its own: strollers, things that drift, and a helicopter over a car.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

/// Walks its waypoints there and back for ever.
class PedestrianPatrolPingPong : public Component {
 public:
  void onStart() override;

  std::vector<Ref<SceneObject>> waypoints;
  float walkSpeed = 1.5f;
  float waitTimeAtWaypoint = 1;

 private:
  Sequence patrol();
  Sequence walkTo(int index);
};

class Movement : public Component {
 public:
  explicit Movement(Vec3 velocity = {}) : movementVector(velocity) {}

  void onFrame() override;

  /// Units a second.
  Vec3 movementVector;
};

/// Hovers over a car at a fixed altitude, facing its way.
class HeliFollow : public Component {
 public:
  static constexpr float kAltitude = 10.517f;

  void onFrame() override;

  Ref<SceneObject> Enemycar;
};

}  // namespace lumbreck
