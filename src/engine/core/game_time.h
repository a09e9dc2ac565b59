// The game's two clocks. Both advance only when the engine runs a frame, never with the wall clock.
#pragma once

#include <cstdint>

namespace lumbreck {

struct Time {
  static constexpr float kDefaultStep = 0.02f;
  /// A longer frame counts as this much game time, so that a hitch is not followed by a flood of physics steps.
  static constexpr float kLongestFrame = 1 / 3.f;

  /// Game seconds since the run began. They follow the time scale and never reset.
  static double now();
  /// Game seconds of this frame; inside a physics step, the step's length.
  static float delta();
  /// Real seconds since the run began, and of this frame.
  static double realNow();
  static float realDelta();
  static std::int64_t frame();

  /// Game seconds a real second. A change counts from the next frame; negative values count as 0.
  static float scale();
  static void setScale(float scale);

  /// Game seconds of one physics step.
  static float step();
  static void setStep(float seconds);
  /// How far game time has run past the last physics step, in steps (0..1).
  static float stepFraction();
};

/// The engine's side of `Time`.
struct FrameClock {
  static void beginFrame(float realSeconds);
  /// Enters the next physics step that is due; false when there is none left in this frame.
  static bool nextStep();
};

}  // namespace lumbreck
