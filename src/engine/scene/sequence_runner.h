// Keeps the started sequences and resumes them. Game code reaches it through `Component`.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

/// The places in a frame at which sequences go on.
enum class ResumePoint { Step, Frame, EndOfFrame };

struct SequenceRunner {
  static RunningSequence start(Component& owner, Sequence sequence);
  static void stopAllOf(const Component& owner);
  /// Ends the sequences whose object is no longer active or whose component is being destroyed.
  static void stopOrphans();
  static void resume(ResumePoint point);
};

}  // namespace lumbreck
