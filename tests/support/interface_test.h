// The fixture for tests that touch or look at an interface: a screen of 1280 × 720 and a canvas whose units are pixels.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/builder.h"
#include "support/render_test.h"

namespace lumbreck {

class InterfaceTest : public RenderTest {
 protected:
  InterfaceTest();

  // Each lets a frame pass.
  void press(Vec2 point, int finger = InputFeed::kMouseFinger);
  void move(Vec2 point, int finger = InputFeed::kMouseFinger);
  void release(int finger = InputFeed::kMouseFinger);
  void tap(Vec2 point);

  Bitmap drawInterface();

  ui::Node canvas;
  /// An owner for closures.
  SceneObject& listener;
};

/// Passes when both corners are within a hundredth.
testing::AssertionResult sameRect(const Rect& actual, const Rect& expected);

}  // namespace lumbreck
