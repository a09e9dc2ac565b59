// The path that a train's leading axle has travelled, and the poses of the cars that follow it.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "game/train/train_body_profile.h"

namespace lumbreck {

class Spline;

struct TrainPathPoint {
  Vec3 Position;
  Vec3 Up;
  /// The direction of travel; zero in recorded points, filled in by sampling.
  Vec3 Tangent;
  Ref<lumbreck::Spline> Spline;
  float SplineDistance = 0;
  /// The length travelled since the history began.
  double Distance = 0;
};

struct TrainCarPose {
  /// The same car in the same place, facing the other way.
  TrainCarPose turnedRound() const;

  TrainPathPoint Front;
  TrainPathPoint Back;
  /// The point of the path under the body's origin.
  TrainPathPoint PathCenter;
  Vec3 Center;
  /// From the rear axle to the front one; zero when there is no pose.
  Vec3 Forward;
  Vec3 Up;
  double FrontDistance = 0;
};

class TrainPathHistory {
 public:
  static constexpr double RecordedSpacing = 0.1;

  int Count() const { return static_cast<int>(points.size()); }
  double End() const { return points.empty() ? 0 : points.back().Distance; }

  void Clear();
  /// Records that the head is now at `position`.
  void Add(Vec3 position, Vec3 up, Ref<Spline> spline, float splineDistance);
  /// Drops what lies before `distance`, in batches.
  void TrimBefore(double distance);
  TrainPathPoint Sample(double distance) const;

  /// A car whose axles are `axisDistance` apart in a straight line, so that on a curve it spans a chord.
  TrainCarPose GetPose(double frontDistance, float axisDistance) const;
  TrainCarPose GetPose(double frontDistance, float fallbackWheelbase, const TrainBodyProfile& body) const;
  /// The car behind `leader`, moved by at most `maximumAllowance` to keep the gap that the two have on straight track.
  TrainCarPose GetFollowingPose(const TrainCarPose& leader, float spacing, float wheelbase,
                                const TrainBodyProfile& leadingBody, const TrainBodyProfile& followingBody,
                                float maximumAllowance) const;
  /// The room between the nearest corners of two bodies' facing ends.
  static float EndClearance(const TrainCarPose& leader, const TrainCarPose& follower, const TrainBodyProfile& a,
                            const TrainBodyProfile& b);

 private:
  TrainPathPoint Endpoint(int index) const;
  struct Segment;

  /// For a distance strictly inside the history.
  Segment segmentAt(double distance) const;
  /// All of `Sample` that the search for a rear axle needs, which asks thousands of times a frame.
  Vec3 positionAt(double distance) const;
  Vec3 slopeAt(int index, int segmentStart) const;

  std::vector<TrainPathPoint> points;
  /// The last point is the head itself, less than a full spacing past the one before.
  bool hasTemporaryEnd = false;
};

}  // namespace lumbreck
