// The fixture for tests that look at drawn pictures. It needs no display.
#pragma once

#include <memory>
#include <optional>

#include "engine/platform/surface.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "support/engine_test.h"

namespace lumbreck {

class Camera;
class Light;

class RenderTest : public EngineTest {
 protected:
  /// Draws the cameras and `overlay` at the screen's size; `savePng` keeps the picture.
  Bitmap draw(const Overlay& overlay = {}, std::function<void()> beforeDrawingOnScreen = {});
  /// Made by the first `draw`.
  Graphics& graphics() { return graphics_.value(); }
  /// Of the last `draw`.
  FrameStats stats() const { return graphics_.value().stats(); }

  static Camera& addCamera(Vec3 position, Vec3 target);
  /// `elevation` degrees above the horizon, shining toward `heading`.
  static Light& addSun(float elevation = 45, float heading = 30);

 private:
  std::unique_ptr<Surface> surface_ = makeOffscreenSurface();
  std::optional<Graphics> graphics_;
};

}  // namespace lumbreck
