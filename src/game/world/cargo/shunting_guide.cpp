/*
 * Works out the driver's next move afresh on each frame from the engine's place, its direction and
 * the chosen side, and shows it as words, a hand or an arrow. No progress is stored, so a driver
 * who undoes a step is told it again.
 */
#include "game/world/cargo/shunting_guide.h"

#include "engine/ui/text.h"
#include "game/missions/game_master.h"
#include "game/world/cargo/cargo_controller.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

/// The engine's middle is this far past the points when all of it is.
constexpr float kClearOfPoints = 12;

const char* wordsFor(ShuntingGuide::Move move) {
  switch (move) {
    case ShuntingGuide::Move::DrawForward: return "Drive forward, past the siding's points";
    case ShuntingGuide::Move::SelectReverse: return "The wagons are behind you: select Reverse";
    case ShuntingGuide::Move::SetPoints: return "Set the points for the siding";
    case ShuntingGuide::Move::BackUp: break;
  }
  return "Open the throttle and back onto the wagons";
}

}  // namespace

ShuntingGuide::Move ShuntingGuide::nextMove() const {
  // With the last back axis on the wagons' own spline the points are behind the matter, and only
  // the direction is left to check.
  const bool onWagonsTrack = cargo->backAxis.back()->get<SplineController>()->spline() == cargo->spline->spline();
  if (sidingSide && !onWagonsTrack) {
    const float pastPoints = points->toLocal(cargo->engine->position()).z;
    // Going forward, the engine's middle must get 12 past the points; in reverse the bound is 0,
    // so that backing towards them does not bring this move up again. At 5 past, a forward engine
    // is told to drive on, a reversed one is not.
    if (pastPoints < (cargo->Reversbool ? 0 : kClearOfPoints)) return Move::DrawForward;
    if (cargo->Reversbool && cargo->GMaster->chosenSide() != *sidingSide) return Move::SetPoints;
  }
  return cargo->Reversbool ? Move::BackUp : Move::SelectReverse;
}

void ShuntingGuide::onEnable() { notice->setActive(true); }

void ShuntingGuide::onFrame() {
  const Move move = nextMove();
  instruction->text = wordsFor(move);
  cargo->hand->setActive(move == Move::SelectReverse);
  setActiveIfSet(pointsArrow, move == Move::SetPoints);
  forwardLamp->setActive(!cargo->Reversbool);
  reverseLamp->setActive(cargo->Reversbool);
}

void ShuntingGuide::onDisable() {
  setActiveIfSet(notice, false);
  setActiveIfSet(pointsArrow, false);
}

}  // namespace lumbreck
