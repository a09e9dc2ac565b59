// Finding and calling the pointer handlers of objects.
#pragma once

#include "engine/core/fault.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::ui {

template <class Handler>
Handler* runningHandlerOn(const SceneObject& object) {
  for (const auto& component : object.components()) {
    auto* handler = component->isRunning() ? dynamic_cast<Handler*>(component.get()) : nullptr;
    if (handler) return handler;
  }
  return nullptr;
}

/// The nearest object from `start` upward that has a running `Handler`, or empty.
template <class Handler>
Ref<SceneObject> nearestWith(Ref<SceneObject> start) {
  while (start && !runningHandlerOn<Handler>(*start)) start = start->parent();
  return start;
}

/// Calls `method` on every running handler of `object`, which may be empty.
template <class Handler, class... Params, class... Args>
void tell(Ref<SceneObject> object, void (Handler::*method)(Params...), const Args&... args) {
  for (std::size_t index = 0; object && index < object->components().size(); ++index) {
    Component& component = *object->components()[index];
    auto* handler = component.isRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
    if (handler) Faults::guard(component.id(), "handling a touch", [&] { (handler->*method)(args...); });
  }
}

}  // namespace lumbreck::ui
