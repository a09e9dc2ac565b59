// Events whose handlers belong to an object and end with it.
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace lumbreck {
namespace detail {

/// What every `Event` does whatever its arguments are, so that it is compiled once.
class EventBase {
 public:
  /// Drops every handler that belongs to `owner`.
  void unsubscribe(Ref<Object> owner);
  void clear() { handlers_.clear(); }
  bool hasHandlers() const;

 protected:
  using Method = void (Object::*)();
  using Call = std::function<void(Object& owner, const void* arguments)>;
  enum class Kind { Method, BoundMethod, Closure };

  EventBase() = default;
  /// Member-function handlers are copied, and follow their owners into a copied tree. Closures are left behind, since
  /// what they captured cannot follow.
  EventBase(const EventBase& original);
  EventBase(EventBase&&) = default;
  EventBase& operator=(EventBase&&) = default;
  ~EventBase() = default;

  void add(Ref<Object> owner, Kind kind, Method method, Call call);
  void remove(Ref<Object> owner, Method method);
  void raise(const void* arguments) const;

  template <class MethodPointer>
  static Method erased(MethodPointer method) {
    return __builtin_bit_cast(Method, method);
  }

 private:
  struct Handler {
    Ref<Object> owner;
    Kind kind;
    Method method;
    Call call;
  };

  std::vector<Handler> handlers_;
};

template <class T>
T& target(T& object) {
  return object;
}
template <class T>
T& target(T* object) {
  return *Ref<T>(object);
}
template <class T>
T& target(Ref<T> object) {
  return *object;
}

}  // namespace detail

/// Handlers run in the order they subscribed; one that throws is a fault and the rest still run. Changes made while
/// the event is being raised count from the next time. An owner is given as `this`, a reference or a `Ref`.
///
///     button.onClick.subscribe(menu, &Menu::openSettings);
///     button.onClick.subscribe(menu, &Menu::selectLevel, 12);
///     slider.onChanged.subscribe(this, [this](float value) { ... });
template <class... Args>
class Event : public detail::EventBase {
 public:
  Event() = default;

  /// Calls `method` with the event's arguments or, when there are any, with `bound` instead. The same owner and method
  /// without `bound` subscribe only once.
  template <class Owner, class T, class Signature, class... Bound>
    requires std::is_function_v<Signature>
  void subscribe(Owner&& owner, Signature T::*method, Bound... bound) {
    T& receiver = detail::target(owner);
    const Kind kind = sizeof...(Bound) == 0 ? Kind::Method : Kind::BoundMethod;
    add(receiver, kind, erased(method), [method, bound...](Object& self, const void* arguments) {
      if constexpr (std::is_invocable_v<Signature T::*, T&, const Bound&...>) {
        (static_cast<T&>(self).*method)(bound...);
      } else {
        unpack(arguments, [&](const Args&... args) { (static_cast<T&>(self).*method)(args...); });
      }
    });
  }

  /// Calls `handler` for as long as `owner` lives.
  template <class Owner, class Handler>
    requires std::is_invocable_v<Handler&, const Args&...> && (!std::is_member_function_pointer_v<Handler>)
  void subscribe(Owner&& owner, Handler handler) {
    add(detail::target(owner), Kind::Closure, nullptr,
        [handler](Object&, const void* arguments) { unpack(arguments, handler); });
  }

  using EventBase::unsubscribe;
  template <class Owner, class T, class Signature>
  void unsubscribe(Owner&& owner, Signature T::*method) {
    remove(detail::target(owner), erased(method));
  }

  void operator()(const Args&... args) const {
    const Arguments arguments{args...};
    raise(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;

  template <class Handler>
  static void unpack(const void* arguments, const Handler& handler) {
    std::apply(handler, *static_cast<const Arguments*>(arguments));
  }
};

}  // namespace lumbreck
