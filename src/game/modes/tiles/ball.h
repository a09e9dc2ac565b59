// The little train that runs along the completed route and collects its stars.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck::tiles {

/// Unturned, it faces down the screen.
class Ball final : public Component {
 public:
  void AddWaypoint(Ref<SceneObject> tile) { waypoints.push_back(tile); }
  void ClearWaypoints() { waypoints.clear(); }

  /// It is following the route.
  bool move = false;
  /// Units a second; it turns a hundred times as many degrees.
  float movSpeed = 3;
  /// The picture of the train.
  Ref<SceneObject> TrainObjj;
  /// How it faces at the start and at the goal: 0 as it is, 1 for a tile that opens to the left, 2 to the right.
  int StartCounter = 0;
  int StopCounter = 0;

 private:
  void onStart() override { TrainObjj->setActive(true); }
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void followRoute();
  void arrive();
  void showResult();

  std::vector<Ref<SceneObject>> waypoints;
  std::size_t targetWaypointNum = 0;
  bool StopBool = false;
};

}  // namespace lumbreck::tiles
