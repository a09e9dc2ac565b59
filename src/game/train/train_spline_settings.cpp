/*
 * Lends a spline the handle distances and sample density that trains need, and returns the old
 * ones afterwards. The first Acquire for a spline saves its values and overrides them, later ones
 * only raise the owner count, and the Release that brings the count to zero restores the spline
 * and drops the shared entry.
 */
#include "game/train/train_spline_settings.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr float kLevelTolerance = 0.01f;
/// With handles a third of the way to each neighbour, the parameter runs evenly along straight track.
constexpr float kUniformHandleDistance = 1 / 3.f;
constexpr int kTrackSampleDensity = 100;

PerRun<std::vector<std::shared_ptr<TrainSplineSettings>>> shared;

// Heights are compared with the first point only, so points at 0.008 and -0.008 around it pass
// although they lie 0.016 apart. Fewer than two points do not count as level.
bool isLevel(const std::vector<Ref<ControlPoint>>& points) {
  return points.size() > 1 && std::ranges::all_of(points, [&](const Ref<ControlPoint>& point) {
           return std::abs(point->position().y - points.front()->position().y) <= kLevelTolerance;
         });
}

// End points, connected points and points with manual handles keep the handles they have.
bool wantsUniformHandles(const Spline& spline, const ControlPoint& point) {
  const bool interior = !spline.endsAt(point, Direction::Forward) && !spline.endsAt(point, Direction::Backward);
  return interior && spline.interpolation() == Interpolation::Bezier && point.hasAutoHandles() &&
         point.autoHandleDistance() > 0 && !point.connection();
}

}  // namespace

TrainSplineSettings::TrainSplineSettings(Spline& spline) : spline(spline), cacheDensity(spline.sampleDensity()) {}

std::shared_ptr<TrainSplineSettings> TrainSplineSettings::Acquire(Spline& spline) {
  auto found = std::ranges::find_if(*shared, [&](const auto& settings) { return settings->isFor(spline); });
  if (found == shared->end()) {
    // Prepare runs only for a new entry: a second run would save the overridden handle distances
    // as if they were the originals.
    found = shared->insert(found, std::make_shared<TrainSplineSettings>(spline));
    (*found)->Prepare();
  }
  ++(*found)->owners;
  return *found;
}

void TrainSplineSettings::Release() {
  if (--owners > 0) return;
  Restore();
  // This drops the list's own reference, so the object lives on only while a caller still holds
  // one.
  std::erase_if(*shared, [this](const auto& settings) { return settings.get() == this; });
}

void TrainSplineSettings::Prepare() {
  spline->refresh();
  level_ = isLevel(spline->points());
  for (const Ref<ControlPoint>& point : spline->points()) {
    if (wantsUniformHandles(*spline, *point)) handleDistances.emplace_back(point, point->autoHandleDistance());
  }
  for (const auto& [point, distance] : handleDistances) point->setAutoHandleDistance(kUniformHandleDistance);
  spline->setSampleDensity(kTrackSampleDensity);
  spline->refresh();
}

void TrainSplineSettings::Restore() {
  // The spline or single points may be gone by now, and what is gone needs no restoring.
  if (!spline) return;
  for (const auto& [point, distance] : handleDistances) {
    if (point) point->setAutoHandleDistance(distance);
  }
  spline->setSampleDensity(cacheDensity);
}

}  // namespace lumbreck
