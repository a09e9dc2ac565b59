// The signal that protects a hazard: yellow from afar, red as the train comes near, and green once the line is clear.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class AiTrainCollision;
class LevelFeature;
class TrackLayout;
struct LevelContext;

/// From a hazard back to its signal, and to where the signal turns red and the hazard begins to move. A train at full
/// speed covers the second in 11 seconds.
inline constexpr float kSignalDistance = 15;
inline constexpr float kHazardWarningDistance = 220;
/// Where a level's rules are pointed at the next hazard's train or cars: just ahead of the trigger that starts them.
inline constexpr float kHandoverDistance = kHazardWarningDistance + 6;

/// Whoever clears the hazard changes the lamps.
class StopSignal : public Component {
 public:
  void clearedBy(AiTrainCollision& vehicle) const;

  Ref<SceneObject> red;
  Ref<SceneObject> green;
};

/// The signal alone, and the trigger past it that puts out its repeater on the screen.
StopSignal& addStopSignal(const LevelContext& level, float hazardAt, float turnsRedAt);
/// With the trigger that turns it red and the notice that the track is busy.
StopSignal& addHazardSignal(const LevelContext& level, float hazardAt);

/// Refuses the feature unless the route covers that stretch and the player keeps to one lane in it.
void requirePlainLine(const LevelFeature& feature, const TrackLayout& layout, float before, float after);

/// How far the outermost tracks lie to the left (negative) and to the right of the player's.
struct TrackSpan {
  float left = 0;
  float right = 0;
};
TrackSpan tracksAcross(const TrackLayout& layout, float at);

}  // namespace lumbreck
