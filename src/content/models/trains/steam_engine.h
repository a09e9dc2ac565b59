// The moving parts of the steam engine.
#pragma once

namespace lumbreck {

class RunningGear;
struct TrainLook;

/// Adds the driving wheels, the rods and the chimney's smoke to the car that `gear` is on.
void addSteamMotion(RunningGear& gear, const TrainLook& look);

}  // namespace lumbreck
