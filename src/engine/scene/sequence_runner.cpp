/*
 * Runs started coroutines from wait to wait. start() takes one to its first wait, and resume()
 * goes on with those whose wait is over at the given point of the frame. While a coroutine runs,
 * `current` names its Run, and Wait::await_suspend() notes there what it is suspended on. Ending a
 * Run only marks it and frees its coroutine; the entry itself stays until the end of resume(), so
 * indexes and references hold during a pass.
 */
#include "engine/scene/sequence_runner.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

// Absorbs rounding in summed frame times: a wait due at 1.5 ends at 1.4999995 instead of a frame
// later.
constexpr double kDueTolerance = 1e-6;
constexpr std::string_view kActivity = "a sequence";

// Allocated singly, so that its address holds when `runs` grows; `current` and proceed() keep
// pointers to it across calls that may start sequences.
struct Run {
  std::uint64_t serial;
  Ref<Component> owner;
  Sequence outermost;
  /// The innermost coroutine, and the wait it is suspended on, which lives in its frame.
  std::coroutine_handle<> suspended;
  const Wait* wait = nullptr;
  std::int64_t waitingSince = 0;
  // True while the coroutine or its condition is on the stack, when its frame must not be
  // destroyed.
  bool executing = false;
  bool ended = false;
};

PerRun<std::vector<std::unique_ptr<Run>>> runs;
Run* current = nullptr;
// Not per run, so that a RunningSequence kept from an earlier run never names a later sequence.
std::uint64_t lastSerial = 0;

// Frees the coroutine at once, so that its locals end while their component is still there, unless it is on the stack.
void end(Run& run) {
  run.ended = true;
  // The local takes over the coroutine and destroys it at once. If it is executing, proceed() or
  // conditionHolds() calls end() again afterwards.
  if (!run.executing) const Sequence dropped = std::move(run.outermost);
}

void proceed(Run& run) {
  // Restored below, because a running sequence may start another, which nests a second proceed().
  Run* const outer = std::exchange(current, &run);
  run.executing = true;
  // Returns at the next wait, or when the outermost coroutine has ended and hands over to its
  // no-op caller.
  run.suspended.resume();
  run.executing = false;
  current = outer;

  const bool done = run.outermost.handle().done();
  // await_resume() rethrows an exception that the coroutine stored, so that the guard can deal
  // with it under the owner's id.
  if (done) Faults::guard(run.owner.id(), kActivity, [&] { run.outermost.await_resume(); });
  if (done || run.ended) end(run);
}

bool conditionHolds(Run& run) {
  bool holds = false;
  run.executing = true;
  const bool sound = Faults::guard(run.owner.id(), kActivity, [&] { holds = run.wait->condition(); });
  run.executing = false;
  // A condition that throws ends its sequence, and so does one that stops it.
  if (!sound || run.ended) end(run);
  return holds && !run.ended;
}

bool isDue(Run& run, ResumePoint point) {
  const Wait& wait = *run.wait;
  if (wait.kind == Wait::Kind::Step) return point == ResumePoint::Step;
  if (wait.kind == Wait::Kind::EndOfFrame) return point == ResumePoint::EndOfFrame;
  // A wait begun in frame 10 can end in frame 11 at the earliest, even if its time is already due.
  if (point != ResumePoint::Frame || run.waitingSince == Time::frame()) return false;
  switch (wait.kind) {
    case Wait::Kind::GameTime: return wait.due <= Time::now() + kDueTolerance;
    case Wait::Kind::RealTime: return wait.due <= Time::realNow() + kDueTolerance;
    case Wait::Kind::Condition: return conditionHolds(run);
    default: return true;
  }
}

// By index: the locals of an ending sequence may start another.
template <class Predicate>
void endEach(Predicate shouldEnd) {
  for (std::size_t index = 0; index < runs->size(); ++index) {  // NOLINT(modernize-loop-convert)
    Run& run = *(*runs)[index];
    if (!run.ended && shouldEnd(run)) end(run);
  }
}

bool canRunOn(const Component& owner) { return !owner.isDestroying() && owner.object().isActive(); }

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  // Needs a sequence run by proceed(), since `current` is null elsewhere. A nested sequence
  // overwrites these fields, so they describe the innermost wait.
  current->suspended = waiting;
  current->wait = this;
  current->waitingSince = Time::frame();
}

Wait nextFrame() { return {}; }
Wait seconds(float duration) { return {Wait::Kind::GameTime, Time::now() + duration}; }
Wait realSeconds(float duration) { return {Wait::Kind::RealTime, Time::realNow() + duration}; }
Wait until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait nextStep() { return {Wait::Kind::Step}; }
Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

Wait finished(RunningSequence sequence) {
  return until([sequence] { return !sequence.isRunning(); });
}

bool RunningSequence::isRunning() const {
  return std::ranges::any_of(*runs, [this](const auto& run) { return run->serial == serial_ && !run->ended; });
}

void RunningSequence::stop() const {
  endEach([this](const Run& run) { return run.serial == serial_; });
}

RunningSequence SequenceRunner::start(Component& owner, Sequence sequence) {
  if (!canRunOn(owner)) {
    if (!owner.isDestroying()) Log::warning("{} is inactive and cannot start a sequence", owner.describe());
    return {};
  }
  // Read before the move below, which empties `sequence`.
  const Sequence::Handle first = sequence.handle();
  Run& run = *runs->emplace_back(new Run{++lastSerial, owner, std::move(sequence), first});
  // The sequence may end before start() returns; the result then reports that it is not running.
  proceed(run);
  return RunningSequence(run.serial);
}

void SequenceRunner::stopAllOf(const Component& owner) {
  endEach([&](const Run& run) { return run.owner.id() == owner.id(); });
}

void SequenceRunner::stopOrphans() {
  endEach([](const Run& run) { return !run.owner || !canRunOn(*run.owner); });
}

void SequenceRunner::resume(ResumePoint point) {
  // Sequences started during this pass have only just begun to wait.
  const std::size_t count = runs->size();
  for (std::size_t index = 0; index < count; ++index) {
    Run& run = *(*runs)[index];
    if (!run.ended && isDue(run, point)) proceed(run);
  }
  std::erase_if(*runs, [](const auto& run) { return run->ended; });
}

}  // namespace lumbreck
