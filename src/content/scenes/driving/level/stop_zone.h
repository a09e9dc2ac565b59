// A place where the train must stop: its trigger, the glow that shows it, and the failure that lies beyond.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace lumbreck {

class SceneObject;
struct LevelContext;

/// The zone's reach from the stopping place, which is the middle of its better half.
inline constexpr float kStopZoneBefore = 9;
inline constexpr float kStopZoneAfter = 27;

struct StopZone {
  /// Carries the trigger with the stop's tag, and the child "Glow" unless a parking pad shows the place.
  SceneObject& zone;
  /// The "MissionFailed" trigger, which the nose reaches as the engine's tail leaves the zone.
  SceneObject& overrun;
  /// The "FullStop" trigger that catches a train near the zone's end; empty unless it was asked for.
  Ref<SceneObject> fullStop;
};

/// `at` is where the middle of the engine should stand. It also becomes the level's next destination.
StopZone addStopZone(const LevelContext& level, std::string tag, float at, bool withFullStop = false);

}  // namespace lumbreck
