/*
 * Runs the camera rig's parts on small scenes and checks the numbers they give. The output is
 * driven through whole frames and picks among viewpoints by priority, while the arm and the touch
 * axes are asked directly for their values.
 */
#include "kits/camera_rig/camera_rig.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "kits/camera_rig/camera_arm.h"
#include "kits/camera_rig/touch_axes.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using CameraRigTest = EngineTest;

RigViewpoint& addViewpoint(Vec3 position, int priority, float fieldOfView) {
  RigViewpoint& viewpoint = SceneObject::create("Viewpoint").add<RigViewpoint>();
  viewpoint.object().setPosition(position);
  viewpoint.priority = priority;
  viewpoint.lens.fieldOfView = fieldOfView;
  return viewpoint;
}

TEST_F(CameraRigTest, CutsToTheFirstViewpointAndBlendsToABetterOne) {
  SceneObject& eye = SceneObject::create("Output");
  const Camera& camera = eye.add<Camera>();
  RigOutput& output = eye.add<RigOutput>();
  output.blendSeconds = 1;
  addViewpoint({10, 0, 0}, 5, 40).lookAt = SceneObject::create("Aim");
  addViewpoint({0, 99, 0}, 1, 90);
  runFrames();
  EXPECT_EQ(eye.position(), Vec3(10, 0, 0));
  EXPECT_NEAR(eye.forward().x, -1, 1e-4f);

  addViewpoint({20, 0, 0}, 9, 60);
  runSeconds(0.5f);
  // Half of a one second blend takes x from 10 to 20 as far as 15, and the field of view from 40
  // to 60 as far as 50.
  EXPECT_NEAR(eye.position().x, 15, 0.3f);
  EXPECT_NEAR(camera.fieldOfView, 50, 0.6f);
  output.updatesOnRequest = true;
  runSeconds(1);
  EXPECT_NEAR(eye.position().x, 15, 0.3f);
}

TEST_F(CameraRigTest, AnArmDrawsInAtOnceBeforeSomethingSolidAndLetsOutSlowly) {
  SceneObject& wall = SceneObject::create("Wall");
  wall.setPosition({0, 0, -10});
  wall.add<BoxCollider>(Vec3(4, 4, 0.2f));
  runFrames(1);
  CameraArm arm{.lensClearance = 0.2f, .regrowth = 0.5f};
  const Vec3 back{0, 0, -20};
  // The wall's near face is at -9.9, and the clearance of 0.2 leaves the arm at -9.7.
  EXPECT_NEAR(arm.follow({}, back, 0.02f).z, -9.7f, 0.01f);
  wall.destroy();
  runFrames(1);
  // Regrowth is a share of the full length per second: 0.5 * 0.5 s * 20 gives 5.
  EXPECT_NEAR(arm.follow({}, back, 0.5f).z, -9.7f - 5, 0.01f);
  EXPECT_FLOAT_EQ(arm.follow({}, back, 10).z, -20);
}

TEST_F(CameraRigTest, AFingerStandsInForTheMouseAxes) {
  const TouchAxes axes{{10, 5}};
  InputFeed::press({100, 100}, 1);
  runFrames();
  InputFeed::move({130, 90}, 1);
  runFrames();
  // The finger moved by (30, -10), and the divisors 10 and 5 make that 3 and -2.
  EXPECT_EQ(axes.read("Mouse X"), 3);
  EXPECT_EQ(axes.read("Mouse Y"), -2);
  EXPECT_EQ(axes.read("Zoom"), 0);
  EXPECT_TRUE(logged("Input <Zoom> not recognyzed."));
}

}  // namespace
}  // namespace lumbreck
