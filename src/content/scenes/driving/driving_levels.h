// The driving levels of all six modes, and the mode scene that they share.
#pragma once

#include <string>

namespace lumbreck {

void registerDrivingLevels();
/// The path of that level's file, whether or not there is one; empty for an id that is no driving level.
std::string drivingLevelPath(int id);

}  // namespace lumbreck
