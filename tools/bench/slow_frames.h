// The slowest frames that a run in the window showed, each with what the game did in it, to find what holds them up.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"

namespace lumbreck {

class SlowFrames {
 public:
  /// Tells of the `count` slowest.
  explicit SlowFrames(int count) : count_(count) {}

  /// Right after each frame has been handed to the window, at `shownAt` seconds; `counted` when it is measured.
  void afterFrame(const Application& application, double shownAt, bool counted);
  /// One line a frame, the slowest first, after a line that names the columns.
  void print(std::FILE* file) const;

 private:
  struct Frame {
    double shownAt = 0;
    /// Since the frame shown before.
    double gapMs = 0;
    FrameTimes times;
    /// The processor time of the game's thread, which waits for the rasteriser besides.
    double threadMs = 0;
    Vec3 camera;
    FrameStats stats;
    int touchesBegun = 0;
    int touchesEnded = 0;
    int objectsMade = 0;
    int objectsGone = 0;
    bool loading = false;
    std::string scene;
    long pageFaults = 0;
    long peakGrowthKb = 0;
    long long heapGrowth = 0;
  };

  int count_;
  std::vector<Frame> frames_;
  double lastShownAt_ = 0;
  double lastThreadMs_ = 0;
  int lastObjects_ = 0;
  long lastPageFaults_ = 0;
  long lastPeakKb_ = 0;
  long long lastHeap_ = 0;
};

}  // namespace lumbreck
