// An animator that is told by name which clip to play: for animals and props with no need of parameters.
#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animator.h"

namespace lumbreck {

/// Its graph needs only states, and the first plays by itself. Unknown clips are ignored.
class ClipPlayer : public Animator {
 public:
  using Animator::Animator;

  bool isPlaying(std::string_view clip) const { return isIn(clip); }
  /// Fades over to `clip` unless it is playing already, so it may be called every frame.
  void keepPlaying(std::string_view clip, float fadeSeconds = 0.2f) {
    if (!isPlaying(clip)) crossFade(clip, fadeSeconds);
  }
  void setClipSpeed(std::string_view clip, float factor) {
    if (StateSettings* settings = settingsOf(clip)) settings->speed = factor;
  }
  void setClipLoops(std::string_view clip, bool loops) {
    if (StateSettings* settings = settingsOf(clip)) settings->loops = loops;
  }
  /// Holds the pose until another clip is played.
  void stop() { leaveAllStates(); }
};

}  // namespace lumbreck
