// Fits a group of walkers to the train that has stopped, wherever along the platform that is.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lumbreck {

/// Marks an object on the centre line of a car, level with a pair of passenger doors.
inline constexpr std::string_view kDoorwayTag = "Doorway";

/// Its object lies on the track's centre line, facing along it, and each child holds the walkers of one door. When the
/// group first appears, every child slides to the nearest doorway that is still free; one that finds none stays away.
/// Passengers who have sat down vanish into the car, so that the train does not leave them behind on the track.
class DoorQueues : public Component {
 public:
  /// Doorways farther than this from the object, along the track, are not at the platform.
  float reach = 30;

  void onStart() override;

 private:
  void hideSeated();
};

}  // namespace lumbreck
