// Routes touches to the interface. A scene needs one, or its controls do not respond.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace lumbreck {
struct Touch;
}

namespace lumbreck::ui {

class InputDispatcher final : public Component {
 public:
  /// The oldest running one, which does the work; or empty.
  static Ref<InputDispatcher> current();
  /// The engine calls this once a frame.
  static void dispatch();

  void onEnable() override;
  /// Lets go of whatever is being pressed or dragged.
  void onDisable() override;

 private:
  struct Contact {
    Pointer pointer;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isDragging = false;
  };

  void begin(const Touch& touch);
  void follow(const Touch& touch);
  void followMouse();
  static void drag(Contact& contact);
  static void end(const Contact& contact, bool mayClick);

  NotCopied<std::vector<Contact>> contacts_;
  Ref<SceneObject> hovered_;
  Vec2 lastPointer_;
};

}  // namespace lumbreck::ui
