/*
 * Plays fingers on the screen by feeding input to the engine and running a frame after each
 * change, so that a tap's press and release fall in separate frames. The base fixture has started
 * the engine before the canvas and dispatcher are made.
 */
#include "support/interface_test.h"

#include "engine/ui/interface.h"

namespace lumbreck {

InterfaceTest::InterfaceTest()
    : canvas(ui::canvas("Canvas", 0, {.mode = ui::Scaler::Mode::Pixels})), listener(ui::addInputDispatcher()) {}

void InterfaceTest::press(Vec2 point, int finger) {
  InputFeed::press(point, finger);
  runFrames();
}

void InterfaceTest::move(Vec2 point, int finger) {
  InputFeed::move(point, finger);
  runFrames();
}

void InterfaceTest::release(int finger) {
  InputFeed::release(finger);
  runFrames();
}

void InterfaceTest::tap(Vec2 point) {
  press(point);
  release();
}

Bitmap InterfaceTest::drawInterface() {
  Overlay overlay;
  ui::buildOverlay(overlay);
  return draw(overlay);
}

testing::AssertionResult sameRect(const Rect& actual, const Rect& expected) {
  constexpr float kTolerance = 0.01f;
  // Each corner is judged by its distance, so one that is off by 0.008 on both axes, about 0.011
  // in all, fails.
  if (distance(actual.min, expected.min) < kTolerance && distance(actual.max, expected.max) < kTolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "it runs from (" << actual.min.x << ", " << actual.min.y << ") to ("
                                     << actual.max.x << ", " << actual.max.y << ")";
}

}  // namespace lumbreck
