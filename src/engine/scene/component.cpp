/*
 * The part of a component that needs the rest of the engine: changes of running state go to the
 * lifecycle, sequences to their runner and delayed calls to the timers, each with this component
 * as the owner. Little is decided here beyond skipping changes that have no effect.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/scene/lifecycle.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/timers.h"

namespace lumbreck {
namespace {

std::string classNameOf(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  // The demangler gives null on failure, and the raw name then serves. From "lumbreck::Light" the
  // text after the last colon is "Light"; without a colon the whole name is kept.
  const std::string_view name = full ? full.get() : type.name();
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace

// Only the enabled flag is carried over. Owner, type and waking state keep their defaults, so a
// copy begins unattached and not awake.
Component::Component(const Component& original) : Object(original), enabled_(original.enabled_) {}

Component::~Component() = default;

std::string Component::describe() const {
  return fmt::format("{} on \"{}\"", classNameOf(typeid(*this)), object_ ? object_->path() : "");
}

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Before waking, the flag is merely stored.
  if (awake_) Lifecycle::refresh(*this);
}

void Component::destroy() { Lifecycle::doom(*this); }

RunningSequence Component::startSequence(Sequence sequence) {
  return SequenceRunner::start(*this, std::move(sequence));
}

void Component::stopAllSequences() { SequenceRunner::stopAllOf(*this); }

void Component::schedule(Method method, float delaySeconds, float intervalSeconds) {
  Timers::schedule(*this, method, delaySeconds, intervalSeconds);
}

void Component::cancel(Method method) { Timers::cancel(*this, method); }

bool Component::isScheduled(Method method) const { return Timers::isScheduled(*this, method); }

}  // namespace lumbreck
