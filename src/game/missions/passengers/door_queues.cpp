#include "game/missions/passengers/door_queues.h"

#include <algorithm>
#include <ranges>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "game/missions/passengers/boarding_walker.h"

namespace lumbreck {
namespace {

/// Less than half the distance to the next track.
constexpr float kOwnTrackHalfWidth = 2;
constexpr float kSeatedCheckSeconds = 0.5f;
constexpr int kSeatedStage = 6;
/// Seats this close along the car are in one row.
constexpr float kRowTolerance = 0.05f;
/// From the middle of a seat out toward the window: a walker that enters the waypoint at the first stops there, and the
/// one at the second then draws it onto the seat. Waypoints are entered at their rim, walker and waypoint radii apart.
constexpr float kSittingDownOut = 0.1f;
constexpr float kSettlingOut = 0.18f;
constexpr float kSitLookAhead = 2;

struct Doorway {
  Vec3 place;
  std::vector<Ref<SceneObject>> seats;
  bool isTaken = false;
};

}  // namespace

void DoorQueues::onStart() {
  invokeRepeating(kSeatedCheckSeconds, kSeatedCheckSeconds, &DoorQueues::hideSeated);
  std::vector<Doorway> doorways;
  for (const Ref<SceneObject>& doorway : Scenes::findAllWithTag(kDoorwayTag)) {
    const Vec3 place = object().toLocal(doorway->position());
    if (std::abs(place.x) < kOwnTrackHalfWidth && std::abs(place.z) < reach) doorways.push_back({flattened(place)});
  }
  if (doorways.empty()) {
    for (SceneObject* queue : object().children()) queue->setActive(false);
    return;
  }
  // A seat goes with the door nearest to it, which is one of its own car's.
  Scenes::forEachObject(Include::Inactive, [&](SceneObject& seat) {
    if (!seat.hasTag(kSeatTag)) return;
    const Vec3 place = flattened(object().toLocal(seat.position()));
    Doorway& door = *std::ranges::min_element(doorways, {}, [&](const Doorway& d) { return distance(d.place, place); });
    if (std::abs(place.x) < kOwnTrackHalfWidth && std::abs(place.z - door.place.z) < seatReach) {
      door.seats.emplace_back(&seat);
    }
  });

  std::vector<SceneObject*> waiting(object().children().begin(), object().children().end());
  const auto send = [&](Doorway& door, SceneObject& queue) {
    queue.setLocalPosition(door.place);
    door.isTaken = true;
    std::erase(waiting, &queue);
    if (!door.seats.empty()) leadToSeats(queue, door.seats);
  };
  for (Doorway& door : doorways) {
    if (door.seats.empty() || waiting.empty()) continue;
    send(door, **std::ranges::min_element(waiting, {}, [&](const SceneObject* queue) {
           return distance(queue->localPosition(), door.place);
         }));
  }
  for (SceneObject* queue : std::vector(waiting)) {
    const Vec3 planned = queue->localPosition();
    const auto free = [](const Doorway& door) { return !door.isTaken; };
    Doorway* nearest = nullptr;
    for (Doorway& door : doorways | std::views::filter(free)) {
      if (!nearest || distance(door.place, planned) < distance(nearest->place, planned)) nearest = &door;
    }
    if (nearest) {
      send(*nearest, *queue);
    } else {
      queue->setActive(false);
    }
  }
}

void DoorQueues::leadToSeats(const SceneObject& queue, std::vector<Ref<SceneObject>> seats) {
  const auto along = [&](const Ref<SceneObject>& seat) { return queue.toLocal(seat->position()).z; };
  std::ranges::sort(seats, {}, [&](const Ref<SceneObject>& seat) { return std::abs(along(seat)); });

  // Walkers of one class share the waypoint of their row, and so take one row between them.
  std::vector<std::vector<Ref<BoardingWalker>>> classes;
  for (const Ref<BoardingWalker>& walker : queue.findAllInTree<BoardingWalker>(Include::Inactive)) {
    const auto same =
        std::ranges::find_if(classes, [&](const auto& group) { return group[0]->Target3 == walker->Target3; });
    if (same == classes.end()) {
      classes.push_back({walker});
    } else {
      same->push_back(walker);
    }
  }

  for (const std::vector<Ref<BoardingWalker>>& group : classes) {
    // The nearest row with a free seat for each of them.
    std::vector<Ref<SceneObject>> row;
    for (const Ref<SceneObject>& seat : seats) {
      if (!row.empty() && std::abs(along(seat) - along(row[0])) > kRowTolerance) row.clear();
      row.push_back(seat);
      if (row.size() == group.size()) break;
    }
    if (row.size() < group.size()) continue;

    const float floor = group[0]->object().localPosition().y;
    group[0]->Target3->setLocalPosition({0, floor, along(row[0])});
    for (std::size_t index = 0; index < group.size(); ++index) {
      const BoardingWalker& walker = *group[index];
      const Vec3 seat = queue.toLocal(row[index]->position());
      const float outward = seat.x < 0 ? -1.f : 1.f;
      const Vec3 ahead = flattened(queue.toLocal(row[index]->position() + row[index]->forward()) - seat);
      walker.Target4->setLocalPosition({seat.x + outward * kSittingDownOut, floor, seat.z});
      walker.Target5->setLocalPosition({seat.x + outward * kSettlingOut, floor, seat.z});
      walker.SitLook->setLocalPosition(Vec3(seat.x, floor, seat.z) + normalize(ahead) * kSitLookAhead);
      taken_.push_back({group[index], row[index]});
      // Spoken for, at this stop and every later one.
      row[index]->setTag({});
      std::erase(seats, row[index]);
    }
  }
}

void DoorQueues::onFrame() {
  std::erase_if(taken_, [](const Taken& taken) {
    if (!taken.walker || !taken.seat) return true;
    if (taken.walker->counter < kSeatedStage) return false;
    SceneObject& person = taken.walker->object();
    // The walk ends on the seat: this only gives the seat's own height, and the bearing that the turn would reach.
    person.setParent(taken.seat);
    person.setLocalPosition({});
    person.setLocalRotation({});
    taken.walker->SitLook->setParent(taken.seat);
    taken.walker->SitLook->setLocalPosition(kForward * kSitLookAhead);
    for (const Ref<Collider>& collider : person.getAll<Collider>()) collider->setEnabled(false);
    if (const Ref<RigidBody> body = person.get<RigidBody>()) body->setEnabled(false);
    return true;
  });
}

void DoorQueues::hideSeated() {
  if (!isRunning()) return;
  for (const Ref<BoardingWalker>& walker : object().findAllInTree<BoardingWalker>()) {
    const bool hasSeat = std::ranges::any_of(taken_, [&](const Taken& taken) { return taken.walker == walker; });
    if (!hasSeat && walker->CurrentState == BoardingWalker::PlayAnim::SitAnim) walker->object().setActive(false);
  }
}

}  // namespace lumbreck
