// A racing train without a follower: it sets its cars' speed itself, and only holds, cruises or stops.
#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace lumbreck {

class SplineController;

class AiRaceTrain : public Component {
 public:
  enum State { kHold, kCruise, kStop };

  /// Shared by all such trains; each puts it back to `kHold` when it starts.
  static inline PerRun<int> counter;

  /// `Speed` up to 18, 18 for one up to 20, and `TrainSlowSpeed` for one that is out of all range.
  float cruisingSpeed() const;

  void onStart() override;

  std::vector<Ref<SplineController>> splineController;
  float Speed = 0;
  float TrainSlowSpeed = 0;

 private:
  void checkState();
  void setCarSpeeds(float speed) const;
};

}  // namespace lumbreck
