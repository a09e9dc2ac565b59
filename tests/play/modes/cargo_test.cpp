/*
 * Drives the shunting levels from the cab, fetching wagons from behind the engine or from a
 * siding. The fixture loads a level, opens the throttle and waits for an outcome, while the tests
 * read speed and wagon positions from the live scene. Direction comes first and throttle second in
 * these runs, except where a test changes direction on the move. Coupling brings the train to a
 * halt, so the throttle has to be opened again before the wagons can be pulled away.
 */
#include "content/models/trains/train_kind.h"
#include "engine/scene/scenes.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/train/speed_ladder.h"
#include "game/world/cargo/cargo_controller.h"
#include "game/world/cargo/stop_cargo.h"
#include "kits/spline/spline_controller.h"
#include "play/level_from_text.h"
#include "play/play_test.h"
#include "playtest/bots/cab.h"

namespace lumbreck {
namespace {

constexpr int kWagonsBehind = 23;
constexpr int kWagonsInRightSiding = 24;

class CargoTest : public PlayTest {
 protected:
  void start(int level) {
    game().load(level);
    player().tap("StartBtn");
    player().wait(1);
  }
  void openThrottle() { Cab(player()).selectBand(kTopBand); }
  static float speed() { return GameMaster::_instance->TrainEngineController->speed(); }
  // The loss comes from driving too far, so the patience is long: up to 200 seconds.
  void waitForLoss() {
    player().waitFor(
        "the loss", [] { return outcome() == Outcome::Lost; }, 200);
  }
};

TEST_F(CargoTest, TheEngineBacksUpAtShuntingSpeedAndCouplesWithoutAJump) {
  start(kWagonsBehind);
  const Ref<StopCargo> coupling = Scenes::find<StopCargo>();
  const Cargo_Controller& cargo = *coupling->CargoScript;
  openThrottle();
  player().wait(4);
  ASSERT_GT(speed(), 1);
  // Changing direction while rolling must stop the engine at once. The throttle is not touched
  // again, yet the engine then has to settle at exactly the shunting speed of 3.8.
  player().tap("Reverse");
  EXPECT_LT(speed(), 0.1f);

  player().wait(12);
  EXPECT_FLOAT_EQ(speed(), 3.8f);
  player().waitFor("the coupling", [&] { return coupling->SpeedControlBol; });
  player().wait(4);
  EXPECT_EQ(speed(), 0);
  EXPECT_FALSE(Player::canTap("Reverse"));
  EXPECT_FALSE(cargo.Camera1->isActive());
  // Wagons and markers are matched by index, so the children of FakeBuggy must keep the order of
  // Buggy. A gap of 0.3 or more would show as a jump.
  for (int wagon = 0; wagon < Cargo_Controller::kWagonCount; ++wagon) {
    EXPECT_LT(distance(cargo.Buggy[wagon]->position(), coupling->FakeBuggy->child(wagon).position()), 0.3f) << wagon;
  }

  openThrottle();
  player().wait(12);
  EXPECT_GT(speed(), 5);
  // Measured in the engine's own frame, where negative z is behind it. The last wagon must still
  // be four car pitches back after pulling away.
  EXPECT_NEAR(cargo.engine->toLocal(cargo.Buggy.back()->position()).z, -4 * kCarPitch, 0.3f);
}

TEST_F(CargoTest, PassingEitherShuntingLimitLoses) {
  // Each direction needs a fresh start, because the previous run ended in a loss.
  for (const char* direction : {"Forward", "Reverse"}) {
    start(kWagonsInRightSiding);
    player().tap(direction);
    openThrottle();
    waitForLoss();
    EXPECT_EQ(MissionFailReason::Reason(), "Left the yard without the wagons") << direction;
  }
}

TEST_F(CargoTest, ATrainAtTopSpeedRunsThroughTheYardUnlessItHasAFullStop) {
  for (const bool fullStop : {false, true}) {
    game().load(kWagonsBehind);
    // The engine starts at 120 and the wagons wait at 100, so it must reverse 20 to couple, then
    // run 580 forward to the delivery at 700. The two runs differ only in fullStop.
    playDrivingLevelFrom(std::string(R"({"id": 23, "name": "Cargo01", "landscape": "desert", "train": {"coaches": 0},
        "route": [{"straight": 900}], "along": [{"at": 120, "start": "left"},
        {"at": 100, "coupling": "A", "wagons": ["box", "flat", "tank", "coal"]},
        {"at": 700, "cargoDelivery": "B", "fullStop": )") +
                         (fullStop ? "true" : "false") + "}]}");
    start(kWagonsBehind);
    player().tap("Reverse");
    openThrottle();
    player().wait(10);
    // Opened a second time because coupling has stopped the train; it is then left open all the
    // way to the delivery.
    openThrottle();
    player().waitFor(
        "the end", [] { return outcome() != Outcome::None; }, 100);
    EXPECT_EQ(outcome(), fullStop ? Outcome::Won : Outcome::Lost);
  }
}

TEST_F(CargoTest, AMissedSidingCanBeTriedAgain) {
  start(kWagonsInRightSiding);
  player().tap("Reverse");
  openThrottle();
  // The same moves lose if they go on for long enough. After 18 seconds the siding is missed but
  // the level is still running, so the solver must be able to win from here.
  player().wait(18);
  EXPECT_TRUE(Player::sees("Drive forward"));
  solveCurrentLevel(player());
}

}  // namespace
}  // namespace lumbreck
