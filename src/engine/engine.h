// One run of the engine: the frame loop's order, with no window, device or wall clock of its own.
#pragma once

#include <cstdint>

namespace lumbreck {

/// At most one exists at a time. Making one resets all `PerRun` state; destroying it destroys every scene.
class Engine {
 public:
  explicit Engine(std::uint64_t seed = 1);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Simulates one frame that lasts `realSeconds`. Drawing it is a separate step that may be left out.
  void runFrame(float realSeconds);

  /// Tells the components that the application has left or regained the screen.
  void setInBackground(bool inBackground);
  /// Tells the components that the application is about to end.
  void announceQuit();

 private:
  void runPhysicsSteps();

  bool inBackground_ = false;
};

}  // namespace lumbreck
