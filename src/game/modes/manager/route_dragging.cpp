/*
 * Carries a handle with the pointer and reroutes the train where it touches a marked place.
 * `onTap` starts the drag by setting `offset`, `onFrame` follows until release, and the trigger
 * edits the route while the drag goes on.
 */
#include "game/modes/manager/route_dragging.h"

#include <algorithm>
#include <charconv>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace lumbreck::manager {

void dragObj::onStart() {
  CDuc = Scenes::find<trainconductor>();
  realpos->setPosition(object().position());
}

std::optional<Vec3> dragObj::pointerOnBoard() const {
  const Ray ray = Camera::main()->rayThrough(Input::pointer());
  const float height = object().position().y;
  if (std::abs(ray.direction.y) < 1e-4f) return std::nullopt;
  // Where the ray meets the handle's level: from height 10, falling 0.5 per unit, it reaches
  // height 2 at 16. Zero or less lies behind the camera.
  const float along = (height - ray.origin.y) / ray.direction.y;
  if (along <= 0) return std::nullopt;
  return ray.origin + ray.direction * along;
}

void dragObj::onTap() {
  screenPoint = Camera::main()->worldToScreen(object().position());
  // Keeping the gap stops the handle from jumping its middle to the finger.
  if (const std::optional<Vec3> pointer = pointerOnBoard()) offset = object().position() - *pointer;
}

void dragObj::onFrame() {
  if (!offset) return;
  const std::optional<Vec3> pointer = pointerOnBoard();
  if (!Input::isHeld(MouseButton::Primary) || !pointer) {
    offset.reset();
    object().setPosition(realpos->position());
    return;
  }
  const Vec3 wanted = *pointer + *offset;
  object().setPosition({wanted.x, object().position().y, wanted.z});
}

void dragObj::onTriggerEnter(Collider& other) {
  if (!CDuc || !other.object().hasTag(kRerouteTag)) return;
  const std::string& name = other.object().name();
  std::size_t from = 0;
  // A name that does not begin with a number leaves the route alone.
  if (std::from_chars(name.data(), name.data() + name.size(), from).ec != std::errc{}) return;

  const std::size_t count = CDuc->Trainsplinepoints.size();
  // With six points and a place named 3, points 4 and 5 go, and `changepoints` 3 to 5 join the
  // spline.
  for (std::size_t index = from + 1; index < count; ++index) {
    // Off the spline at once, so that it is never measured with the points of both ways.
    if (const Ref<SceneObject> point = CDuc->Trainsplinepoints[index]) {
      point->setParent(nullptr);
      point->destroy();
    }
  }
  for (std::size_t index = from; index < std::min(count, CDuc->changepoints.size()); ++index) {
    CDuc->changepoints[index]->setParent(CDuc->trainsplin);
  }
}

}  // namespace lumbreck::manager
