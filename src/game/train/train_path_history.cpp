/*
 * Records the way of the leading axle as points ordered by travelled distance and solves where
 * cars stand on it. `Add` grows the path at its end, `Sample` reads a smooth curve through the
 * points, `GetPose` sets two axles on that curve, and `GetFollowingPose` shifts a car until it
 * clears the one in front. Distances rise strictly from point to point, which the searches and
 * divisions rely on. Trimming drops old points but leaves the distances of the rest unchanged.
 */
#include "game/train/train_path_history.h"

#include <algorithm>

#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr float kSamePlace = 0.00001f;
constexpr int kTrimBatch = 32;
constexpr float kShortestAxisDistance = 0.1f;
constexpr int kBracketRounds = 6;
constexpr double kBracketGrowth = 1.5;
constexpr int kAxleBisections = 18;
constexpr int kClearanceBisections = 16;
constexpr float kSmallestGap = 0.02f;
constexpr float kGapTolerance = 0.0005f;
constexpr double kNearestFollower = 0.1;

/// The up vector and the place on the track network at `t` between two points that lie `apart`.
TrainPathPoint trackBetween(const TrainPathPoint& from, const TrainPathPoint& to, float t, float apart) {
  TrainPathPoint point = t < 0.5f ? from : to;
  point.Up = directionOf(lerp(from.Up, to.Up, t));
  // A leap in spline distance means that the head wrapped round a closed spline.
  if (from.Spline == to.Spline && std::abs(to.SplineDistance - from.SplineDistance) < 4 * apart + 1) {
    // With points 0.1 apart the limit is 1.4. A step from 99.9 to 0 on a closed spline exceeds it,
    // and the point then keeps the distance of its nearer end instead of one halfway round the
    // loop.
    point.SplineDistance = lerp(from.SplineDistance, to.SplineDistance, t);
  }
  return point;
}

Vec3 bodyUp(const TrainPathPoint& front, const TrainPathPoint& back, Vec3 forward) {
  const Vec3 up = directionOf(front.Up + back.Up);
  // Falls back to the world's up when the two ups cancel out or the result lies within about 18
  // degrees of the car's length, where it would give no steady sideways direction.
  return lengthSquared(up) < 0.01f || std::abs(dot(up, forward)) > 0.95f ? kUp : up;
}

}  // namespace

TrainCarPose TrainCarPose::turnedRound() const {
  // Path distances are not turned: afterwards the front axle has the smaller distance of the two,
  // and `FrontDistance` goes with it.
  TrainCarPose turned{Back, Front, PathCenter, Center, -Forward, Up, Back.Distance};
  for (TrainPathPoint* point : {&turned.Front, &turned.Back, &turned.PathCenter}) point->Tangent = -point->Tangent;
  return turned;
}

void TrainPathHistory::Clear() {
  points.clear();
  hasTemporaryEnd = false;
}

void TrainPathHistory::Add(Vec3 position, Vec3 up, Ref<Spline> spline, float splineDistance) {
  TrainPathPoint head{position, directionOf(up), {}, spline, splineDistance, 0};
  if (points.empty()) {
    points.push_back(head);
    return;
  }
  const TrainPathPoint last = points.back();
  const float moved = distance(position, last.Position);
  if (moved < kSamePlace) {
    // Standing still adds no point, since two points at one distance would leave a segment of no
    // length to divide by. The newest up vector and spline are still taken over.
    points.back() = {last.Position, head.Up, {}, spline, splineDistance, last.Distance};
    return;
  }

  // A temporary end is a head off the regular spacing, which the next head replaces. It is kept
  // where the spline changes, so that the last place on the old spline stays recorded.
  if (hasTemporaryEnd && last.Spline == spline) points.pop_back();
  head.Distance = last.Distance + moved;
  // If the spacing were 0.5, with a regular point at 10, the old head at 10.3 and the new one at
  // 10.8, a point would be made at 10.5 with t = 0.4, and 10.8 would become the temporary end.
  for (double next = End() + RecordedSpacing; next <= head.Distance; next += RecordedSpacing) {
    const auto t = static_cast<float>((next - last.Distance) / moved);
    TrainPathPoint point = trackBetween(last, head, t, moved);
    point.Position = lerp(last.Position, position, t);
    point.Distance = next;
    points.push_back(point);
  }
  hasTemporaryEnd = head.Distance - End() > kSamePlace;
  if (!hasTemporaryEnd) points.pop_back();
  points.push_back(head);
}

