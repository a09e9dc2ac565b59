// The splines that trains run on: a whole layout with its junctions, or one track on its own.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/railway/track_layout.h"
#include "engine/core/object.h"

namespace lumbreck {

class JunctionSwitch;
class SceneObject;
class Spline;

class RailNetwork {
 public:
  /// Builds a child "Tracks" of `parent`, which must stand unturned at the origin. Where one track ends on another they
  /// are connected, and the one that runs through gets a `JunctionSwitch`, set to go straight on.
  RailNetwork(SceneObject& parent, const TrackLayout& layout);

  Spline& spline(TrackId id) const;
  /// The distance along a track's spline of the place `at` of the alignment.
  float distanceOn(TrackId id, float at) const;
  /// The switch on that track where another begins or ends at `at`; empty if there is none.
  Ref<JunctionSwitch> switchAt(TrackId id, float at) const;

 private:
  struct Joint {
    TrackId ending;
    TrackId through;
    float at;
  };

  std::vector<Joint> findJoints() const;
  std::vector<float> knotPlaces(TrackId id, const std::vector<Joint>& joints) const;
  void connect(const Joint& joint) const;

  TrackLayout layout_;
  std::vector<Ref<Spline>> splines_;
  /// For each track, where its control points lie along the alignment.
  std::vector<std::vector<float>> knotPlaces_;
};

/// A child of `parent` with a smooth spline through `points`, for places that have no layout.
Spline& addTrackSpline(SceneObject& parent, std::string name, std::span<const Vec3> points, bool closed = false);

}  // namespace lumbreck
