#include <malloc.h>

#include "engine/scene/scenes.h"
#include "play/play_test.h"
#include "playtest/menu_route.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace lumbreck {
namespace {

constexpr int kLoads = 100;
constexpr double kMegabyte = 1 << 20;

/// The software rasteriser keeps its buffers and textures on the heap too.
double heapMegabytes() {
#if __has_feature(address_sanitizer)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
#endif
}

class LevelLoadsTest : public PlayTest {
 protected:
  struct Remains {
    int objects = 0;
    double megabytes = 0;
  };

  /// Begins a level of every mode, and ends in the menu.
  Remains tour(bool draws) {
    for (const Mode& mode : modes()) {
      enterLevelOf(player(), mode, mode.levels.first);
      playForAWhile(player(), 2);
      if (draws) game().application().draw();
    }
    game().load(kMenuId);
    player().wait(5);
    // The renderer takes a few frames to notice what the game has dropped.
    for (int frame = 0; draws && frame < 3; ++frame) game().application().draw();
    logLines = {};
    return {static_cast<int>(Scenes::objectCount()), heapMegabytes()};
  }

  void expectNoGrowth(bool draws, double slackMegabytes) {
    options.width = 320;
    options.height = 180;
    restart();
    bootToMenu();
    menu_route::unlockEverything();

    // The first two fill the caches.
    tour(draws);
    const Remains settled = tour(draws);
    Remains last;
    const int loadsInTour = static_cast<int>(modes().size()) + 1;
    for (int loads = 2 * loadsInTour; loads < kLoads; loads += loadsInTour) last = tour(draws);
    EXPECT_EQ(last.objects, settled.objects);
    EXPECT_LT(last.megabytes, settled.megabytes + slackMegabytes);
  }
};

TEST_F(LevelLoadsTest, AHundredLoadsLeaveNoObjectsBehindAndMemoryStopsGrowing) { expectNoGrowth(false, 1); }

// With drawing, the rasteriser's share of the heap goes up and down by up to 10 MB from one tour to the next.
TEST_F(LevelLoadsTest, DrawingThemKeepsNoLevelsMeshesOrPictures) { expectNoGrowth(true, 12); }

}  // namespace
}  // namespace lumbreck
