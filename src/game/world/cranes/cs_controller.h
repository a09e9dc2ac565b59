// A task that the player works with a machine, and the pieces that it picks up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Canvas;
}

class CS_Pickable;

class CS_Controller : public Component {
 public:
  virtual void ObjectDropped(CS_Pickable& /*piece*/) { onDropObject(); }
  virtual void ObjectPicked(CS_Pickable& /*piece*/) { onPickupObject(); }
  virtual void Inititate();
  virtual void Inititate(Ref<SceneObject> toPick);
  virtual void CompleteTask();

  /// On while the task runs, and off while it runs.
  std::vector<Ref<SceneObject>> toOpen, toClose;
  Ref<ui::Canvas> controllerCanvas;
  Ref<SceneObject> toPickup;
  Event<> onStartOperation, onCompleteOperation, onPickupObject, onDropObject;
  /// For a subclass to set. It stays set once the task is complete.
  bool isInitiated = false;

 private:
  void showTask(bool running) const;
};

class CS_Pickable : public Component {
 public:
  virtual void Dropped(Collider& other);
  virtual void PickedUp(Collider& other);

  Event<> onPickup, onDrop;
  std::string tagOfClaw;
  std::string tagOfDestination;
  /// It has been picked up, and never will be again.
  bool oneTimePickup = false;
  Ref<CS_Controller> controller;
};

}  // namespace lumbreck
