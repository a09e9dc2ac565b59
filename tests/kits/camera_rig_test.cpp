#include "kits/camera_rig/camera_rig.h"

#include "engine/render/camera.h"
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
  EXPECT_NEAR(eye.position().x, 15, 0.3f);
  EXPECT_NEAR(camera.fieldOfView, 50, 0.6f);
  output.updatesOnRequest = true;
  runSeconds(1);
  EXPECT_NEAR(eye.position().x, 15, 0.3f);
}

}  // namespace
}  // namespace lumbreck
