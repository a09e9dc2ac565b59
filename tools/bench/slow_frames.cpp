/*
 * Records what each counted frame cost and, at the end, prints the ones with the longest gaps. The
 * system and the scene give running totals, so afterFrame stores the difference from the totals
 * that the call before left in the members, and it has to be called after each shown frame for a
 * gap to span just one. print then ranks the stored frames and sets each beside the median of its
 * neighbours. A count of zero turns both off.
 */
#include "slow_frames.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <numeric>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/levels/sceneloader.h"

namespace lumbreck {
namespace {

constexpr double kMsPerSecond = 1000;
constexpr double kKbPerMb = 1024;
/// The frames on either side whose median tells what a frame usually took there.
constexpr std::size_t kAround = 15;

double ms(double seconds) { return seconds * kMsPerSecond; }

}  // namespace

void SlowFrames::afterFrame(const Application& application, double shownAt, bool counted) {
  if (count_ == 0) return;
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Bytes, whereas ru_maxrss counts kilobytes; hence print divides this by 1024 twice and the
  // other once.
  const auto heap = static_cast<long long>(::mallinfo2().uordblks);
  const int objects = Scenes::objectCount();
  timespec thread{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
  // The clock belongs to the calling thread, so differences hold only if each call comes from the
  // same one. 2 s and 500000000 ns make 2500 ms.
  const double threadMs =
      static_cast<double>(thread.tv_sec) * kMsPerSecond + static_cast<double>(thread.tv_nsec) * 1e-6;
  const Ref<Camera> camera = Camera::main();
  // On the very first call the members are still zero, so its differences are whole totals. The
  // object counts are the two sides of one net change: going from 100 to 97 gives 0 made and 3
  // gone, and a frame that makes 5 and destroys 5 shows 0 for both.
  Frame frame{.shownAt = shownAt,
              .gapMs = ms(shownAt - lastShownAt_),
              .times = application.frameTimes(),
              .threadMs = threadMs - lastThreadMs_,
              .camera = camera ? camera->object().position() : Vec3(),
              .stats = application.frameStats(),
              .objectsMade = std::max(0, objects - lastObjects_),
              .objectsGone = std::max(0, lastObjects_ - objects),
              .loading = Sceneloader::IsLoading(),
              .scene = Scenes::active().name(),
              .pageFaults = usage.ru_minflt + usage.ru_majflt - lastPageFaults_,
              .peakGrowthKb = usage.ru_maxrss - lastPeakKb_,
              .heapGrowth = heap - lastHeap_};
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) ++frame.touchesBegun;
    if (touch.isOver()) ++frame.touchesEnded;
  }
  // Brought up to date for uncounted frames too, so that the first counted one is measured from
  // the frame just before it.
  lastShownAt_ = shownAt;
  lastThreadMs_ = threadMs;
  lastObjects_ = objects;
  lastPageFaults_ = usage.ru_minflt + usage.ru_majflt;
  lastPeakKb_ = usage.ru_maxrss;
  lastHeap_ = heap;
  // Quick frames are kept as well, since print needs them as neighbours.
  if (counted) frames_.push_back(std::move(frame));
}

void SlowFrames::print(std::FILE* file) const {
  if (count_ == 0) return;
  fmt::print(file,
             "slow frame: at_s gap_ms around_ms | paced sim prepared drawn waited thread_cpu (ms) | triangles draws | "
             "textures texels_k "
             "meshes vertices_k uploads_ms shaders compile_ms chunk_wait_ms | touches_begun ended | objects_made gone "
             "| page_faults peak_growth_mb "
             "heap_growth_mb | scene camera\n");
  std::vector<std::size_t> slowest(frames_.size());
  // Sorts positions, not frames, because a frame's position is what leads to its neighbours. Equal
  // gaps stay in the order shown.
  std::iota(slowest.begin(), slowest.end(), 0);
  const auto gapOf = [this](std::size_t index) { return frames_[index].gapMs; };
  std::ranges::stable_sort(slowest, std::greater<>(), gapOf);
  slowest.resize(std::min(slowest.size(), static_cast<std::size_t>(count_)));
  for (const std::size_t index : slowest) {
    const Frame& frame = frames_[index];
    // What the frames about it took, to tell a frame held up from a view that is dear to draw.
    std::vector<double> around;
    // The comparison keeps the unsigned subtraction from wrapping near the start: index 4 looks at
    // 0 to 19, index 20 at 5 to 35. The frame itself is left out so that its own gap does not
    // shift the median.
    for (std::size_t other = index > kAround ? index - kAround : 0;
         other < std::min(frames_.size(), index + kAround + 1); ++other) {
      if (other != index) around.push_back(frames_[other].gapMs);
    }
    // Puts only the middle element in place, which is all that is read: the sixteenth smallest of
    // 30. With a single frame there are no neighbours, and 0 is printed.
    std::ranges::nth_element(around, around.begin() + static_cast<long>(around.size() / 2));
    const FrameTimes& times = frame.times;
    const FrameStats& stats = frame.stats;
    fmt::print(file,
               "slow frame: {:.2f} {:.1f} {:.1f} | {:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f} | {} {} | {} {} {} {} "
               "{:.1f} {} {:.1f} {:.1f} | {} {} | {} {} | "
               "{} {:.1f} {:.1f} | {}{} {:.0f} {:.0f} {:.0f}\n",
               frame.shownAt, frame.gapMs, around.empty() ? 0 : around[around.size() / 2], ms(times.paced),
               ms(times.simulated), ms(times.prepared), ms(times.drawn), ms(times.waitedForSurface), frame.threadMs,
               stats.triangles, stats.drawCalls, stats.texturesUploaded, stats.texelsUploaded / 1000,
               stats.meshesUploaded, stats.verticesUploaded / 1000, stats.uploadMs, stats.shadersCompiled,
               stats.compileMs, stats.rasteriserWaitMs, frame.touchesBegun, frame.touchesEnded, frame.objectsMade,
               frame.objectsGone, frame.pageFaults, static_cast<double>(frame.peakGrowthKb) / kKbPerMb,
               static_cast<double>(frame.heapGrowth) / kKbPerMb / kKbPerMb, frame.scene,
               frame.loading ? " (loading)" : "", frame.camera.x, frame.camera.y, frame.camera.z);
  }
}

}  // namespace lumbreck
