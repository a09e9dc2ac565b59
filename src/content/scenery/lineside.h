// The things beside a track that a level works or places itself. Each pose lies at rail-top height and faces the way
// the train runs; the models reach down to the ground and show their fronts to the oncoming train.
#pragma once

#include <string_view>

#include "content/scenery/scenery_plan.h"
#include "engine/core/color.h"

namespace lumbreck {

class SceneObject;

/// How far from the centre line a signal or a board stands. The scenery keeps its own posts further out.
inline constexpr float kLinesideOffset = 2.9f;

/// Each lamp is the lit lens, switched off: activate one to show that aspect.
struct SignalModel {
  SceneObject& root;
  SceneObject& red;
  SceneObject& yellow;
  SceneObject& green;
};
SignalModel addSignal(SceneObject& parent, const Pose& pose);

/// A round board with a red ring.
SceneObject& addSpeedBoard(SceneObject& parent, const Pose& pose, int limit);
/// A square board with a word or two, such as "STOP" or "W".
SceneObject& addNoticeBoard(SceneObject& parent, const Pose& pose, std::string_view text, Color ground, Color ink);

/// The roll of a barrier's arm, about its own z axis, when raised; it is 0 when lowered.
inline constexpr float kBarrierRaisedDegrees = 82;

/// The arm starts raised, and the lit lamps switched off.
struct BarrierModel {
  SceneObject& root;
  SceneObject& arm;
  SceneObject& leftLamp;
  SceneObject& rightLamp;
};
/// Here `pose` is on the road's centre line and faces the way the cars run. The post stands at their right.
BarrierModel addBarrier(SceneObject& parent, const Pose& pose);

}  // namespace lumbreck
