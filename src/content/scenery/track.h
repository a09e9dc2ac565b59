// Railway track on its own: ballast, sleepers and rails, with turnouts where one track leaves another.
#pragma once

#include <memory>
#include <vector>

#include "content/scenery/scenery_plan.h"
#include "content/scenery/site/course.h"

namespace lumbreck {

class Mesh;
class SceneObject;

struct TrackOptions {
  Landscape landscape = Landscape::Farmland;
  /// At each end that joins no other track.
  bool bufferStops = true;
  /// Without it, the track keeps its full detail at any distance: for a diorama seen from afar.
  bool simplifies = true;
};

/// Builds a child "Track" of `parent` along centre lines at rail-top height, in the space of `parent`. The ground is
/// expected `kGroundBelowRail` under them.
SceneObject& addTracks(SceneObject& parent, const std::vector<Course>& tracks, const TrackOptions& options = {});

/// Rails and sleepers alone, in one mesh that is cheap enough to make anew in every frame.
std::shared_ptr<Mesh> looseTrackMesh(const Course& track, Landscape landscape);

}  // namespace lumbreck
