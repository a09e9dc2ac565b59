/*
 * Keeps delayed calls and delayed destructions sorted by due time and carries out those that are
 * due. Scheduling goes through add(); runDue() takes timers from the front, holds the current one
 * in `firing` and puts a repeating one back after its call. Called code may schedule or cancel
 * timers itself, so add(), cancel() and isScheduled() look at `firing` too.
 */
#include "engine/scene/timers.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

// Sixty frames of 1/60 s must make a second, whichever way the sum rounds.
constexpr double kDueTolerance = 1e-6;

struct Timer {
  /// A component to call, or without a method a scene object to destroy.
  Ref<Object> owner;
  Component::Method method = nullptr;
  double due = 0;
  float interval = 0;

  bool matches(const Component& component, Component::Method wanted) const {
    return owner.id() == component.id() && (!wanted || method == wanted);
  }
};

struct Queue {
  /// By due time; ties in the order they were scheduled.
  std::vector<Timer> waiting;
  /// Scheduled with no delay from inside a timer. They wait a frame, or one that scheduled itself would never end.
  std::vector<Timer> heldBack;
  std::optional<Timer> firing;
};

PerRun<Queue> queue;

void enqueue(const Timer& timer) {
  // upper_bound() goes past equal times: a new 2 among 1, 2, 2, 3 lands just before the 3.
  queue->waiting.insert(std::ranges::upper_bound(queue->waiting, timer.due, {}, &Timer::due), timer);
}

void add(Timer timer, float delaySeconds) {
  const std::optional<Timer>& firing = queue->firing;
  // Counts from the firing timer's due time, so lateness does not add up: a 0.1 s timer due at 0.1
  // but run at 0.105 is next due at 0.2. A negative or NaN delay becomes 0.
  timer.due = (firing ? firing->due : Time::now()) + (delaySeconds > 0 ? delaySeconds : 0);
  if (firing && !(delaySeconds > 0)) {
    queue->heldBack.push_back(timer);
  } else {
    enqueue(timer);
  }
}

void fire(const Timer& timer) {
  if (!timer.method) return static_cast<SceneObject&>(*timer.owner).destroy();
  auto& component = static_cast<Component&>(*timer.owner);
  if (component.isDestroying()) return;
  Faults::guard(component.id(), "a delayed call", [&] { (component.*timer.method)(); });
}

}  // namespace

void Timers::schedule(Component& owner, Component::Method method, float delaySeconds, float intervalSeconds) {
  // Written as a negation so that NaN is refused along with negative values.
  if (!(intervalSeconds >= 0)) throw std::invalid_argument("a repeating timer needs a positive interval");
  add({.owner = owner, .method = method, .interval = intervalSeconds}, delaySeconds);
}

void Timers::scheduleDestruction(SceneObject& object, float delaySeconds) { add({.owner = object}, delaySeconds); }

void Timers::cancel(const Component& owner, Component::Method method) {
  const auto matches = [&](const Timer& timer) { return timer.matches(owner, method); };
  std::erase_if(queue->waiting, matches);
  std::erase_if(queue->heldBack, matches);
  // The firing timer is in neither list; an interval of 0 keeps runDue() from putting it back.
  if (std::optional<Timer>& firing = queue->firing; firing && matches(*firing)) firing->interval = 0;
}

bool Timers::isScheduled(const Component& owner, Component::Method method) {
  const auto matches = [&](const Timer& timer) { return timer.matches(owner, method); };
  const std::optional<Timer>& firing = queue->firing;
  // A one-shot timer no longer counts during its own call, while a repeating one does.
  return std::ranges::any_of(queue->waiting, matches) || std::ranges::any_of(queue->heldBack, matches) ||
         (firing && firing->interval > 0 && matches(*firing));
}

void Timers::runDue() {
  std::vector<Timer>& waiting = queue->waiting;
  while (!waiting.empty() && waiting.front().due <= Time::now() + kDueTolerance) {
    // Copied out first, because the call may insert into `waiting` and move its elements.
    Timer& timer = queue->firing.emplace(waiting.front());
    waiting.erase(waiting.begin());
    if (!timer.owner) continue;
    fire(timer);
    // The interval is read after the call, which may have cancelled the timer. `firing` is still
    // set, so add() counts from the due time.
    if (timer.interval > 0) add(timer, timer.interval);
  }
  queue->firing.reset();
  // Their due time has already passed, so the next runDue() takes them.
  for (const Timer& timer : std::exchange(queue->heldBack, {})) enqueue(timer);
}

}  // namespace lumbreck
