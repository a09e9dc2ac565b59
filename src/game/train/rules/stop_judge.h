// Something that takes a stop over from the trigger rules and rates how precise it was.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {

class TrainCollisionScript;

/// Under a judge the train is not slowed for the driver, and must come to a true standstill.
class StopJudge : public Component {
 public:
  /// The judge on the trigger's own object, or else one that `watches` it, or empty.
  static Ref<StopJudge> ForCollider(const Collider& trigger);
  /// The judge that was enabled last.
  static Ref<StopJudge> Instance();

  virtual bool watches(const SceneObject& stopPoint) const = 0;
  /// Whether its stop is the final station's.
  virtual bool CompletesPassengerMission() const = 0;
  /// It has not rated a stop yet.
  virtual bool IsLive() const = 0;
  /// Rates the standing train; true when that gave a rating. At the final station it raises the rules' flags itself.
  virtual bool TryHandleStop(TrainCollisionScript& rules) = 0;

  void onEnable() override;
  void onDisable() override;

 protected:
  /// In the order they were enabled.
  static const std::vector<Ref<StopJudge>>& running();
};

}  // namespace lumbreck
