/*
 * Carries out one step of the shunting guide at each call of drive, keeping nothing between calls,
 * so a tap that failed is simply tried again. Without a guide in the scene, DrivingBot drives.
 */
#include "playtest/bots/cargo_bot.h"

#include <optional>

#include "engine/scene/scenes.h"
#include "game/world/cargo/cargo_controller.h"
#include "game/world/cargo/shunting_guide.h"
#include "playtest/bots/cab.h"
#include "playtest/player.h"

namespace lumbreck {

bool CargoBot::recognisesLevel() const { return DrivingBot::recognisesLevel() && Scenes::find<Cargo_Controller>(); }

void CargoBot::drive(Player& player, Cab& cab) {
  constexpr int kShuntingBand = 2;
  const Ref<ShuntingGuide> guide = Scenes::find<ShuntingGuide>();
  if (!guide) return DrivingBot::drive(player, cab);

  cab.answerPrompts();
  const auto turnRound = [&](std::string_view button) {
    if (Player::canTap(button)) player.tap(button);
  };
  // Only DrawForward and BackUp go on to the lever below. Selecting reverse and setting the points
  // return first, which leaves the throttle as it was for that call.
  switch (guide->nextMove()) {
    case ShuntingGuide::Move::DrawForward:
      if (guide->cargo->Reversbool) turnRound("BtnForward");
      break;
    case ShuntingGuide::Move::SelectReverse: return turnRound("BtnBackward");
    case ShuntingGuide::Move::SetPoints: {
      const std::optional<JunctionSide> siding = guide->sidingSide;
      if (!siding) throw PlayError("the guide asks for the points of no siding");
      return cab.chooseSide(*siding);
    }
    case ShuntingGuide::Move::BackUp: break;
  }
  cab.selectBand(kShuntingBand);
}

}  // namespace lumbreck
