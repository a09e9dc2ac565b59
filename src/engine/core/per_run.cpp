/*
 * Links each variable into a list as it is constructed, and resets them all, newest first.
 */
#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

constinit PerRunBase* newest = nullptr;

}  // namespace

PerRunBase::PerRunBase() : next_(std::exchange(newest, this)) {}

void PerRunBase::resetAll() {
  for (PerRunBase* variable = newest; variable; variable = variable->next_) variable->reset();
}

}  // namespace lumbreck
