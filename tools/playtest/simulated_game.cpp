/*
 * Builds the application for a simulated run or a window, and moves it on frame by frame. Booting,
 * loading and waiting all go through `waitUntil`, which calls `runFrame` until a condition holds
 * or time is up. `runFrame` is the one place that counts frames, enforces the deadline, chooses
 * how the application advances and calls `afterFrame`. Limits are measured by `elapsedSeconds`, so
 * in a simulated run they depend on frames and not on the speed of the machine.
 */
#include "playtest/simulated_game.h"

#include <fmt/core.h>

#include "app/command_line.h"
#include "engine/platform/surface.h"
#include "engine/storage/prefs.h"
#include "game/levels/sceneloader.h"

namespace lumbreck {
namespace {

constexpr float kLongestLoadSeconds = 60;
constexpr int kLastTrain = 5;
constexpr int kLargest = std::numeric_limits<int>::max();

RunOptions runOptionsOf(const SimulationOptions& options, Presentation presentation) {
  // A window gets the default audio device whatever `options.audio` says.
  return {.dataFolder = options.dataFolder,
          .seed = static_cast<std::uint64_t>(options.seed),
          .device = {.memoryMb = options.memoryMb, .online = !options.offline},
          .display = displayOfSize(options.width, options.height),
          .audio = presentation == Presentation::Window ? AudioDeviceKind::Default : options.audio};
}

std::unique_ptr<Surface> surfaceFor(const SimulationOptions& options, Presentation presentation) {
  if (presentation == Presentation::Simulated) return makeOffscreenSurface();
  return openWindow({.title = "Lumbreck", .width = options.width, .height = options.height});
}

}  // namespace

void SimulationOptions::addTo(CommandLine& commandLine) {
  commandLine.path("--data-dir", dataFolder, "The folder for saved data (default: a fresh temporary one)");
  commandLine.size(width, height);
  commandLine.number("--fps", framesPerSecond, 1, 1000, "Frames a simulated second (default 60)");
  commandLine.number("--seed", seed, 0, kLargest, "The seed of all random numbers (default 1)");
  commandLine.number("--memory", memoryMb, 1, kLargest, "The device's memory in MB (default 8192)");
  commandLine.flag("--offline", offline, "The device reports no connection");
  commandLine.number("--train", train, 0, kLastTrain, "The train to drive, 0 to 5");
}

// The application holds on to a clock and the surface, so the header must declare those members
// before it: they are then built first and destroyed last.
SimulatedGame::SimulatedGame(const SimulationOptions& options, Presentation presentation)
    : presentation_(presentation),
      simulatedClock_(options.framesPerSecond),
      surface_(surfaceFor(options, presentation)),
      application_(runOptionsOf(options, presentation),
                   presentation == Presentation::Window ? static_cast<Clock&>(wallClock_) : simulatedClock_,
                   *surface_) {
  // The default, -1, writes nothing and so leaves the stored choice alone.
  if (options.train != SimulationOptions::kStoredTrain) Prefs::setInt("SelectTrain", options.train);
}

SimulatedGame::~SimulatedGame() = default;

void SimulatedGame::boot() {
  // Held to watch for its end: the boot counts as done once this reference tests empty.
  const Ref<Scene> before = Scenes::active();
  application_.boot();
  if (!waitUntil([&before] { return !before; }, kLongestLoadSeconds)) throw PlayError("the first scene did not load");
}

void SimulatedGame::load(int levelId) {
  // Shared with the callback, which may still be held by the loader after a timeout has thrown out
  // of this method.
  const auto succeeded = std::make_shared<bool>(false);
  Sceneloader::LoadScene(levelId, {}, [succeeded] { *succeeded = true; });
  finishLoading();
  if (!*succeeded) throw PlayError(fmt::format("level {} did not load", levelId));
}

void SimulatedGame::finishLoading() {
  // Twice over: a host scene asks for its level only once it has started.
  for (int pass = 0; pass < 2; ++pass) {
    if (!waitUntil([] { return !Sceneloader::IsLoading(); }, kLongestLoadSeconds)) {
      throw PlayError("the scene loader did not finish");
    }
    // Gives a scene that has just loaded a frame in which to start and ask for its level; the
    // second pass waits for that load.
    runFrame();
  }
}

void SimulatedGame::runFrame() {
  if (elapsedSeconds() > deadlineSeconds) throw PlayError("out of time");
  // Counted even after a quit, so that simulated time goes on and waits still come to an end.
  ++frames_;
  if (Device::isQuitting()) return;
  if (presentation_ == Presentation::Window) {
    application_.runFrame();
  } else {
    application_.step();
  }
  if (afterFrame) afterFrame();
}

double SimulatedGame::elapsedSeconds() const {
  if (presentation_ == Presentation::Window) return wallSeconds() - startSeconds_;
  // Multiplied rather than summed, so rounding errors do not pile up: 90 frames at 60 a second are
  // 1.5 s.
  return static_cast<double>(frames_) * simulatedClock_.frameSeconds();
}

void SimulatedGame::wait(float seconds) {
  waitUntil([] { return false; }, seconds);
}

bool SimulatedGame::waitUntil(const std::function<bool()>& condition, float longestSeconds) {
  // Half a frame of slack keeps rounding from adding a frame. For 0.1 s at 60 frames a second the
  // end is about 0.092 s: five frames fall short of it, the sixth passes it, and exactly six are
  // run.
  const double end = elapsedSeconds() + longestSeconds - frameSeconds() / 2;
  while (!condition()) {
    if (elapsedSeconds() >= end) return false;
    runFrame();
  }
  return true;
}

void SimulatedGame::saveScreenshot(const std::string& path) {
  if (!application_.screenshot().savePng(path)) throw PlayError("cannot write " + path);
}

}  // namespace lumbreck
