// The base of all behaviour: a component is attached to a scene object and called by the engine through its hooks.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/scene/sequence.h"

namespace lumbreck {

class Collider;
class Component;
class SceneObject;
struct Collision;

/// The hooks that the engine calls only on components that override them.
enum class Hook : std::uint8_t { Start, Step, Frame, AfterFrame, Trigger, Collision, Application };
inline constexpr int kHookCount = 7;

/// What the engine knows about a component class.
struct ComponentType {
  const std::type_info& info;
  int executionOrder;
  unsigned hooks;
  /// Null for a class that cannot be copied.
  std::unique_ptr<Component> (*copy)(const Component&);

  bool has(Hook hook) const { return (hooks >> static_cast<int>(hook)) & 1U; }
};

/// Override the hooks you need; the others cost nothing. A constructor must not use `object()`: that is what `onWake`
/// is for. Copying a tree copy-constructs its components, so hold what cannot be shared in `NotCopied`.
class Component : public Object {
 public:
  /// Hooks run by ascending execution order, then by creation. A class declares its own to move ahead or behind.
  static constexpr int kExecutionOrder = 0;

  Component() = default;
  Component(const Component& original);
  ~Component() override;

  SceneObject& object() const { return *object_; }
  const ComponentType& type() const { return *type_; }
  std::string describe() const override;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, awake and on an object that is active in the hierarchy: between `onEnable` and `onDisable`.
  bool isRunning() const { return running_; }
  bool isAwake() const { return awake_; }

  /// Removes this component at the end of the frame. Until then `Ref`s to it hold, but its hooks are not called.
  void destroy();
  bool isDestroying() const { return destroying_; }

  /// A delayed call in game time. Calls stack, keep running while the object is inactive, and end with the component.
  template <std::derived_from<Component> T>
  void invokeAfter(float delaySeconds, void (T::*method)()) {
    schedule(static_cast<Method>(method), delaySeconds, 0);
  }
  template <std::derived_from<Component> T>
  void invokeRepeating(float firstSeconds, float intervalSeconds, void (T::*method)()) {
    schedule(static_cast<Method>(method), firstSeconds, intervalSeconds);
  }
  template <std::derived_from<Component> T>
  void cancelInvoke(void (T::*method)()) {
    cancel(static_cast<Method>(method));
  }
  void cancelAllInvokes() { cancel(nullptr); }
  template <std::derived_from<Component> T>
  bool isInvoking(void (T::*method)()) const {
    return isScheduled(static_cast<Method>(method));
  }

  /// Runs `sequence` at once to its first wait. It ends when the object is deactivated or the component destroyed, not
  /// when the component is disabled. On an inactive object nothing starts.
  RunningSequence startSequence(Sequence sequence);
  void stopAllSequences();

  /// Once, when the object first becomes active, even if this component is disabled.
  virtual void onWake() {}
  virtual void onEnable() {}
  /// Once, after the first `onEnable` and before the first step or frame hook.
  virtual void onStart() {}
  /// Before every physics step.
  virtual void onStep() {}
  /// Every frame, also at time scale 0.
  virtual void onFrame() {}
  /// Every frame, after all frame hooks, delayed calls, sequences and animation.
  virtual void onAfterFrame() {}
  virtual void onDisable() {}
  /// Only for a component that woke.
  virtual void onDestroy() {}

  // These reach disabled components on active objects too.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}

  /// The application has left the screen (true) or regained it (false).
  virtual void onBackground(bool /*inBackground*/) {}
  virtual void onQuit() {}

  using Method = void (Component::*)();

 private:
  friend class Lifecycle;
  friend class SceneObject;

  void schedule(Method method, float delaySeconds, float intervalSeconds);
  void cancel(Method method);
  bool isScheduled(Method method) const;

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t serial_ = 0;
  std::uint8_t listedHooks_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

namespace detail {

template <class Result, class... Args>
void inheritedHook(Result (Component::*)(Args...));

// A hook that is inherited untouched has the type of a member of Component. A private override cannot be named here at
// all, which also counts as overriding.
#define LUMBRECK_OVERRIDES(hook) (!requires { inheritedHook(&T::hook); })

template <class T>
constexpr unsigned hooksOf() {
  const bool overrides[kHookCount] = {
      LUMBRECK_OVERRIDES(onStart),
      LUMBRECK_OVERRIDES(onStep),
      LUMBRECK_OVERRIDES(onFrame),
      LUMBRECK_OVERRIDES(onAfterFrame),
      LUMBRECK_OVERRIDES(onTriggerEnter) || LUMBRECK_OVERRIDES(onTriggerStay) || LUMBRECK_OVERRIDES(onTriggerExit),
      LUMBRECK_OVERRIDES(onCollisionEnter) || LUMBRECK_OVERRIDES(onCollisionStay) ||
          LUMBRECK_OVERRIDES(onCollisionExit),
      LUMBRECK_OVERRIDES(onBackground) || LUMBRECK_OVERRIDES(onQuit)};
  unsigned hooks = 0;
  for (int hook = 0; hook < kHookCount; ++hook) hooks |= unsigned{overrides[hook]} << hook;
  return hooks;
}

#undef LUMBRECK_OVERRIDES

template <class T>
constexpr auto copierOf() -> decltype(ComponentType::copy) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return [](const Component& original) { return std::unique_ptr<Component>(new T(static_cast<const T&>(original))); };
  } else {
    return nullptr;
  }
}

template <class T>
inline constexpr ComponentType kTypeOf{typeid(T), T::kExecutionOrder, hooksOf<T>(), copierOf<T>()};

}  // namespace detail
}  // namespace lumbreck
