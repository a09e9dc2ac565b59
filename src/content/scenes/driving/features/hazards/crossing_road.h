// The road of a level crossing, for the features that put something on it: its lanes, its barriers and its vehicles.
#pragma once

#include <array>
#include <functional>

#include "content/models/vehicles/road_vehicles.h"
#include "content/scenery/scenery_plan.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"

namespace lumbreck {

class SmoothRotateAllX;
struct LevelPlan;

/// The way that traffic runs, as seen from the train, is the side it is heading for.
class CrossingRoad {
 public:
  /// Checks the site and asks the scenery for the road.
  static void plan(const LevelFeature& feature, LevelPlan& plan);

  CrossingRoad(const LevelContext& level, float at);

  /// In the right-hand lane, on the surface, `metres` past the middle of the tracks.
  Pose lane(TrackSide heading, float metres) const;
  /// From the middle of the tracks to a barrier, and to the player's track.
  float barrierDistance() const;
  float playerTrack(TrackSide heading) const;

  /// Both barriers, raised or lowered. The returned component swings them to the other position.
  SmoothRotateAllX& addBarriers(bool lowered) const;
  /// Sets the barriers swinging down, or up.
  static void swing(SmoothRotateAllX& barriers, bool down);
  /// Sets the barriers' lamps flashing when the train comes to `from`.
  void flashLamps(const SmoothRotateAllX& barriers, float from) const;
  /// Raises the barriers once the last car of the train is at least `after` metres past the road, then runs `then`.
  void raiseBehindTrain(SmoothRotateAllX& barriers, float after, std::function<void()> then = {}) const;
  /// A trigger across one lane.
  SceneObject& addLaneTrigger(std::string tag, TrackSide heading, float metres) const;
  /// A group of props that exists only while the train is near.
  SceneObject& addTrafficGroup() const;

 private:
  const LevelContext& level_;
  float at_;
  TrackSpan tracks_;
};

/// Places a vehicle and gives it a solid collider with that tag.
RoadVehicleModel addSolidVehicle(SceneObject& parent, const Pose& pose, VehicleKind kind, std::uint32_t seed,
                                 std::string tag);

}  // namespace lumbreck
