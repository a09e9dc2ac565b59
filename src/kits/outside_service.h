// What the kits that stand for an outside service share: which implementation is in use, and answering later.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/per_run.h"

namespace lumbreck {

/// The base of a service's interface, which declares `static std::shared_ptr<Kit> makeLocal()`.
template <class Kit>
class OutsideService {
 public:
  virtual ~OutsideService() = default;

  /// This run's implementation: the local one, unless another was put in its place.
  static Kit& current() {
    if (!*inUse_) inUse_ = Kit::makeLocal();
    return **inUse_;
  }
  static void use(std::shared_ptr<Kit> kit) { inUse_ = std::move(kit); }

 private:
  static inline PerRun<std::shared_ptr<Kit>> inUse_;
};

/// Runs `step` in a later frame, once that much real time has passed, whichever scene is up by then.
void answerAfter(float realSeconds, std::function<void()> step);

/// A callback to a member function, which does nothing once its owner is gone. For the main thread.
template <class T, class... Args>
auto callbackTo(T* owner, void (T::*method)(Args...)) {
  return [owner = Ref<T>(owner), method](Args... args) {
    if (owner) (owner.get()->*method)(std::forward<Args>(args)...);
  };
}

/// Runs a call into a kit and says whether it got through. An exception is logged and goes no further.
bool guardKitCall(const std::function<void()>& call);

}  // namespace lumbreck
