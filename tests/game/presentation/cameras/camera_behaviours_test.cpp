/*
 * Lets camera scripts run for some frames and compares the pose or the view they settle on. Each
 * case adds one script to the same camera object and uses the train as whatever that script
 * follows, turns or takes its speed from. Smoothed values need time to arrive, so those cases run
 * for seconds before they compare. Touch cases feed finger positions and run frames between them,
 * since a gesture is made of the change from one frame to the next.
 */
#include "game/presentation/cameras/camera_behaviours.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "game/presentation/cameras/map_camera.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "kits/spline/spline_controller.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

class CameraBehavioursTest : public EngineTest {
 protected:
  SceneObject& eye = SceneObject::create("Eye");
  Camera& camera = eye.add<Camera>();
  SceneObject& train = SceneObject::create("Train");
};

TEST_F(CameraBehavioursTest, TheChaseCameraTurnsTheShortWayAcrossNorthAndSettlesBehindItsTarget) {
  // From 350 to 10 degrees the short way is 20 degrees through north. The heading therefore stays
  // within 10 of north on each frame, and the long way round would fail at once.
  eye.setRotation(euler(0, 350, 0));
  train.setPose({{5, 2, 40}, euler(0, 10, 0)});
  eye.add<SmoothFollowScript>().target = train;
  for (int frame = 0; frame < 240; ++frame) {
    runFrames();
    ASSERT_LE(std::abs(angleDelta(0, headingOf(eye.forward()))), 10.1f);
  }
  // The resting place is 3.8 above and 15 behind the train, measured along the train's own axes
  // and not the world's.
  EXPECT_LT(distance(eye.position(), train.pose().at({0, 3.8f, -15})), 0.01f);
}

TEST_F(CameraBehavioursTest, TheFieldOfViewWidensWithSpeedUpToItsLimit) {
  auto& controller = train.add<SplineController>();
  eye.add<SpeedFovCamera>().train = controller;
  // The view gains 0.75 degrees for each unit of speed, so 10 gives 52.5. At 34 that would be
  // 70.5, and the limit of 60 holds.
  for (const auto& [speed, fieldOfView] : {std::pair{0.f, 45.f}, {10.f, 52.5f}, {34.f, 60.f}}) {
    controller.setSpeed(speed);
    runSeconds(4);
    EXPECT_NEAR(camera.fieldOfView, fieldOfView, 0.01f);
  }
}

TEST_F(CameraBehavioursTest, TheMapFindsThePlayerAndKeepsItsCoverageWhenTheScreenTurns) {
  Screen::display() = {.width = 2400, .height = 1080};
  train.setTag("Player");
  train.setPosition({7, 3, 9});
  eye.add<MinimapFollowTarget>().followPosition = true;
  runFrames(2);
  // The map takes over the player's position on the ground but keeps its own height of 100.
  EXPECT_EQ(eye.position(), Vec3(7, 100, 9));
  EXPECT_FLOAT_EQ(camera.orthographicSize, 200);

  Screen::setOrientation(Orientation::Portrait);
  runFrames(2);
  // Upright, the screen is much narrower, so the size has to grow for the map not to lose its
  // coverage at the sides.
  EXPECT_NEAR(camera.orthographicSize, 744.4f, 0.1f);
}

TEST_F(CameraBehavioursTest, SpreadingTwoFingersZoomsTheMapInWithoutPanningIt) {
  camera.orthographic = true;
  camera.orthographicSize = 100;
  eye.add<CameraPinchZoom>();
  InputFeed::press({300, 300}, 0);
  InputFeed::press({400, 300}, 1);
  runFrames(2);
  // The gap grows from 100 to 140 pixels and the size falls from 100 to 80, half a unit a pixel.
  // The midpoint stays at 350, so there is nothing to pan.
  InputFeed::move({280, 300}, 0);
  InputFeed::move({420, 300}, 1);
  runFrames(2);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 80);
  EXPECT_EQ(eye.position(), Vec3());
}

TEST_F(CameraBehavioursTest, AFingerDraggedOverTheTouchAreaSwingsTheViewAsFarAsItMoves) {
  ui::addInputDispatcher();
  const ui::Node area = ui::canvas("Screen").panel("TouchArea", kClear).touchable();
  auto& look = area.object().add<DragLook>();
  look.pivot = train;
  // Turning by as many degrees a screen as the screen has pixels in height makes the expected
  // angles easy to read from the finger's path.
  look.degreesAScreen = Screen::size().y;
  InputFeed::press({600, 300});
  runFrames(2);
  for (int step = 1; step <= 10; ++step) {
    // Ten steps move the finger 120 pixels sideways and 30 vertically, which is why the tilt has
    // to come out at a quarter of the turn.
    InputFeed::move({600.f + 12 * static_cast<float>(step), 300.f - 3 * static_cast<float>(step)});
    runFrames();
  }
  InputFeed::release();
  runFrames(2);
  // A degree a pixel, less what went by before the drag was deliberate.
  EXPECT_GT(look.angles.y, 80);
  EXPECT_LE(look.angles.y, 120);
  EXPECT_NEAR(look.angles.x, look.angles.y / 4, 1);
}

}  // namespace
}  // namespace lumbreck
