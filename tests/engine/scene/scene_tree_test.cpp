/*
 * Exercises the object tree, references between components, events and scene loading through the
 * public calls alone. Linked holds each kind of link under test (a component reference, a list of
 * objects, an event) and records in onWake() what it could already see. Probe appends its hooks to
 * a shared trace, so a test can compare the order of calls as one string, after takeTrace() has
 * dropped what came earlier.
 */
#include "probe.h"

namespace lumbreck {
namespace {

struct Linked : Component {
  void add(int amount) { total += amount; }
  // Written once at waking, so a partner that is linked later leaves this empty.
  void onWake() override { partnerAtWake = partner ? partner->object().name() : ""; }

  Ref<Linked> partner;
  std::vector<Ref<SceneObject>> objects;
  Event<int> changed;
  std::string partnerAtWake;
  int total = 0;
};

using SceneTree = ProbeTest;

TEST_F(SceneTree, TransformsFollowTheirParentsAndSurviveReparenting) {
  SceneObject& parent = SceneObject::create("Parent");
  SceneObject& child = parent.addChild("Middle").addChild("Child", {0, 0, 1});
  const auto version = child.transformVersion();
  // The child's offset (0, 0, 1) turns to (1, 0, 0) under the yaw of 90, doubles to (2, 0, 0) and
  // lands at x = 12.
  parent.setPose({{10, 0, 0}, euler(0, 90, 0)});
  parent.setLocalScale(2);
  EXPECT_NE(child.transformVersion(), version);
  EXPECT_LT(distance(child.position(), Vec3(12, 0, 0)), 1e-4f);
  EXPECT_LT(distance(child.toLocal(child.toWorld({1, 2, 3})), Vec3(1, 2, 3)), 1e-4f);

  child.setParent(nullptr);
  EXPECT_LT(distance(child.localPosition(), Vec3(12, 0, 0)), 1e-4f);
  EXPECT_LT(distance(child.forward(), kRight), 1e-4f);
  EXPECT_EQ(child.localScale(), Vec3(2));
  // A parent placed under its own child would close a ring, so the call must throw.
  EXPECT_THROW(parent.setParent(parent.child(0)), std::logic_error);
}

TEST_F(SceneTree, ReferencesIntoACopiedTreePointIntoTheCopy) {
  SceneObject& outside = SceneObject::create("Outside");
  Linked& stranger = outside.add<Linked>();
  // Inactive, so that neither the root nor its copy wakes before the links are set and the copied
  // leaf has its new name.
  SceneObject& root = SceneObject::createInactive("Root");
  Linked& top = root.add<Linked>();
  SceneObject& leaf = root.addChild("Leaf");
  Linked& low = leaf.add<Linked>();
  top.partner = low;
  top.objects = {leaf, outside, root};
  int closureCalls = 0;
  top.changed.subscribe(low, &Linked::add);
  // The bound 100 replaces the event's own argument: changed(3) gives the stranger 100, and the
  // copied leaf 3.
  top.changed.subscribe(stranger, &Linked::add, 100);
  top.changed.subscribe(low, [&](int) { ++closureCalls; });

  // The copy goes under a leaf of the very tree being copied, and must still have just the
  // original's children.
  SceneObject& copy = root.copy(leaf);
  copy.child(0).setName("Copied leaf");
  copy.setParent(nullptr);
  copy.setActive(true);
  Linked& copiedTop = *copy.get<Linked>();
  EXPECT_EQ(copiedTop.partnerAtWake, "Copied leaf");
  EXPECT_EQ(copiedTop.objects, (std::vector<Ref<SceneObject>>{copy.child(0), outside, copy}));
  copiedTop.changed(3);
  EXPECT_EQ(copiedTop.partner->total, 3);
  EXPECT_EQ(low.total, 0);
  EXPECT_EQ(stranger.total, 100);
  EXPECT_EQ(closureCalls, 0);
}

TEST_F(SceneTree, AHandlerSubscribesOnceAndEndsWithItsOwner) {
  Linked& source = SceneObject::create("Source").add<Linked>();
  Linked& listener = SceneObject::create("Listener").add<Linked>();
  source.changed.subscribe(listener, &Linked::add);
  source.changed.subscribe(listener, &Linked::add);
  source.changed(1);
  EXPECT_EQ(listener.total, 1);
  listener.destroy();
  runFrames();
  EXPECT_FALSE(source.changed.hasHandlers());
  source.changed(1);
}

TEST_F(SceneTree, ASceneWakesWholeAndASingleLoadSparesOnlyWhatIsKept) {
  Scenes::add({"Scenes/Yard.scene", [this] {
                 Linked& first = SceneObject::create("First").add<Linked>();
                 // Second is made after First has its component, so the name is seen at waking
                 // only if waking waits for the whole scene.
                 first.partner = SceneObject::create("Second").add<Linked>();
                 probe(first.object(), "yard");
               }});
  Scenes::add({"Scenes/Shed.scene", [] { SceneObject::create("Shed"); }});
  const Ref<SceneObject> kept = SceneObject::create("Kept");
  Scenes::keepAcrossScenes(*kept);
  probe(SceneObject::create("Old"), "old").on["destroy"] = [] { SceneObject::create("Last words"); };
  takeTrace();

  EXPECT_FALSE(Scenes::load("Depot"));
  const Scenes::Operation yard = Scenes::load("Yard");
  const Scenes::Operation shed = Scenes::load(1, LoadMode::Additive);
  runFrames();
  EXPECT_FLOAT_EQ(yard->progress, 0.9f);
  takeTrace();
  runFrames();
  EXPECT_EQ(trace, "old.disable old.destroy yard.wake yard.enable yard.start yard.frame");
  EXPECT_EQ(Scenes::find<Linked>()->partnerAtWake, "Second");
  runFrames(2);
  ASSERT_TRUE(shed->isDone);
  EXPECT_EQ(Scenes::active().name(), "Yard");
  // Kept, First, Second and Shed. "Last words", made while the old scene was being destroyed, must
  // not survive it.
  EXPECT_EQ(Scenes::objectCount(), 4);

  Scenes::unload(*shed->scene);
  runFrames(2);
  EXPECT_FALSE(Scenes::findByName("Shed"));
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace lumbreck
