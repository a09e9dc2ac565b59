// The lesson that other features can ask for.
#pragma once

namespace lumbreck {

class SceneObject;
class StopSignal;
struct LevelContext;

/// Teaches braking for the signal of the hazard at `hazardAt`, and setting off once a train has touched `passed`.
void addWaitingLesson(const LevelContext& level, float hazardAt, const StopSignal& signal, SceneObject& passed);
/// Hands that pull the throttle down ahead of that signal, and push it up when the other train reaches `passed`.
void addThrottleHints(const LevelContext& level, float hazardAt, SceneObject& passed);

}  // namespace lumbreck
