#include "engine/core/game_time.h"
#include "engine/core/jobs.h"
#include "engine/core/per_run.h"
#include "probe.h"

namespace lumbreck {
namespace {

struct EarlyProbe : Probe {
  static constexpr int kExecutionOrder = -1;
  using Probe::Probe;
};

struct LateProbe : Probe {
  using Probe::Probe;
};

class FullProbe : public Probe {
 public:
  using Probe::Probe;

 private:
  void onStart() override {
    note("start");
    invokeAfter(0, &FullProbe::delayed);
  }
  void onStep() override { note("step"); }
  void onAfterFrame() override { note("after"); }
  void onEnable() override { startSequence(wait()); }
  void delayed() { note("delayed"); }
  Sequence wait() {
    co_await nextFrame();
    note("sequence");
    co_await endOfFrame();
    note("end");
    destroy();
  }
};

struct Idle : Component {};
static_assert(detail::hooksOf<Idle>() == 0, "a component without hooks is in no list");

using Lifecycle = ProbeTest;

TEST_F(Lifecycle, AFrameRunsItsStagesInOrder) {
  FullProbe& a = probe<FullProbe>(SceneObject::create("A"), "a");
  Dispatcher::post([&] { a.note("posted"); });
  engine->runFrame(0.045f);
  EXPECT_EQ(trace,
            "a.wake a.posted a.start a.step a.step a.frame a.delayed a.sequence a.after a.end a.disable a.destroy");
}

TEST_F(Lifecycle, HooksGoByExecutionOrderThenAgeAndRunAtTimeScaleZero) {
  SceneObject& root = SceneObject::createInactive("Root");
  probe(root.addChild("Child"), "a");
  probe(root, "b");
  probe<EarlyProbe>(root, "c");
  EXPECT_EQ(trace, "");
  root.setActive(true);
  EXPECT_EQ(takeTrace(), "c.wake c.enable a.wake a.enable b.wake b.enable");
  Time::setScale(0);
  runFrames();
  EXPECT_EQ(trace, "c.start a.start b.start c.frame a.frame b.frame");
  EXPECT_EQ(Time::now(), 0);
}

TEST_F(Lifecycle, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
  SceneObject& object = SceneObject::createInactive("A");
  Probe& a = probe(object, "a");
  a.setEnabled(false);
  object.setActive(true);
  runFrames();
  EXPECT_EQ(takeTrace(), "a.wake");
  for (const bool enabled : {true, false, true}) a.setEnabled(enabled);
  runFrames();
  EXPECT_EQ(trace, "a.enable a.disable a.enable a.start a.frame");
}

TEST_F(Lifecycle, AWakeHookMaySwitchItsTreeOffAgain) {
  SceneObject& root = SceneObject::createInactive("Root");
  probe(root, "a").on["wake"] = [&] { root.setActive(false); };
  probe(root.addChild("Child"), "b");
  root.setActive(true);
  EXPECT_EQ(takeTrace(), "a.wake");
  root.setActive(true);
  EXPECT_EQ(trace, "a.enable b.wake b.enable");
}

TEST_F(Lifecycle, HooksMayDestroyAndCreateWhileTheFrameRuns) {
  SceneObject& first = SceneObject::create("First");
  const Ref<SceneObject> second = SceneObject::create("Second");
  Probe& a = probe(first, "a");
  const Ref<Probe> b = probe(*second, "b");
  runFrames();
  takeTrace();

  a.on["frame"] = [&] {
    second->destroy();
    EXPECT_TRUE(b) << "it lasts to the end of the frame";
    probe(SceneObject::create("Third"), "c");
  };
  b->on["destroy"] = [&] { first.destroy(); };
  runFrames();
  EXPECT_EQ(trace, "a.frame c.wake c.enable c.start b.disable b.destroy a.disable a.destroy");
  EXPECT_FALSE(b);
  EXPECT_EQ(Scenes::objectCount(), 1);
}

TEST_F(Lifecycle, AStaleRefIsAFaultThatNamesItsPlaceAndStopsNothingElse) {
  const Ref<SceneObject> gone = SceneObject::create("Gone");
  gone->destroy();
  runFrames();
  probe(SceneObject::create("Yard").addChild("Gate"), "a").on["frame"] = [&] { gone->setActive(false); };
  probe(SceneObject::create("Other"), "b");
  runFrames();
  EXPECT_FALSE(gone) << "though its slot has been reused";
  EXPECT_TRUE(trace.ends_with("a.frame b.frame"));
  EXPECT_TRUE(logged("onFrame of Probe on \"Yard/Gate\""));
  expectedFaults = 1;
}

std::string namesOf(const std::vector<Ref<Probe>>& probes) {
  std::string names;
  for (const Ref<Probe>& probe : probes) names += probe->name;
  return names;
}

// The classes that a lookup matches are kept from one lookup to the next.
TEST_F(Lifecycle, LookupsFindEveryClassOldestFirstThoughTheClassCameAfterTheLastLookup) {
  SceneObject& root = SceneObject::create("Root");
  probe<EarlyProbe>(root, "x").destroy();
  runFrames();
  probe(root, "a");
  EXPECT_EQ(namesOf(Scenes::findAll<Probe>()), "a") << "its class known, with no component";
  probe<EarlyProbe>(root, "b");
  probe(root, "c");
  probe<LateProbe>(root.addChild("Later"), "d");
  probe<EarlyProbe>(SceneObject::createInactive("Off"), "e");
  probe(root, "f");
  EXPECT_EQ(namesOf(Scenes::findAll<Probe>()), "abcdf");
  EXPECT_EQ(namesOf(Scenes::findAll<Probe>(Include::Inactive)), "abcdef");
  EXPECT_EQ(Scenes::find<EarlyProbe>()->name, "b");
  root.get<EarlyProbe>()->destroy();
  runFrames();
  EXPECT_EQ(namesOf(Scenes::findAll<Probe>(Include::Inactive)), "acdef");
}

PerRun<int> counter{5};

TEST_F(Lifecycle, ANewRunStartsFromNothing) {
  counter = 9;
  const Ref<SceneObject> kept = SceneObject::create("Kept");
  Scenes::keepAcrossScenes(*kept);
  runFrames(3);
  engine.emplace();
  EXPECT_EQ(*counter, 5);
  EXPECT_FALSE(kept);
  EXPECT_EQ(Time::frame(), 0);
}

}  // namespace
}  // namespace lumbreck
