/*
 * Checks that a camera's conversions between world, screen and viewport agree with its matrices,
 * in perspective and orthographic projection. The camera is moved, turned and rolled, so a
 * mixed-up axis or sign would show.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace lumbreck {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
  SceneObject& object = SceneObject::create("Camera");
  object.setPose({{3, 8, -20}, euler(20, 15, 5)});
  auto& camera = object.add<Camera>(CameraSettings{.viewport = {{0.5f, 0}, {1, 0.5f}}});
  const Vec3 point{9, 2, 4};

  for (const bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic);
    camera.orthographic = orthographic;
    const Vec3 onScreen = camera.worldToScreen(point);
    EXPECT_LT(distance(camera.screenToWorld(onScreen), point), 1e-3f);
    const Ray ray = camera.rayThrough(onScreen);
    EXPECT_LT(distance(ray.at(distance(ray.origin, point)), point), 1e-3f);
    const Vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * Vec4(point, 1);
    EXPECT_LT(distance(Vec2(clip) / clip.w * 0.5f + 0.5f, camera.screenToViewport(onScreen)), 1e-4f);
    // The viewport is the right half and lower half of 1280 by 720, so its centre is at (960,
    // 180); z carries the depth of 7.
    EXPECT_LT(distance(camera.worldToScreen(object.toWorld({0, 0, 7})), Vec3(960, 180, 7)), 0.01f);
  }
}

}  // namespace
}  // namespace lumbreck
