// The train that the player races, and the markers that it obeys.
#pragma once

#include <string>
#include <string_view>

#include "content/railway/consist.h"
#include "content/railway/track_layout.h"

namespace lumbreck {

class RaceTrainCol;
class racemanager;
struct LevelContext;

inline constexpr std::string_view kRivalTrackName = "rival";

/// Gives a train's engine a trigger the size of the player's, so that neither is first by its collider.
RaceTrainCol& makeRacer(const Consist& train);
/// Adds the rival on its `track` with the front of its engine at `frontAt`, and enters it in `race`.
RaceTrainCol& addRival(const LevelContext& level, racemanager& race, TrainKind kind, TrackId track, float frontAt);

/// A trigger on the rival's track. Unlike the level's others it outlasts a win, when the rival is still running.
SceneObject& addRivalMarker(const LevelContext& level, TrackId track, std::string tag, float at, float length = 2);
/// Brings a rival that comes at `speed` down in steps, and stops it with its front at `at`.
void addRivalStop(const LevelContext& level, TrackId track, float at, float speed);

}  // namespace lumbreck
