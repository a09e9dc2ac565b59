// The queue of delayed calls and repeating timers. Game code reaches it through `Component`.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

struct Timers {
  /// An interval of 0 calls once.
  static void schedule(Component& owner, Component::Method method, float delaySeconds, float intervalSeconds);
  static void scheduleDestruction(SceneObject& object, float delaySeconds);
  /// A null `method` means all of the owner's.
  static void cancel(const Component& owner, Component::Method method);
  static bool isScheduled(const Component& owner, Component::Method method);
  static void runDue();
};

}  // namespace lumbreck
