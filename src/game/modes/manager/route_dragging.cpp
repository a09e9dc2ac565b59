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

Vec3 dragObj::pointerInWorld() const { return Camera::main()->screenToWorld({Input::pointer(), screenPoint.z}); }

void dragObj::onTap() {
  screenPoint = Camera::main()->worldToScreen(object().position());
  offset = object().position() - pointerInWorld();
}

void dragObj::onFrame() {
  if (!Input::isHeld(MouseButton::Primary)) offset.reset();
  if (!offset) return;
  object().setPosition(flattened(pointerInWorld() + *offset) + kUp * object().position().y);
  object().setPosition(realpos->position());
}

void dragObj::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag("conductorchange")) return;
  const std::string& name = other.object().name();
  std::size_t from = 0;
  if (std::from_chars(name.data(), name.data() + name.size(), from).ec != std::errc{}) return;

  const std::size_t count = CDuc->Trainsplinepoints.size();
  for (std::size_t index = from + 1; index < count; ++index) {
    if (const Ref<SceneObject> point = CDuc->Trainsplinepoints[index]) point->destroy();
  }
  for (std::size_t index = from; index < std::min(count, CDuc->changepoints.size()); ++index) {
    CDuc->changepoints[index]->setParent(CDuc->trainsplin);
  }
}

}  // namespace lumbreck::manager
