#include "game/missions/passengers/door_queues.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "game/missions/passengers/boarding_walker.h"

namespace lumbreck {
namespace {

/// Less than half the distance to the next track.
constexpr float kOwnTrackHalfWidth = 2;
constexpr float kSeatedCheckSeconds = 0.5f;

}  // namespace

void DoorQueues::onStart() {
  invokeRepeating(kSeatedCheckSeconds, kSeatedCheckSeconds, &DoorQueues::hideSeated);
  std::vector<Vec3> doorways;
  for (const Ref<SceneObject>& doorway : Scenes::findAllWithTag(kDoorwayTag)) {
    const Vec3 place = object().toLocal(doorway->position());
    if (std::abs(place.x) < kOwnTrackHalfWidth && std::abs(place.z) < reach) doorways.push_back(flattened(place));
  }
  for (SceneObject* queue : object().children()) {
    const Vec3 planned = queue->localPosition();
    const auto nearest = std::ranges::min_element(doorways, {}, [&](Vec3 place) { return distance(place, planned); });
    if (nearest == doorways.end()) {
      queue->setActive(false);
      continue;
    }
    queue->setLocalPosition(*nearest);
    doorways.erase(nearest);
  }
}

void DoorQueues::hideSeated() {
  if (!isRunning()) return;
  for (const Ref<BoardingWalker>& walker : object().findAllInTree<BoardingWalker>()) {
    if (walker->CurrentState == BoardingWalker::PlayAnim::SitAnim) walker->object().setActive(false);
  }
}

}  // namespace lumbreck
