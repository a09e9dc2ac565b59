/*
 * Presses, moves and releases fingers on a joystick and reads the result as input axes.
 */
#include "kits/joystick/joystick.h"

#include "support/interface_test.h"

namespace lumbreck {
namespace {

using JoystickTest = InterfaceTest;

TEST_F(JoystickTest, FollowsOneFingerAndCentresWhenLetGoOrHidden) {
  const ui::Node base = canvas.child("Stick").at(ui::kBottomLeft, {}, {200, 200}).touchable().with<Joystick>("X", "Y");
  // The stick's centre is at (100, 100), so 30 to the right reads 0.5 and 60 would be full throw.
  press({130, 100}, 1);
  EXPECT_FLOAT_EQ(Input::axis("X"), 0.5f);
  press({20, 100}, 2);
  release(2);
  move({100, 600}, 1);
  EXPECT_FLOAT_EQ(Input::axis("X"), 0);
  EXPECT_FLOAT_EQ(Input::axis("Y"), 1);
  release(1);
  EXPECT_EQ(Input::axis("Y"), 0);

  press({100, 10});
  base.hidden();
  EXPECT_EQ(Input::axis("Y"), 0);
}

}  // namespace
}  // namespace lumbreck
