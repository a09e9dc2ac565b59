/*
 * Checks the two ways a component can wait: delayed calls, named by method, and sequences, which
 * are coroutines. Waiter's methods each append a letter to `calls`, so one string shows both what
 * ran and in which order. The shared token shows whether a sequence's frame has been freed, which
 * isRunning() alone would not prove.
 */
#include <stdexcept>

#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

struct Waiter : Component {
  void a() { calls += 'a'; }
  void b() { calls += 'b'; }
  void aThenB() {
    a();
    invokeAfter(0.1f, &Waiter::b);
  }
  void untilThree() {
    a();
    // The repeating call cancels itself from inside its own run, at the third letter.
    if (calls.size() == 3) cancelInvoke(&Waiter::untilThree);
  }
  void again() {
    a();
    invokeAfter(0, &Waiter::again);
  }

  Sequence after(Wait wait, char mark) {
    // Copied into the coroutine's frame, so the count falls when the frame is destroyed, even if
    // the wait never ended.
    const auto alive = token;
    co_await wait;
    calls += mark;
  }
  Sequence nested() {
    co_await after(nextFrame(), 'a');
    try {
      co_await failing();
    } catch (const std::runtime_error&) {
      b();
    }
    // Nothing catches this second failure, so the a() below is never reached.
    co_await failing();
    a();
  }
  static Sequence failing() {
    co_await nextFrame();
    throw std::runtime_error("derailed");
  }
  Sequence switchOwnObjectOff() {
    co_await nextFrame();
    object().setActive(false);
    a();
    object().setActive(true);
    co_await nextFrame();
    b();
  }

  std::string calls;
  /// Held by each sequence that has not been freed.
  std::shared_ptr<int> token = std::make_shared<int>();
};

struct Waiting : EngineTest {
  // Must stand before `waiter`, whose initialiser uses it.
  SceneObject& object = SceneObject::create("Waiter");
  Waiter& waiter = object.add<Waiter>();
};

TEST_F(Waiting, DelayedCallsStackRunInOrderAndCanBeCancelledByName) {
  waiter.invokeAfter(1, &Waiter::b);
  waiter.invokeAfter(1, &Waiter::a);
  waiter.invokeAfter(0.5f, &Waiter::a);
  waiter.invokeAfter(0.7f, &Waiter::aThenB);
  waiter.cancelInvoke(&Waiter::aThenB);
  // At 60 frames a second, frame 59 is just short of the calls due at 1. These then run in the
  // order they were asked for, b before a.
  runFrames(59);
  EXPECT_EQ(waiter.calls, "a");
  runFrames();
  EXPECT_EQ(waiter.calls, "aba");
  EXPECT_FALSE(waiter.isInvoking(&Waiter::a));
}

TEST_F(Waiting, ACallFromATimerCountsFromThatTimersDueTime) {
  waiter.invokeAfter(0.1f, &Waiter::aThenB);
  // One long frame: aThenB is due at 0.1 and its b at 0.2, both within 0.25. Counted from the
  // frame's end, b would be due at 0.35.
  engine->runFrame(0.25f);
  EXPECT_EQ(waiter.calls, "ab");
}

TEST_F(Waiting, TimersMayCancelOrRenewThemselves) {
  waiter.invokeRepeating(0, 0.1f, &Waiter::untilThree);
  runSeconds(1);
  EXPECT_EQ(std::exchange(waiter.calls, {}), "aaa");
  // With a delay of zero each renewal must wait for the next frame, or the first frame would never
  // end. One call at once and two frames make three letters.
  waiter.again();
  runFrames(2);
  EXPECT_EQ(waiter.calls, "aaa");
}

TEST_F(Waiting, DeactivationEndsSequencesButNotDelayedCalls) {
  waiter.invokeAfter(1, &Waiter::a);
  const RunningSequence sequence = waiter.startSequence(waiter.after(seconds(1), 's'));
  waiter.setEnabled(false);
  EXPECT_TRUE(sequence.isRunning());
  object.setActive(false);
  EXPECT_EQ(waiter.token.use_count(), 1);
  runSeconds(2);
  EXPECT_EQ(waiter.calls, "a");
}

TEST_F(Waiting, DestructionEndsBoth) {
  // A copy held here, since the waiter itself is gone by the time the count is read.
  const auto token = waiter.token;
  waiter.invokeRepeating(0.1f, 0.1f, &Waiter::a);
  const RunningSequence sequence = waiter.startSequence(waiter.after(seconds(1), 's'));
  object.destroyAfter(0.5f);
  runSeconds(2);
  EXPECT_FALSE(sequence.isRunning());
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(Scenes::objectCount(), 0);
}

TEST_F(Waiting, TimeScaleZeroHoldsGameTimeOnly) {
  Time::setScale(0);
  waiter.invokeAfter(0.5f, &Waiter::a);
  waiter.startSequence(waiter.after(seconds(0.6f), 'g'));
  waiter.startSequence(waiter.after(nextStep(), 's'));
  waiter.startSequence(waiter.after(realSeconds(0.5f), 'r'));
  waiter.startSequence(waiter.after(until([this] { return waiter.calls == "r"; }), 'u'));
  runSeconds(2);
  EXPECT_EQ(waiter.calls, "ru");
  Time::setScale(2);
  // At double speed this is 0.7 of game time: the step comes first, then a at 0.5 and g at 0.6.
  runSeconds(0.35f);
  EXPECT_EQ(waiter.calls, "rusag");
}

TEST_F(Waiting, AFailureTravelsUpNestedSequencesAndEndsAsOneFault) {
  const RunningSequence sequence = waiter.startSequence(waiter.nested());
  runFrames(5);
  EXPECT_EQ(waiter.calls, "ab");
  EXPECT_FALSE(sequence.isRunning());
  EXPECT_TRUE(logged("derailed"));
  expectedFaults = 1;
}

TEST_F(Waiting, ASequenceThatDeactivatesItsObjectRunsToItsNextWait) {
  waiter.startSequence(waiter.switchOwnObjectOff());
  // The sequence still writes a while its object is off, but switching the object on again does
  // not revive it, so b never comes.
  runFrames(5);
  EXPECT_EQ(waiter.calls, "a");
}

}  // namespace
}  // namespace lumbreck
