/*
 * Keeps handlers in the order they were added, each tied to an owner, and runs them under a fault
 * guard. Raising works on a copy of the list, so adding and removing stay free to change the
 * original at any moment.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace lumbreck::detail {

EventBase::EventBase(const EventBase& original) {
  for (const Handler& handler : original.handlers_) {
    if (handler.kind != Kind::Closure) handlers_.push_back(handler);
  }
}

void EventBase::unsubscribe(Ref<Object> owner) {
  std::erase_if(handlers_, [&](const Handler& handler) { return handler.owner == owner; });
}

bool EventBase::hasHandlers() const {
  return std::ranges::any_of(handlers_, [](const Handler& handler) { return static_cast<bool>(handler.owner); });
}

void EventBase::add(Ref<Object> owner, Kind kind, Method method, Call call) {
  unsubscribe(nullptr);
  const auto isSame = [&](const Handler& h) { return h.owner == owner && h.kind == kind && h.method == method; };
  // Bound arguments and closures sit hidden inside `call` and can't be compared, so those kinds
  // are added again each time.
  if (kind == Kind::Method && std::ranges::any_of(handlers_, isSame)) return;
  handlers_.push_back({owner, kind, method, std::move(call)});
}

void EventBase::remove(Ref<Object> owner, Method method) {
  std::erase_if(handlers_, [&](const Handler& handler) { return handler.owner == owner && handler.method == method; });
}

void EventBase::raise(const void* arguments) const {
  // A handler may change this event, or destroy it.
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& handler : handlers) {
    // Tested at each handler's turn, since an earlier one may have ended this owner.
    if (!handler.owner) continue;
    Faults::guard(handler.owner.id(), "an event handler", [&] { handler.call(*handler.owner, arguments); });
  }
}

}  // namespace lumbreck::detail
