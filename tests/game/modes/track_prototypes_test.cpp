/*
 * Exercises the track puzzle's prototypes with objects placed by hand and pointer input fed in by
 * the case. A camera straight above the origin turns world positions into screen points, so a case
 * can press or move exactly over an object and compare where it ends up. Input and moves take
 * effect only once frames run, so each step is followed by some. Joining tracks, dragging, sliding
 * along a spline and creeping to a target are each covered alone.
 */
#include "game/modes/track/prototypes.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"
#include "support/engine_test.h"

namespace lumbreck::track_puzzle {
namespace {

/// A camera 100 above the origin, looking straight down with +z at the top of the screen.
class TrackPrototypesTest : public EngineTest {
 protected:
  TrackPrototypesTest() {
    eye.setTag(Camera::kMainTag);
    eye.setPose({{0, 100, 0}, euler(90, 0, 0)});
    eye.add<Camera>();
  }

  // Makes a straight spline of two points. The object that carries it is created here and owned by
  // the scene, so a reference can be returned.
  static Spline& line(std::string name, Vec3 from, Vec3 to) {
    return Spline::through(SceneObject::create(std::move(name)), std::array{from, to});
  }

  SceneObject& eye = SceneObject::create("Eye");
};

TEST_F(TrackPrototypesTest, ADraggedPointIsJoinedToATrackAndTheChainMovesOn) {
  Spline& siding = line("Siding", {}, {10, 0, 0});
  SceneObject& end = siding.points().back()->object();
  end.add<SphereCollider>(1.f, Vec3(), Solidity::Trigger);
  auto& detect = end.add<TrackDetect>();

  Spline& loose = line("Loose", {30, 0, 0}, {40, 0, 0});
  SceneObject& dragged = loose.points().front()->object();
  dragged.setTag("drag");
  dragged.add<RigidBody>(Motion::Kinematic);
  dragged.add<SphereCollider>(1.f, Vec3(), Solidity::Trigger);
  auto& link = loose.object().add<Grabber>();
  link.current = loose.points().front();
  auto& next = SceneObject::create("Next").add<Grabber>();
  // Only the first link of the chain starts enabled, and the second waits until the first has done
  // its work.
  next.setEnabled(false);
  link.next = next;
  detect.grabber = link;
  runFrames();

  // The loose track starts at 30, so moving it by -20 lays its first point exactly on the end of
  // the siding at 10.
  loose.object().setPosition({-20, 0, 0});
  runSeconds(0.1f);
  // Touching is not enough at once: after 0.1 seconds nothing is joined, and after 0.3 it is.
  EXPECT_FALSE(siding.points().back()->connection());
  runSeconds(0.2f);
  ASSERT_TRUE(siding.points().back()->connection());
  // Both points refer to one shared connection, not to one each.
  EXPECT_EQ(siding.points().back()->connection(), loose.points().front()->connection());
  // The join comes first and the handover later. The first link stays enabled for now and gives
  // way within the next 1.1 seconds.
  EXPECT_TRUE(link.isEnabled() && !next.isEnabled());
  runSeconds(1.1f);
  EXPECT_TRUE(next.isEnabled());
  EXPECT_FALSE(link.isEnabled());
}

TEST_F(TrackPrototypesTest, OneFingerDragsACubeAtItsDepthAndNothingElse) {
  SceneObject::create("Dragger").add<Dragging>();
  const auto thing = [](const char* tag, Vec3 position) -> SceneObject& {
    SceneObject& made = SceneObject::create(tag);
    made.setTag(tag);
    made.setPosition(position);
    made.add<BoxCollider>(Vec3(4));
    return made;
  };
  SceneObject& cube = thing("cube", {});
  SceneObject& rock = thing("rock", {0, 0, 30});
  const Camera& camera = *eye.get<Camera>();
  // Taken before the drag, since the cube's position on screen changes with it.
  const Vec3 onScreen = camera.worldToScreen(cube.position());

  InputFeed::press(Vec2(onScreen), 1);
  runFrames();
  InputFeed::move(Vec2(onScreen) + Vec2(40, 0), 1);
  runFrames();
  // The cube follows the finger by the same 40 pixels without changing height, so its distance
  // from the camera's plane is kept.
  EXPECT_NEAR(camera.worldToScreen(cube.position()).x, onScreen.x + 40, 0.5f);
  EXPECT_NEAR(cube.position().y, 0, 1e-3f);
  InputFeed::release(1);
  runFrames();

  const Vec3 rockOnScreen = camera.worldToScreen(rock.position());
  InputFeed::press(Vec2(rockOnScreen), 1);
  runFrames();
  InputFeed::move(Vec2(rockOnScreen) + Vec2(40, 0), 1);
  runFrames();
  // The rock gets the same gesture and has a collider too, but its tag is not the one that can be
  // dragged.
  EXPECT_EQ(rock.position(), Vec3(0, 0, 30));
}

TEST_F(TrackPrototypesTest, TheSliderFollowsThePointerWithinItsWindowBeyondCube23) {
  SceneObject::create("Cube23").setPosition({-60, 0, 0});
  SceneObject& ground = SceneObject::create("Ground");
  ground.setPosition({0, -1, 0});
  // The box is 2 high and centred at -1, so its top lies at height 0, level with the track, for
  // the pointer to land on.
  ground.add<BoxCollider>(Vec3(400, 2, 400));
  Spline& track = line("Track", {-100, 0, 0}, {100, 0, 0});
  SceneObject& slider = SceneObject::create("Slider");
  slider.add<SplineController>(track);
  slider.add<AdjustPositionTest>();
  const Camera& camera = *eye.get<Camera>();
  // Pointing at 60 and at -70 stops the slider at 35 and -35, which is 95 and 25 beyond the cube
  // at -60.
  for (const auto& [pointed, expected] : {std::pair{0.f, 0.f}, {60.f, 35.f}, {-70.f, -35.f}}) {
    // The pointer is aimed 5 beside the track, so the slider has to take only the position along
    // it.
    InputFeed::move(Vec2(camera.worldToScreen({pointed, 0, 5})));
    runFrames(2);
    EXPECT_NEAR(slider.position().x, expected, 0.5f) << pointed;
  }
}

TEST_F(TrackPrototypesTest, TheCreeperMovesAFixedStepAFrameOnlyOnceStarted) {
  auto& creeper = SceneObject::create("Creeper").add<test>();
  creeper.target = SceneObject::create("Target");
  creeper.target->setPosition({1, 0, 0});
  runFrames(3);
  EXPECT_EQ(creeper.object().position(), Vec3());
  creeper.start = true;
  runFrames(2);
  // Two frames make 0.3, so a step is 0.15 whatever time the frame took.
  EXPECT_NEAR(creeper.object().position().x, 0.3f, 1e-5f);
  runFrames(10);
  // Ten more steps would reach 1.8, but the creeper stops exactly on its target and does not swing
  // past it.
  EXPECT_EQ(creeper.object().position(), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace lumbreck::track_puzzle
