// The lesson that other features can ask for.
#pragma once

namespace lumbreck {

class SceneObject;
class StopSignal;
struct LevelContext;

/// Teaches braking for the signal of the hazard at `hazardAt`, and setting off once a train has touched `passed`.
void addWaitingLesson(const LevelContext& level, float hazardAt, const StopSignal& signal, SceneObject& passed);

}  // namespace lumbreck
