// Work that leaves the main thread, and the dispatcher that brings results back to it.
#pragma once

#include <functional>

namespace lumbreck {

struct Dispatcher {
  /// Runs `step` on the main thread at the start of the next frame. Safe on any thread.
  static void post(std::function<void()> step);

  /// The engine's side: runs, or drops, what has been posted so far.
  static void runPosted();
  static void dropPosted();
};

/// For generating content. The work must not touch scene objects, `Ref`s, resources or any other state of the run.
struct Jobs {
  /// How many cores this process may run on.
  static int cores();
  /// Calls `work(0)` … `work(count − 1)` across the cores and waits for them; rethrows the first exception.
  static void parallelFor(int count, const std::function<void(int)>& work);
  /// Runs `work` on another thread, then posts `then`. An exception from `work` is a fault, and `then` still runs.
  static void inBackground(std::function<void()> work, std::function<void()> then = {});
  /// Waits for all background work. A simulated clock does this between frames, so that runs repeat exactly.
  static void finishAll();
};

}  // namespace lumbreck
