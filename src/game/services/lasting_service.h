// The rule for a service that outlives scenes: the first one stays, and later duplicates destroy themselves.
#pragma once

#include "engine/scene/scenes.h"

namespace lumbreck {

/// Whether `service` is, or has now become, the `instance`.
template <class T>
bool becomeLastingInstance(T& service, Ref<T>& instance) {
  if (instance && instance != &service) {
    service.object().destroy();
    return false;
  }
  instance = service;
  Scenes::keepAcrossScenes(service.object());
  return true;
}

}  // namespace lumbreck
