// Switches components off for a while, and then back to how they were.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {

class Suspension {
 public:
  /// Skips what is gone, what it already holds, and `except`.
  template <class T>
  void suspend(const std::vector<Ref<T>>& components, Ref<Component> except = {}) {
    for (const Ref<T>& each : components) {
      const Ref<Component> component = each;
      if (!component || component == except || std::ranges::count(held_, component, &Held::component) > 0) continue;
      held_.push_back({component, component->isEnabled()});
      component->setEnabled(false);
    }
  }

  void restore() {
    for (const Held& held : std::exchange(held_, {})) {
      if (held.component) held.component->setEnabled(held.wasEnabled);
    }
  }

 private:
  struct Held {
    Ref<Component> component;
    bool wasEnabled;
  };

  std::vector<Held> held_;
};

}  // namespace lumbreck
