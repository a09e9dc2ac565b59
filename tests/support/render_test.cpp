/*
 * Draws into an offscreen surface and reads the picture back. The graphics are made once and kept,
 * so later draws of a test reuse them. Cameras and lights are added as scene objects, and the
 * references returned do not own them.
 */
#include "support/render_test.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace lumbreck {

Bitmap RenderTest::draw(const Overlay& overlay, std::function<void()> beforeDrawingOnScreen) {
  const unsigned framebuffer = surface_->beginPicture();
  if (!graphics_) graphics_.emplace();
  graphics_->draw(overlay, framebuffer, std::move(beforeDrawingOnScreen));
  return graphics_->screenshot();
}

Camera& RenderTest::addCamera(Vec3 position, Vec3 target) {
  SceneObject& object = SceneObject::create("Camera");
  object.setTag(Camera::kMainTag);
  object.setPosition(position);
  object.lookAt(target);
  return object.add<Camera>();
}

Light& RenderTest::addSun(float elevation, float heading) {
  SceneObject& object = SceneObject::create("Sun");
  // A directional light depends on its rotation alone, so no position is set.
  object.setRotation(euler(elevation, heading, 0));
  return object.add<Light>(LightType::Directional, Color{1, 0.96f, 0.88f}, 1.1f);
}

}  // namespace lumbreck
