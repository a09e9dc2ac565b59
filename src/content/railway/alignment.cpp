/*
 * Lays legs end to end and answers where the line is, which way it faces and which place on it is
 * nearest to a point. The constructor stores the start and heading of each leg, so a query needs
 * only the one leg that `legAt` finds. `position` builds on `heading`, and `project` searches over
 * both.
 */
#include "content/railway/alignment.h"

#include <algorithm>

namespace lumbreck {
namespace {

constexpr float kProjectionStride = 25;
constexpr int kProjectionRefinements = 4;

Vec3 aheadAt(float heading) { return {sinDegrees(heading), 0, cosDegrees(heading)}; }
Vec3 rightAt(float heading) { return aheadAt(heading + 90); }

}  // namespace

Alignment::Alignment(const std::vector<Leg>& legs) {
  for (const Leg& leg : legs) {
    // Only the `Leg` part of the open last entry is overwritten; its start and heading, set in the
    // previous round, stay. The queries below then read this filled leg to place the next open
    // entry.
    static_cast<Leg&>(legs_.back()) = leg;
    length_ += leg.length;
    legs_.push_back({{}, length_, position(length_), heading(length_)});
  }
}

const Alignment::PlacedLeg& Alignment::legAt(float at) const {
  const auto after = std::ranges::upper_bound(legs_, at, {}, &PlacedLeg::from);
  return after == legs_.begin() ? legs_.front() : *(after - 1);
}

float Alignment::heading(float at) const {
  const PlacedLeg& leg = legAt(at);
  return leg.heading + leg.turnDegrees * fractionBetween(0, leg.length, at - leg.from);
}

Vec3 Alignment::position(float at, float offset) const {
  const PlacedLeg& leg = legAt(at);
  const float along = at - leg.from;
  const float facing = heading(at);
  Vec3 centre = leg.start + kUp * (leg.rise * smoothStep(0, leg.length, along));
  if (leg.turnDegrees == 0 || along < 0) {
    centre += aheadAt(leg.heading) * along;
  } else {
    const float radius = leg.length / toRadians(leg.turnDegrees);
    // A left turn makes the radius negative, and the same formula holds. For a right turn of 90
    // degrees from heading 0 the difference is (1, 0, 1), so the line ends one radius ahead and
    // one to the right.
    centre += (rightAt(leg.heading) - rightAt(facing)) * radius;
  }
  return centre + rightAt(facing) * offset;
}

Pose Alignment::pose(float at, float offset) const { return {position(at, offset), euler(0, heading(at), 0)}; }

float Alignment::project(Vec3 point) const {
  const auto missBy = [&](float at) { return lengthSquared(flattened(point - position(at))); };
  float nearest = 0;
  for (int stride = 1; static_cast<float>(stride) * kProjectionStride <= length_; ++stride) {
    const float at = static_cast<float>(stride) * kProjectionStride;
    if (missBy(at) < missBy(nearest)) nearest = at;
  }
  // Each round steps along the tangent by what is still missing, which is exact at once on a
  // straight. The result is not clamped and may lie beyond either end.
  for (int round = 0; round < kProjectionRefinements; ++round) {
    nearest += dot(point - position(nearest), aheadAt(heading(nearest)));
  }
  return nearest;
}

bool Alignment::isStraightAndLevel(float from, float to) const {
  return std::ranges::none_of(legs_, [&](const PlacedLeg& leg) {
    return leg.from < to && leg.from + leg.length > from && (leg.turnDegrees != 0 || leg.rise != 0);
  });
}

std::vector<float> Alignment::joints() const {
  std::vector<float> places;
  places.reserve(legs_.size());
  for (const PlacedLeg& leg : legs_) places.push_back(leg.from);
  return places;
}

}  // namespace lumbreck