void TrainPathHistory::TrimBefore(double distance) {
  int dropped = 0;
  while (dropped + 2 < Count() && points[dropped + 2].Distance < distance) ++dropped;
  // The loop spares two points before the cut, so the segment there keeps the neighbour that its
  // slope needs. Erasing waits until more than 32 points can go at once.
  if (dropped > kTrimBatch) points.erase(points.begin(), points.begin() + dropped);
}

TrainPathPoint TrainPathHistory::Endpoint(int index) const {
  TrainPathPoint point = points[index];
  if (point.Spline) {
    point.Tangent = directionOf(point.Spline->tangent(point.Spline->parameterAt(point.SplineDistance)));
  } else if (Count() >= 2) {
    const Vec3 ahead = points[std::min(index + 1, Count() - 1)].Position;
    point.Tangent = directionOf(ahead - points[std::max(index - 1, 0)].Position);
  }
  return point;
}

/// The Hermite tangent at one end of the segment that begins at `segmentStart`, scaled to that segment.
Vec3 TrainPathHistory::slopeAt(int index, int segmentStart) const {
  const TrainPathPoint& from = points[segmentStart];
  const TrainPathPoint& to = points[segmentStart + 1];
  // At either end of the history the missing neighbour is the mirror image of the other one.
  if (index == 0 || index == Count() - 1) return to.Position - from.Position;
  const TrainPathPoint& before = points[index - 1];
  const TrainPathPoint& after = points[index + 1];
  // Points may be unevenly spaced, so the slope between the neighbours is scaled to this segment:
  // one of length 1 whose neighbours are 1.5 apart gets two thirds.
  const float share =
      static_cast<float>(to.Distance - from.Distance) / static_cast<float>(after.Distance - before.Distance);
  return (after.Position - before.Position) * share;
}

/// The cubic between two recorded points, and a place `t` on it.
struct TrainPathHistory::Segment {
  const TrainPathPoint& from;
  const TrainPathPoint& to;
  Vec3 leaving;
  Vec3 arriving;
  float t;

  Vec3 position() const {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return from.Position +
           ((to.Position - from.Position) * (3 * t2 - 2 * t3) + leaving * (t3 - 2 * t2 + t) + arriving * (t3 - t2));
  }
  Vec3 tangent() const {
    const float t2 = t * t;
    return directionOf((to.Position - from.Position) * (6 * t - 6 * t2) + leaving * (3 * t2 - 4 * t + 1) +
                       arriving * (3 * t2 - 2 * t));
  }
};

TrainPathHistory::Segment TrainPathHistory::segmentAt(double distance) const {
  // Works only strictly inside the history, which both callers check: there `next` exists and a
  // point lies before it.
  const auto next = std::ranges::upper_bound(points, distance, {}, &TrainPathPoint::Distance);
  const int start = static_cast<int>(next - points.begin()) - 1;
  const TrainPathPoint& from = points[start];
  return {from, *next, slopeAt(start, start), slopeAt(start + 1, start),
          static_cast<float>((distance - from.Distance) / (next->Distance - from.Distance))};
}

TrainPathPoint TrainPathHistory::Sample(double distance) const {
  if (points.empty()) return {};
  if (distance <= points.front().Distance) return Endpoint(0);
  if (End() <= distance) return Endpoint(Count() - 1);

  const Segment segment = segmentAt(distance);
  const auto apart = static_cast<float>(segment.to.Distance - segment.from.Distance);
  TrainPathPoint point = trackBetween(segment.from, segment.to, segment.t, apart);
  point.Position = segment.position();
  point.Tangent = segment.tangent();
  point.Distance = distance;
  return point;
}

Vec3 TrainPathHistory::positionAt(double distance) const {
  const bool isInside = !points.empty() && distance > points.front().Distance && distance < End();
  return isInside ? segmentAt(distance).position() : Sample(distance).Position;
}

