/*
 * Checks how the lever, the brakes and an automatic stop change a train's speed over simulated
 * time. The fixture wires the component while its root is inactive and activates it afterwards;
 * each test then sets controls, runs frames and reads the speed of the first car. Rates are
 * inferred from speeds at two moments, so the durations and the expected values belong together.
 */
#include "game/train/train_move.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/selected_train.h"
#include "game/train/speed_ladder.h"
#include "game/train/train_manager.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

class TrainMoveTest : public EngineTest {
 protected:
  TrainMoveTest() {
    move.splineController = {car};
    move.TrainManagerScript = root.add<TrainManager>();
    move.ScrollbarSize = root.addInactiveChild("Lever").add<ui::Scrollbar>();
    move.ImagFill = root.addInactiveChild("Fill").add<ui::Image>();
    move.BrakeOff = root.addChild("BrakeOff");
    move.BrakeON = root.addChild("BrakeON");
    move.TrainBrakeSound = root.addChild("BrakeSound");
    // Every selectable train gets the same rules, so a test can change the selection and still
    // control the rules through one object.
    for (int rig = 0; rig < kSelectableTrains; ++rig) move.rulesOfRig(rig) = rules;
    root.setActive(true);
    runFrames();
  }

  SceneObject& root = SceneObject::createInactive("Train");
  TrainMove& move = root.add<TrainMove>();
  SplineController& car = root.addChild("Car").add<SplineController>();
  TrainCollisionScript& rules = root.addInactiveChild("Rules").add<TrainCollisionScript>();
};

TEST(ThrottleBand, ALeverSetToABoundBelongsToTheBandAbove) {
  // Zero is a band of its own, and anything above it up to 0.2 is the next. The top band includes
  // its upper end, and beyond 1 there is no band.
  const std::pair<float, std::optional<int>> cases[] = {{0, 0},    {0.01f, 1}, {0.2f, 2}, {0.5f, 3},
                                                        {0.6f, 4}, {0.8f, 5},  {1, 5},    {1.1f, std::nullopt}};
  for (const auto& [lever, band] : cases) EXPECT_EQ(throttleBandOf(lever), band) << lever;
}

TEST_F(TrainMoveTest, TheSpeedClimbsToTheBandsTargetAtTheMultipliedRate) {
  move.ScrollbarSize->setValue(0.5f);
  runSeconds(10);
  // Ten seconds to reach 5 is a rate of 0.5. After the multiplier, four seconds add 4, which is a
  // rate of 1, and the climb then ends at the band's target of 12.
  EXPECT_NEAR(car.speed(), 5, 0.05f);
  move.speedmulti();
  runSeconds(4);
  EXPECT_NEAR(car.speed(), 9, 0.05f);
  runSeconds(10);
  EXPECT_NEAR(car.speed(), 12, 0.05f);
  EXPECT_FLOAT_EQ(move.ImagFill->fillAmount, 0.6f);

  rules.TrainStopBoolMulti = true;
  car.setSpeed(0);
  runSeconds(1);
  EXPECT_EQ(car.speed(), 0);
}

TEST_F(TrainMoveTest, InARaceEachTrainHasItsOwnLadder) {
  Prefs::setInt(kSelectTrainKey, 4);
  move.RacingMode = true;
  move.ScrollbarSize->setValue(1);
  runSeconds(10);
  // 14 after ten seconds is a rate of 1.4. Thirty seconds would give 42, so 34 is the ladder's
  // limit and not a point on the climb.
  EXPECT_NEAR(car.speed(), 14, 0.05f);
  runSeconds(20);
  EXPECT_NEAR(car.speed(), 34, 0.05f);
}

TEST_F(TrainMoveTest, TheWheelsTurnAtOneRateHoweverManyCarsTheTrainHas) {
  SceneObject& wheel = root.addChild("Wheel");
  move.Wheels = {wheel};
  for (int more = 0; more < 4; ++more) move.splineController.push_back(root.addChild("Car").add<SplineController>());
  for (const Ref<SplineController>& each : move.splineController) each->setSpeed(10);
  move.LimitCrossBool = true;
  runSeconds(0.1f);
  // At speed 10 the wheel turns 500 degrees a second, or 50 in this time. Turning it once for each
  // of the five cars would give 250.
  EXPECT_NEAR(angleBetween(wheel.localRotation() * kUp, kUp), 50, 3);
}

TEST_F(TrainMoveTest, BrakingAndCoastingEndAtExactlyZeroAtALowFrameRate) {
  frameSeconds = 1 / 30.f;
  // The fall from 19.93 to 1.93 in 4.5 seconds is 4 a second, or about 0.133 a frame. That does
  // not divide the starting speed evenly, so the last step has to stop at zero instead of passing
  // it.
  car.setSpeed(19.93f);
  move.ScrollbarSize->setValue(1);
  move.BrakesApply_Click();
  runSeconds(4.5f);
  EXPECT_NEAR(car.speed(), 1.93f, 0.15f);
  EXPECT_TRUE(move.TrainBrakeSound->isActive());
  runSeconds(1);
  EXPECT_EQ(car.speed(), 0);
  EXPECT_FALSE(move.TrainBrakeSound->isActive());

  move.BrakesApplyOFF_Click();
  move.ScrollbarSize->setValue(0);
  car.setSpeed(0.11f);
  runSeconds(1);
  EXPECT_EQ(car.speed(), 0);
}

TEST_F(TrainMoveTest, AnAutomaticStopRollsOutFromTopSpeedAndFreesTheControlsAtIdle) {
  move.ScrollbarSize->setValue(1);
  move.BrakesApply_Click();
  // The lever is up and the brakes are on when the stop begins, and it must override both. An even
  // fall of 2 a second from 20 gives 10 after five seconds and zero after ten, within the eleven
  // waited.
  move.AutoStop();
  runSeconds(5);
  EXPECT_NEAR(car.speed(), 10, 0.05f);
  runSeconds(6);
  EXPECT_EQ(car.speed(), 0);
  EXPECT_FALSE(move.LimitCrossBool || move.ApplyBrakesBool);
  // The lever has to return to zero with the flags, or the freed controls would set the train
  // moving again.
  EXPECT_EQ(move.ScrollbarSize->value(), 0);
}

}  // namespace
}  // namespace lumbreck
