/*
 * Turns the lanes of a layout into splines and links them where one track ends on another. Joints
 * are found first, because they decide where knots must lie; then each track gets its spline, and
 * only then are the joints connected, since that needs the control points of both tracks.
 * `knotPlaces_` runs parallel to the control points and lets a place along the alignment be traced
 * back to its point.
 */
#include "content/railway/rail_network.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr float kLongestSegment = 40;
// Places closer than this share one knot, and `pointAt` finds a knot with the same tolerance.
constexpr float kSamePlace = 0.5f;
constexpr float kSlopeProbe = 0.5f;

std::vector<Knot> knotsOf(const Alignment& alignment, const TrackLine& line, const std::vector<float>& places) {
  const auto positionAt = [&](float at) { return alignment.position(at, line.offset(at)); };
  std::vector<Knot> knots;
  for (std::size_t index = 0; index < places.size(); ++index) {
    const float at = places[index];
    const float before = index > 0 ? at - places[index - 1] : 0;
    const float after = index + 1 < places.size() ? places[index + 1] - at : 0;
    // The slope is the movement per metre of alignment, sideways drift and climb included. A third
    // of the way to each neighbour is the handle length with which a cubic Bézier curve keeps that
    // slope: with neighbours 30 m before and 60 m after, the handles are -10 and 20 times the
    // slope. The outer handle of an end knot is zero.
    const Vec3 slope = (positionAt(at + kSlopeProbe) - positionAt(at - kSlopeProbe)) / (2 * kSlopeProbe);
    knots.push_back({positionAt(at), slope * (-before / 3), slope * (after / 3)});
  }
  return knots;
}

Ref<ControlPoint> pointAt(const Spline& spline, const std::vector<float>& places, float at) {
  const auto found = std::ranges::find_if(places, [at](float place) { return std::abs(place - at) < kSamePlace; });
  return found == places.end() ? nullptr : spline.points()[found - places.begin()];
}

}  // namespace

RailNetwork::RailNetwork(SceneObject& parent, const TrackLayout& layout) : layout_(layout) {
  SceneObject& tracks = parent.addChild("Tracks");
  const std::vector<Joint> joints = findJoints();
  for (TrackId id = 0; id < std::ssize(layout.tracks()); ++id) {
    knotPlaces_.push_back(knotPlaces(id, joints));
    const std::vector<Knot> knots = knotsOf(layout.alignment(), layout.track(id), knotPlaces_.back());
    splines_.emplace_back(Spline::ofKnots(tracks.addChild(fmt::format("Line {}", id)), knots));
  }
  for (const Joint& joint : joints) connect(joint);
}

// Where two tracks meet end to end, the joint can turn up twice, once from each of them; `connect`
// lets the second pass.
std::vector<RailNetwork::Joint> RailNetwork::findJoints() const {
  std::vector<Joint> joints;
  for (TrackId id = 0; id < std::ssize(layout_.tracks()); ++id) {
    const std::vector<TrackLine::Key>& keys = layout_.track(id).keys;
    for (const TrackLine::Key& end : {keys.front(), keys.back()}) {
      if (const std::optional<TrackId> other = layout_.trackIn(end.lane, end.at, id)) {
        joints.push_back({id, *other, end.at});
      }
    }
  }
  return joints;
}

// Knots go wherever the track's shape changes or another track joins, and often enough between to follow an arc.
std::vector<float> RailNetwork::knotPlaces(TrackId id, const std::vector<Joint>& joints) const {
  const TrackLine& line = layout_.track(id);
  std::vector<float> needed;
  const auto need = [&](float at) {
    const auto isNear = [at](float place) { return std::abs(place - at) < kSamePlace; };
    if (line.covers(at) && std::ranges::none_of(needed, isNear)) needed.push_back(at);
  };
  // Joints come first because the first place within the tolerance wins. A key or leg start just
  // beside a joint is then dropped, and the knot lies exactly where the other track ends.
  for (const Joint& joint : joints) {
    if (joint.through == id) need(joint.at);
  }
  for (const TrackLine::Key& key : line.keys) need(key.at);
  for (const float at : layout_.alignment().joints()) need(at);
  std::ranges::sort(needed);

  std::vector<float> places{needed.front()};
  for (std::size_t index = 1; index < needed.size(); ++index) {
    // A gap of 100 m gives 3 steps of 33.3 m. The last step lands on the needed place itself, so
    // none of those is lost.
    const int steps = static_cast<int>(std::ceil((needed[index] - needed[index - 1]) / kLongestSegment));
    for (int step = 1; step <= steps; ++step) {
      places.push_back(lerp(needed[index - 1], needed[index], static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  return places;
}

void RailNetwork::connect(const Joint& joint) const {
  const Ref<ControlPoint> end = pointAt(spline(joint.ending), knotPlaces_[joint.ending], joint.at);
  const Ref<ControlPoint> through = pointAt(spline(joint.through), knotPlaces_[joint.through], joint.at);
  // The first test matters: without it, two points that have no connection yet would compare equal
  // and never be joined.
  if (end->connection() && end->connection() == through->connection()) return;
  SplineConnection::join({through, end});
  const Spline& other = spline(joint.through);
  // An end of the other spline means that the tracks merely continue each other, so there is
  // nothing to switch.
  if (other.endsAt(*through, Direction::Forward) || other.endsAt(*through, Direction::Backward)) return;
  through->object().setName("Junction");
  // Another track that joins at the same point finds the switch already there and shares it.
  through->object().getOrAdd<JunctionSwitch>();
}

Spline& RailNetwork::spline(TrackId id) const { return *splines_.at(id); }

float RailNetwork::distanceOn(TrackId id, float at) const {
  // Metres along the spline differ from metres along the alignment on curves and crossovers, so
  // the way leads through the point in space.
  return spline(id).nearestDistance(layout_.pose(id, at).position);
}

Ref<JunctionSwitch> RailNetwork::switchAt(TrackId id, float at) const {
  const Ref<ControlPoint> point = pointAt(spline(id), knotPlaces_.at(id), at);
  return point ? point->object().get<JunctionSwitch>() : nullptr;
}

Spline& addTrackSpline(SceneObject& parent, std::string name, std::span<const Vec3> points, bool closed) {
  return Spline::through(parent.addChild(std::move(name)), points, closed);
}

}  // namespace lumbreck
