// Takes components through waking, enabling, starting and destruction, and calls their hooks in order. Game code
// reaches it through `Component` and `SceneObject`.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

class Lifecycle {
 public:
  /// Takes in a component that has just been put on `object`, without waking it.
  static void adopt(Component& component, SceneObject& object, const ComponentType& type);
  /// Wakes, enables or disables `component` to match its switch and its object.
  static void refresh(Component& component);
  /// The same for whole trees whose switch, parent or scene has changed.
  static void refresh(std::span<SceneObject* const> trees);

  static void doom(Component& component);
  static void doom(SceneObject& object);
  static void destroyDoomed();

  static void startNewComponents();
  /// Calls the step, frame or after-frame hook of every running component that has it.
  static void run(Hook hook);
  static void tellApplicationListeners(const std::function<void(Component&)>& tell);

  /// Every live component of the classes that `matches` accepts, oldest first.
  static std::vector<Component*> findComponents(SceneObject::Matcher matches, Include include);

 private:
  class HookList;
  struct State;

  static State& state();
  static bool runsBefore(const Component* a, const Component* b);
  static void flipActivity(SceneObject& object, std::vector<Component*>& affected);
  static void enlist(Component& component);
  static void forgetDestroyed();
};

}  // namespace lumbreck
