// One run of the whole game. The window, the tools and the tests differ only in the clock, surface and device they
// give.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"

namespace lumbreck {

class Clock;
class Scene;
class Surface;

struct RunOptions {
  /// Empty for a temporary one.
  std::string dataFolder;
  std::uint64_t seed = 1;
  DeviceProfile device;
  Display display;
  AudioDeviceKind audio = AudioDeviceKind::None;
};

/// Where the game's thread spent the last frame, in seconds on the wall clock.
struct FrameTimes {
  /// Waiting until the frame was due.
  double paced = 0;
  double simulated = 0;
  /// Uploading and compiling ahead of new content, behind its loading screen.
  double prepared = 0;
  /// Working out the frame and handing it to the GPU, waits for the surface left out.
  double drawn = 0;
  /// Waiting until the surface had shown the picture before.
  double waitedForSurface = 0;
};

class Application {
 public:
  /// Reads the settings and the saved data and installs the content; no scene is loaded yet. The clock and the surface
  /// must outlive it.
  Application(const RunOptions& options, Clock& clock, Surface& surface);
  ~Application();

  /// Asks for the first scene.
  void boot();
  /// Simulates and draws until the player quits.
  void runUntilQuit();
  /// One turn of that: simulates a frame and, unless the game is in the background, draws and shows it.
  void runFrame();

  /// Simulates one frame. In the background only time passes.
  void step();
  /// Draws the state as it is now.
  void draw();
  Bitmap screenshot();
  /// Of the picture drawn last.
  FrameStats frameStats() const { return graphics_ ? graphics_->stats() : FrameStats{}; }
  const FrameTimes& frameTimes() const { return frameTimes_; }

  bool isInBackground() const { return inBackground_; }
  void setInBackground(bool inBackground);

 private:
  void followSurface();
  void prepareNewContent();

  Clock& clock_;
  Surface& surface_;
  /// Made with the first picture; declared before the engine so that it outlives the run's assets.
  std::unique_ptr<Graphics> graphics_;
  Engine engine_;
  Overlay overlay_;
  FrameTimes frameTimes_;
  Ref<Scene> lastScene_;
  float unsimulatedSeconds_ = 0;
  bool inBackground_ = false;
  bool hasNewContent_ = false;
  bool hadFocus_ = false;
};

}  // namespace lumbreck
