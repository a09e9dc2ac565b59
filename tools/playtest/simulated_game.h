// The real game with its real content on a simulated clock, drawn only when a picture is asked for; or, to see what a
// player sees, in a window on the wall clock.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "app/clock.h"
#include "engine/core/maths.h"

namespace lumbreck {

class CommandLine;

/// Something that a script, a bot or a test set out to do could not be done.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SimulationOptions {
  static constexpr int kStoredTrain = -1;

  /// Empty for a fresh temporary one.
  std::string dataFolder;
  int width = 1280;
  int height = 720;
  int framesPerSecond = 60;
  int seed = 1;
  int memoryMb = 8192;
  bool offline = false;
  int train = kStoredTrain;
  AudioDeviceKind audio = AudioDeviceKind::None;

  void addTo(CommandLine& commandLine);
};

/// Where the game is shown, and by what clock it runs.
enum class Presentation {
  /// Offscreen, each frame one even step of a simulated clock, so that a run repeats exactly.
  Simulated,
  /// In a window on the display, with sound, every frame drawn and shown and paced by the wall clock, as the game
  /// itself runs. Background work is not waited for.
  Window,
};

/// All times are real seconds of the game's clock, which also pass while the game is paused.
class SimulatedGame {
 public:
  explicit SimulatedGame(const SimulationOptions& options = {}, Presentation presentation = Presentation::Simulated);
  ~SimulatedGame();

  /// Starts at the splash, as the game does.
  void boot();
  /// Asks the scene loader for that level and waits until it is idle. Throws if the load fails.
  void load(int levelId);
  /// Waits until the scene loader is idle.
  void finishLoading();

  void runFrame();
  void wait(float seconds);
  /// Whether `condition` came to hold in that time. It is tested before every frame.
  bool waitUntil(const std::function<bool()>& condition, float longestSeconds);
  double elapsedSeconds() const;
  /// How long a frame is meant to last.
  float frameSeconds() const { return simulatedClock_.frameSeconds(); }

  void saveScreenshot(const std::string& path);
  Application& application() { return application_; }

  /// Called after every frame, whoever runs it: for measuring and for pictures.
  std::function<void()> afterFrame;
  /// Running a frame after this moment throws, which ends a bot that has lost its way.
  double deadlineSeconds = kInfinity;

 private:
  Presentation presentation_;
  SimulatedClock simulatedClock_;
  WallClock wallClock_;
  double startSeconds_ = wallSeconds();
  std::unique_ptr<Surface> surface_;
  Application application_;
  long frames_ = 0;
};

}  // namespace lumbreck
