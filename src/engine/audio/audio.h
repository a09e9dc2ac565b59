// The listener, and the switches that reach every sound at once.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace lumbreck {

class AudioDevice;

/// The ears: put one on every camera that shows the world. The one enabled last hears; while none is, placed sounds are
/// heard from where the last one was.
class AudioListener final : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

/// All of this lasts across scenes, until the run ends.
struct Audio {
  /// Scales every source that does not ignore it; 0..1.
  static float listenerVolume();
  static void setListenerVolume(float volume);
  /// Holds every source that does not ignore it at the point it has reached.
  static bool isListenerPaused();
  static void setListenerPaused(bool paused);

  /// Asked once a frame. While it answers false nothing is heard, whatever a source ignores, and playback runs on.
  static void setGate(std::function<bool()> isOpen);

  /// Where this run's sound goes; null, as at the start, is nowhere. Set it before anything plays.
  static void setDevice(std::shared_ptr<AudioDevice> device);
  static AudioDevice* device();

  /// The engine's side: moves every source on at the end of a frame.
  static void advance(float realSeconds);
  /// The engine's side: an application in the background is silent.
  static void setInBackground(bool inBackground);
};

}  // namespace lumbreck
