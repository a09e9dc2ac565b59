/*
 * Feeds raw input events between frames and checks what each following frame reports. Events queue
 * up in InputFeed, and runFrames() lets Input take them in one phase at a time, so a gesture that
 * fits between two frames is spread over several. The order of feeding and running frames is
 * therefore what each test is about.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace lumbreck {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AFlickBetweenTwoFramesIsStillSeenPhaseByPhase) {
  InputFeed::press({10, 10});
  InputFeed::move({20, 10});
  InputFeed::move({40, 10});
  InputFeed::release();

  runFrames();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(Input::pointer(), Vec2(10, 10));
  EXPECT_EQ(Input::axis("Mouse X"), 0);
  EXPECT_TRUE(Input::wentDown(MouseButton::Primary));
  runFrames();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
  // Both moves merge into one: from x 10 to 40 makes 30, which the axis reports as 3.
  EXPECT_EQ(Input::touches()[0].delta, Vec2(30, 0));
  EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 3);
  runFrames();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::wentUp(MouseButton::Primary));
  runFrames();
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, ASecondFingerLeavesThePointerAloneAndLeavingTheScreenCancelsBoth) {
  InputFeed::press({10, 10}, 0);
  InputFeed::press({90, 90}, 1);
  InputFeed::key(Key::A, true);
  runFrames();
  InputFeed::move({80, 80}, 1);
  runFrames();
  EXPECT_EQ(Input::pointer(), Vec2(10, 10));
  EXPECT_EQ(Input::axis("Horizontal"), -1);

  // Going away and coming back happens between two frames, yet the next frame still reports the
  // cancelled touches and the released key.
  engine->setInBackground(true);
  engine->setInBackground(false);
  runFrames();
  ASSERT_EQ(Input::touches().size(), 2U);
  EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Cancelled);
  EXPECT_FALSE(Input::isHeld(MouseButton::Primary));
  EXPECT_TRUE(Input::wentUp(Key::A));
}

TEST_F(InputTest, AKeyTappedBetweenTwoFramesIsHeldForOne) {
  InputFeed::key(keyNamed("escape").value(), true);
  InputFeed::key(Key::Escape, false);
  runFrames();
  EXPECT_TRUE(Input::wentDown(Key::Escape));
  runFrames();
  EXPECT_TRUE(Input::wentUp(Key::Escape));
}

}  // namespace
}  // namespace lumbreck