TrainCarPose TrainPathHistory::GetPose(double frontDistance, float axisDistance) const {
  const float wheelbase = std::max(axisDistance, kShortestAxisDistance);
  const TrainPathPoint front = Sample(frontDistance);
  // The wheelbase is a straight line between the axles, not a length of path. On a curve the rear
  // axle therefore lies farther back along the path than the wheelbase.
  const auto isTooNear = [&](double behind) {
    return distance(front.Position, positionAt(frontDistance - behind)) < wheelbase;
  };

  double near = 0;
  double far = 2 * wheelbase;
  for (int round = 0; round < kBracketRounds && isTooNear(far); ++round) far *= kBracketGrowth;
  for (int round = 0; round < kAxleBisections; ++round) {
    const double middle = (near + far) * 0.5;
    (isTooNear(middle) ? near : far) = middle;
  }

  const TrainPathPoint back = Sample(frontDistance - (near + far) * 0.5);
  const Vec3 forward = directionOf(front.Position - back.Position);
  return {.Front = front,
          .Back = back,
          .PathCenter = Sample((front.Distance + back.Distance) * 0.5),
          .Center = (front.Position + back.Position) * 0.5f,
          .Forward = forward,
          .Up = bodyUp(front, back, forward),
          .FrontDistance = frontDistance};
}

TrainCarPose TrainPathHistory::GetPose(double frontDistance, float fallbackWheelbase,
                                       const TrainBodyProfile& body) const {
  TrainCarPose pose = GetPose(frontDistance, body.Wheelbase(fallbackWheelbase));
  const float offset = body.AxleCenterOffset();
  pose.Center -= pose.Forward * offset;
  pose.PathCenter = Sample((pose.Front.Distance + pose.Back.Distance) * 0.5 - offset);
  return pose;
}

TrainCarPose TrainPathHistory::GetFollowingPose(const TrainCarPose& leader, float spacing, float wheelbase,
                                                const TrainBodyProfile& leadingBody,
                                                const TrainBodyProfile& followingBody, float maximumAllowance) const {
  // `Rear` counts from the centre and is negative behind it: with -5, a spacing of 11 and a
  // `Front` of 5, the bodies need 1 unit between them.
  const float required = std::max(leadingBody.Rear + spacing - followingBody.Front, kSmallestGap);
  const auto poseAt = [&](double front) { return GetPose(front, wheelbase, followingBody); };
  const auto spareRoom = [&](const TrainCarPose& pose) {
    return EndClearance(leader, pose, leadingBody, followingBody) - required;
  };

  const double nominal = leader.FrontDistance - spacing - leadingBody.FrontAxleOffset(wheelbase) +
                         followingBody.FrontAxleOffset(wheelbase);
  TrainCarPose nominalPose = poseAt(nominal);
  const float spare = spareRoom(nominalPose);
  if (std::abs(spare) <= kGapTolerance) return nominalPose;

  // Too tight a fit is searched up to the allowance farther back. Too wide a one is searched as
  // far ahead, but no nearer than 0.1 to the leader's front axle.
  double back = spare < 0 ? nominal - maximumAllowance : nominal;
  double ahead = spare < 0 ? nominal : std::min(nominal + maximumAllowance, leader.FrontDistance - kNearestFollower);
  if (TrainCarPose farthest = poseAt(back); spareRoom(farthest) < 0) return farthest;
  if (TrainCarPose nearest = poseAt(ahead); spareRoom(nearest) >= 0) return nearest;
  for (int round = 0; round < kClearanceBisections; ++round) {
    const double middle = (back + ahead) * 0.5;
    (spareRoom(poseAt(middle)) < 0 ? ahead : back) = middle;
  }
  // Throughout the halving `back` has room and `ahead` has not, so the answer is the end that is
  // known to be clear.
  return poseAt(back);
}

float TrainPathHistory::EndClearance(const TrainCarPose& leader, const TrainCarPose& follower,
                                     const TrainBodyProfile& a, const TrainBodyProfile& b) {
  const Vec3 leaderRight = directionOf(cross(leader.Up, leader.Forward));
  const Vec3 followerRight = directionOf(cross(follower.Up, follower.Forward));
  const Vec3 gap = (leader.Center + leader.Forward * a.Rear) - (follower.Center + follower.Forward * b.Front);
  // At an angle, the corners of each body swing in toward the other.
  const float behindLeader = dot(gap, leader.Forward) - b.HalfWidth * std::abs(dot(followerRight, leader.Forward));
  const float beforeFollower = dot(gap, follower.Forward) - a.HalfWidth * std::abs(dot(leaderRight, follower.Forward));
  // The tighter of the two views counts. In line nothing is taken off for width, while at an angle
  // of 10 degrees a half width of 1 costs about 0.17. Overlapping ends give a negative result.
  return std::min(behindLeader, beforeFollower);
}

}  // namespace lumbreck
