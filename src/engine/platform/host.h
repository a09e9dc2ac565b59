// The real computer under the game, for the program that plays in a window. Simulated runs never ask.
#pragma once

#include "engine/platform/device.h"

namespace lumbreck {

DeviceProfile describeHost();
/// Whether any network interface but the loopback is up.
bool isHostOnline();
/// Stops the C library from handing freed memory back to the system, which doubles frame times at random, and from
/// keeping a heap for each thread.
void keepHeapWarm();
/// Hands back what that has kept: for after a load, when much has been freed for good.
void releaseFreeMemory();

}  // namespace lumbreck
