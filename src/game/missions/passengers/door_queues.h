// Fits a group of walkers to the train that has stopped, wherever along the platform that is.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {

class BoardingWalker;

/// Marks an object on the centre line of a car, level with a pair of passenger doors.
inline constexpr std::string_view kDoorwayTag = "Doorway";
/// Marks a free seat of a car: on the floor, where a seated person's origin goes, facing the way they look. A seat
/// loses the tag once someone is led to it.
inline constexpr std::string_view kSeatTag = "Seat";

/// Its object lies on the track's centre line, facing along it, and each child holds the walkers of one door. When the
/// group first appears, every child slides to the nearest doorway that is still free, those near free seats first; one
/// that finds none stays away. Boarding walkers of one class in a queue share their waypoints up to their row.
///
/// Where the car has free seats near the door, the queue's boarders are led to them, a row for each class, and once
/// seated they go with the seat: they ride on in the car when the group is switched off. Elsewhere, passengers who have
/// sat down vanish into the car, so that the train does not leave them behind on the track.
class DoorQueues : public Component {
 public:
  /// Doorways farther than this from the object, along the track, are not at the platform.
  float reach = 30;
  /// Seats farther than this from a door, along the car, are left to those who board by another.
  float seatReach = 3.5f;

  void onStart() override;
  void onFrame() override;

 private:
  struct Taken {
    Ref<BoardingWalker> walker;
    Ref<SceneObject> seat;
  };

  /// Leads the boarders of `queue` to those seats, a class at a time while there is a row for it.
  void leadToSeats(const SceneObject& queue, std::vector<Ref<SceneObject>> seats);
  void hideSeated();

  std::vector<Taken> taken_;
};

}  // namespace lumbreck
