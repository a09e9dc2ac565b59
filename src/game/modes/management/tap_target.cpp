/*
 * Finds the tappable object under a new touch and calls its `onTap`, at most one object a frame
 * for the first finger.
 */
#include "game/modes/management/tap_target.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace lumbreck {

void TapDispatcher::onFrame() {
  if (const Ref<SceneObject> tapped = objectTappedBy(0)) tapped->get<TapTarget>()->onTap();
}

Ref<SceneObject> objectTappedBy(std::size_t touchIndex) {
  if (touchIndex >= Input::touches().size()) return nullptr;
  const Touch& touch = Input::touches()[touchIndex];
  const Ref<Camera> camera = Camera::main();
  if (touch.phase != TouchPhase::Began || !camera || ui::isOverInterface(touch.position)) return nullptr;

  // The colliders are generous and may overlap, so the one whose middle is nearest to the finger wins.
  const Ray ray = camera->rayThrough(touch.position);
  // Only `kTapLayer` is searched, so scenery in front of a target does not block the tap.
  const std::vector<RayHit> hits = Physics::raycastAll(ray, camera->farClip, {.layers = layerBit(kTapLayer)});
  // The cross product's length grows with the distance from the ray to the collider's middle,
  // whatever the depth.
  const auto nearest = std::ranges::min_element(hits, {}, [&](const RayHit& hit) {
    return length(cross(ray.direction, hit.collider->bounds().center() - ray.origin));
  });
  if (nearest == hits.end()) return nullptr;
  return nearest->collider->object();
}

}  // namespace lumbreck
