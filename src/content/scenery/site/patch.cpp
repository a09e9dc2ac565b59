/*
 * Handles oriented rectangles with an optional rounding radius on the map, and keeps track of
 * which ground is taken. Claims files each patch under every square cell its bounds touch, so a
 * query compares only patches that share a cell. Adding does not check for overlap; callers ask
 * first if they care.
 */
#include "content/scenery/site/patch.h"

#include <algorithm>

namespace lumbreck {
namespace {

constexpr float kClaimCellSize = 32;

// Half the patch's extent along `axis`, which must have length 1 for the radius to count
// correctly.
float reachAlong(const Patch& patch, Vec2 axis) {
  return std::abs(dot(patch.right(), axis)) * patch.halfSize.x + std::abs(dot(patch.forward, axis)) * patch.halfSize.y +
         patch.radius;
}

/// Calls `test` with the key of each cell that `area` touches, until it says yes.
template <class Test>
bool anyCell(const Rect& area, Test test) {
  const Vec2 low = floor(area.min / kClaimCellSize);
  const Vec2 high = floor(area.max / kClaimCellSize);
  for (auto row = static_cast<std::int64_t>(low.y); row <= static_cast<std::int64_t>(high.y); ++row) {
    for (auto column = static_cast<std::int64_t>(low.x); column <= static_cast<std::int64_t>(high.x); ++column) {
      // Two cells share a key only when their columns are a multiple of 100003 apart. That would
      // merely add patches to compare.
      if (test(row * 100003 + column)) return true;
    }
  }
  return false;
}

}  // namespace

Patch Patch::rectangle(const Pose& pose, Vec2 size) {
  return {.center = onMap(pose.position), .forward = directionOf(onMap(pose.forward())), .halfSize = size * 0.5f};
}

Patch Patch::strip(Vec3 from, Vec3 to, float halfWidth) {
  const Vec2 run = onMap(to - from);
  // Ends that coincide on the map give no direction to normalize.
  if (lengthSquared(run) < 1e-6f) return disc(from, halfWidth);
  // All the width comes from the radius, so both ends are round and reach `halfWidth` beyond
  // `from` and `to`.
  return {onMap(from + to) * 0.5f, normalize(run), {0, length(run) / 2}, halfWidth};
}

bool Patch::overlaps(const Patch& other) const {
  if (halfSize == Vec2()) return other.distanceTo(center) < radius;
  if (other.halfSize == Vec2()) return distanceTo(other.center) < other.radius;
  const Vec2 axes[] = {forward, right(), other.forward, other.right()};
  // Patches are apart if they are apart along any one axis. Near rounded corners this can report
  // an overlap where there is none, but it misses no real one. Patches that just touch don't
  // overlap.
  return std::all_of(std::begin(axes), std::end(axes), [&](Vec2 axis) {
    return std::abs(dot(other.center - center, axis)) < reachAlong(*this, axis) + reachAlong(other, axis);
  });
}

Rect Patch::bounds(float margin) const {
  const Vec2 reach = Vec2(reachAlong(*this, {1, 0}), reachAlong(*this, {0, 1})) + margin;
  return {center - reach, center + reach};
}

std::vector<Vec3> Patch::corners() const {
  return {toWorld(-halfSize), toWorld({-halfSize.x, halfSize.y}), toWorld(halfSize),
          toWorld({halfSize.x, -halfSize.y})};
}

std::vector<Patch> stripsAlong(const std::vector<Vec3>& path, float halfWidth) {
  const std::vector<Vec3> corners = simplified(path, 0.15f);
  std::vector<Patch> strips;
  // A path with fewer than two corners gives no strips. The round ends of neighbouring strips meet
  // at each bend.
  for (std::size_t i = 1; i < corners.size(); ++i)
    strips.push_back(Patch::strip(corners[i - 1], corners[i], halfWidth));
  return strips;
}

void Claims::add(const Patch& patch) {
  anyCell(patch.bounds(), [&](std::int64_t key) {
    // The index the patch is about to get, so it must be stored only after this loop.
    cells_[key].push_back(static_cast<int>(patches_.size()));
    return false;
  });
  patches_.push_back(patch);
}

void Claims::add(const std::vector<Patch>& patches) {
  for (const Patch& patch : patches) add(patch);
}

bool Claims::isFree(const Patch& patch) const {
  // Overlapping patches have a point in common, and so a cell. A patch found in several cells is
  // simply compared again.
  return !anyCell(patch.bounds(), [&](std::int64_t key) {
    const auto cell = cells_.find(key);
    return cell != cells_.end() && std::any_of(cell->second.begin(), cell->second.end(),
                                               [&](int index) { return patch.overlaps(patches_[index]); });
  });
}

}  // namespace lumbreck
