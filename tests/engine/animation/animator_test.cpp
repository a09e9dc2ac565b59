/*
 * Plays small clips on a three-level tree and reads the result from the position of its leaf. Most
 * clips slide the leaf evenly along x, so its position shows directly how far the animation has
 * run. The tests set parameters, let time pass and compare x with a value worked out by hand,
 * covering transitions, blending, events, clocks, copies and the simpler clip player.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

// A little more than two frames at 60 a second, for a leaf that moves 1 a second.
constexpr float kFrameTolerance = 0.04f;

AnimationClip slide(std::string name, float from, float to, float seconds = 1) {
  return AnimationClip(std::move(name)).move("Leaf", {{0, kRight * from}, {seconds, kRight * to}}, Between::Linear);
}

class AnimatorTest : public EngineTest {
 protected:
  float x() const { return leaf.localPosition().x; }

  SceneObject& root = SceneObject::create("Door");
  SceneObject& leaf = root.addChild("Frame").addChild("Leaf");
};

TEST_F(AnimatorTest, ATwoStateAnimatorTurnsRoundWhereItIs) {
  // The one clip serves both ways: 0.6 seconds forward and 0.2 back leave the leaf at 0.4, not at
  // either end.
  Animator& door = root.add<Animator>(twoState(slide("Open", 0, 1), "DoorOpen", "DoorClosed"));
  EXPECT_TRUE(door.hasParameter("DoorClosed"));
  runSeconds(1);
  EXPECT_EQ(x(), 0);
  door.setBool("DoorOpen", true);
  runSeconds(0.6f);
  door.setBool("DoorOpen", false);
  runSeconds(0.2f);
  EXPECT_NEAR(x(), 0.4f, kFrameTolerance);
  door.setBool("DoorOpen", true);
  runSeconds(2);
  EXPECT_EQ(x(), 1);
}

TEST_F(AnimatorTest, TransitionsFadeEvenWhenInterruptedAndFallBackOnTheRestingPose) {
  // Set before the animator is added, so that -4 is the resting pose it returns to when a state
  // does not move the leaf.
  leaf.setLocalPosition(kRight * -4.f);
  AnimationGraph graph;
  graph.state(AnimationClip("Rest")).state(slide("Low", 2, 2, 5)).state(slide("High", 9, 9, 2));
  graph.transition("Rest", "Low", whenSet("Go"), 1)
      .transition(AnimationGraph::kAnyState, "High", whenEquals("Gear", 2), 1);
  graph.then("High", "Rest", 0);
  Animator& animator = root.add<Animator>(graph.share());
  animator.setBool("Go", true);
  runSeconds(0.5f);
  // Halfway through the fade from -4 to 2.
  EXPECT_NEAR(x(), -1, 0.15f);

  animator.setBool("Go", false);
  animator.setInt("Gear", 2);
  runSeconds(0.5f);
  // The second fade starts from the mix reached so far: halfway from -1 to 9 is 4.
  EXPECT_NEAR(x(), 4, 0.25f);
  // Gear is cleared first, or the transition from any state would lead back to High once its two
  // seconds are over.
  animator.setInt("Gear", 0);
  runSeconds(1.6f);
  EXPECT_TRUE(animator.isIn("Rest"));
  EXPECT_EQ(x(), -4);
}

TEST_F(AnimatorTest, BlendedClipsKeepInStepAndMixTheirStrides) {
  AnimationClip walk = slide("Walk", 0, 1, 3).looped();
  AnimationClip run = slide("Run", 0, 3, 1).looped();
  walk.rootVelocity = kForward;
  run.rootVelocity = kForward * 5.f;
  Animator& animator = root.add<Animator>(AnimationGraph().blend("Move", "Pace", {{0, walk}, {1, run}}).share());
  Vec3 travelled;
  animator.applyRootMotion = true;
  animator.onRootMotion.subscribe(root, [&travelled](Vec3 step) { travelled += step; });
  animator.setFloat("Pace", 0.5f);
  root.setRotation(euler(0, 90, 0));
  runSeconds(1);
  // The mixed lap lasts 2 seconds, the mean of 3 and 1, so one second is half a lap. Half of the
  // mean slide, 2, is 1.
  EXPECT_NEAR(x(), 1, kFrameTolerance);
  // Strides are mixed per lap, not per second: walking covers 3 and running 5, so the mean of 4
  // over 2 seconds gives 2. The turn of 90 degrees points forward along x.
  EXPECT_NEAR(travelled.x, 2, kFrameTolerance);
}

TEST_F(AnimatorTest, EventsComeOnceALapAndNumbersReachTheirSetter) {
  int starts = 0;
  int ends = 0;
  float alpha = 0;
  AnimationClip clip("Blink");
  clip.drive(
      "", "alpha", [&](SceneObject&, float value) { alpha = value; }, {{0, 0}, {1, 1}}, Between::Linear);
  clip.at(0, [&](SceneObject&) { ++starts; }).at(1, [&](SceneObject&) { ++ends; }).looped();
  root.add<Animator>(playing(clip));
  runSeconds(2.5f);
  // Starts fall at 0, 1 and 2 seconds, ends at 1 and 2.
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 2);
  EXPECT_NEAR(alpha, 0.5f, kFrameTolerance);
}

TEST_F(AnimatorTest, OnlyRealTimeRunsDuringAPauseAndACopyMovesItsOwnTree) {
  root.add<Animator>(playing(slide("Open", 0, 1)));
  runSeconds(0.25f);
  SceneObject& copy = root.copy();
  // The copy carries on from 0.25 and, on real time, reaches 0.75 while the scaled clock stands
  // still.
  copy.get<Animator>()->clock = AnimationClock::Real;
  Time::setScale(0);
  runSeconds(0.5f);
  EXPECT_NEAR(x(), 0.25f, kFrameTolerance);
  EXPECT_NEAR(copy.findDescendant("Leaf")->localPosition().x, 0.75f, kFrameTolerance);
}

TEST_F(AnimatorTest, DisablingFreezesWhileSwitchingTheObjectOffRewinds) {
  Animator& animator = root.add<Animator>(playing(slide("Open", 0, 1)));
  runSeconds(0.25f);
  animator.setEnabled(false);
  runSeconds(1);
  animator.setEnabled(true);
  runSeconds(0.25f);
  EXPECT_NEAR(x(), 0.5f, kFrameTolerance);
  root.setActive(false);
  root.setActive(true);
  runFrames();
  EXPECT_NEAR(x(), 0, kFrameTolerance);
}

TEST_F(AnimatorTest, AClipPlayerDoesNotRestartWhatIsPlaying) {
  ClipPlayer& player =
      root.add<ClipPlayer>(AnimationGraph().state(slide("idle", 0, 0)).state(slide("run", 0, 1)).share());
  player.setClipSpeed("run", 0.5f);
  for (int frame = 0; frame < 60; ++frame) {
    // Asked for on each frame, the clip must still run through: 60 frames at half speed reach 0.5,
    // whereas a restart each time would hold it near 0.
    player.keepPlaying("run");
    runFrames();
  }
  player.stop();
  runSeconds(1);
  // Stopping leaves the leaf where it was, so a further second changes nothing.
  EXPECT_NEAR(x(), 0.5f, kFrameTolerance);
  EXPECT_FALSE(player.isPlaying("run"));
}

}  // namespace
}  // namespace lumbreck
