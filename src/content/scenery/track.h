// Railway track on its own: ballast, sleepers and rails, with turnouts where one track leaves another.
#pragma once

#include <vector>

#include "content/scenery/scenery_plan.h"
#include "content/scenery/site/course.h"

namespace lumbreck {

class MeshRenderer;
class SceneObject;

struct TrackOptions {
  Landscape landscape = Landscape::Farmland;
  /// At each end that joins no other track.
  bool bufferStops = true;
  /// Without it, the track keeps its full detail at any distance: for a diorama seen from afar.
  bool simplifies = true;
  /// Rails and sleepers are only painted, which keeps them from shimmering under a camera that never comes near.
  bool paintedOnly = false;
};

/// Builds a child "Track" of `parent` along centre lines at rail-top height, in the space of `parent`. The ground is
/// expected `kGroundBelowRail` under them.
SceneObject& addTracks(SceneObject& parent, const std::vector<Course>& tracks, const TrackOptions& options = {});

/// Has `renderer` show painted rails and sleepers alone. That is cheap enough to do anew in every frame.
void paintTrack(MeshRenderer& renderer, const Course& track, Landscape landscape);

}  // namespace lumbreck
