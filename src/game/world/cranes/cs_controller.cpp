/*
 * Opens or closes a crane task by switching two sets of objects opposite ways, and passes a load
 * from one parent to another. A pickup must come before a drop, since it finds the controller that
 * the drop reports to.
 */
#include "game/world/cranes/cs_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace lumbreck {

void CS_Controller::Inititate() {
  showTask(true);
  onStartOperation();
}

void CS_Controller::Inititate(Ref<SceneObject> toPick) {
  toPickup = toPick;
  Inititate();
}

void CS_Controller::CompleteTask() {
  showTask(false);
  onCompleteOperation();
}

void CS_Controller::showTask(bool running) const {
  for (const Ref<SceneObject>& opened : toOpen) opened->setActive(running);
  for (const Ref<SceneObject>& closed : toClose) closed->setActive(!running);
  if (controllerCanvas) controllerCanvas->setEnabled(running);
}

void CS_Pickable::PickedUp(Collider& other) {
  controller = other.object().findInParents<CS_Controller>();
  oneTimePickup = true;
  // Raised before the parent changes, whereas the controller is told afterwards.
  onPickup();
  object().setParent(other.object());
  controller->ObjectPicked(*this);
}

void CS_Pickable::Dropped(Collider& other) {
  onDrop();
  object().setParent(other.object());
  controller->ObjectDropped(*this);
}

}  // namespace lumbreck
