// Tunes a spline for trains for as long as any train can reach it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace lumbreck {

class ControlPoint;
class Spline;

/// One for each spline, shared by all consists. Every `Acquire` is matched by a `Release`.
class TrainSplineSettings {
 public:
  static std::shared_ptr<TrainSplineSettings> Acquire(Spline& spline);
  void Release();

  explicit TrainSplineSettings(Spline& spline);

  bool isFor(Ref<Spline> other) const { return spline == other; }
  /// All control points lie at one height.
  bool IsLevel() const { return level_; }

 private:
  void Prepare();
  void Restore();

  int owners = 0;
  Ref<Spline> spline;
  int cacheDensity;
  std::vector<std::pair<Ref<ControlPoint>, float>> handleDistances;
  bool level_ = false;
};

}  // namespace lumbreck
