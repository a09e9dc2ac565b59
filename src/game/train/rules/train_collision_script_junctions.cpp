// The trigger rules of junctions: a trigger opens a short window in which choosing its side arms the junction.
#include "engine/ui/image.h"
#include "game/levels/level_identity.h"
#include "game/missions/game_master.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/rules/train_collision_script.h"
#include "game/world/guidance/junction_aids.h"

namespace lumbreck {
namespace {

constexpr float kJunctionWindowSeconds = 5;

}  // namespace

void TrainCollisionScript::showIndicator(JunctionSide side, bool chosen) const {
  const Ref<ui::Image> indicator = side == JunctionSide::Right ? RightIndicator : LeftIndicator;
  if (indicator) indicator->color = chosen ? kLampGreen : kLampRed;
}

void TrainCollisionScript::approachRightJunction(Collider&) { approachJunction(JunctionSide::Right); }

void TrainCollisionScript::approachLeftJunction(Collider&) { approachJunction(JunctionSide::Left); }

// Runs once per trigger entered, which is why `i` can be counted up here.
void TrainCollisionScript::approachJunction(JunctionSide side) {
  junctionPending(side) = true;
  ++i;
  if (gamasterScript) {
    if (kJunctionHintLevels.contains(LevelIdentity::CurrentId())) gamasterScript->showJunctionHint(side, true);
    // A side picked before the trigger is chosen again, now that the pending flag and `i` stand
    // for this junction. Moving this above those two lines would apply the choice to the old
    // state.
    if (gamasterScript->chosenSide() == side) gamasterScript->chooseSide(side);
  }
  closeJunctionWindowLater(side);
}

// Called at every physics step inside the trigger, so its assignments must bear repetition. `i` is
// therefore copied from the trigger's `tempI`, as counting it up would add one at each step. The
// two side flags exclude each other. It relies on `gamasterScript` being set.
void TrainCollisionScript::followCargoJunction(const Collider& trigger, JunctionSide side) {
  inCargoJunction(side) = true;
  inCargoJunction(opposite(side)) = false;
  i = trigger.object().get<CargoTrackChangeScript>()->tempI;
  showIndicator(opposite(side), false);
  gamasterScript->setJunction(i, gamasterScript->chosenSide() == side);
  closeJunctionWindowLater(side);
}

void TrainCollisionScript::closeJunctionWindowLater(JunctionSide side) {
  invokeAfter(kJunctionWindowSeconds, side == JunctionSide::Right ? &TrainCollisionScript::RightBoolFalse_Delay
                                                                  : &TrainCollisionScript::LeftBoolFalse_Delay);
}

// Ends the window whether or not a side was chosen, and leaves `i` as it is.
void TrainCollisionScript::closeJunctionWindow(JunctionSide side) {
  showIndicator(side, false);
  if (gamasterScript) gamasterScript->showTurnLamp(side, false);
  junctionPending(side) = false;
}

}  // namespace lumbreck
