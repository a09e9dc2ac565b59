// The mission manager's junction choice and the lamps that show it.
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/levels/level_identity.h"
#include "game/missions/game_master.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/rules/train_collision_script.h"
#include "game/world/guidance/junction_aids.h"
#include "kits/spline/control_point.h"

namespace lumbreck {

void GameMaster::TrainMoveRight() { chooseSide(JunctionSide::Right); }

void GameMaster::TrainMoveLeft() { chooseSide(JunctionSide::Left); }

// The sound, the lamps and Right answer each press, even when no train rules are active; the
// indicators and the points need those rules.
void GameMaster::chooseSide(JunctionSide side) {
  TrainSfx::Play("points_switch", 0.6f);
  TurnRightNew(side == JunctionSide::Right);
  if (kJunctionHintLevels.contains(LevelIdentity::CurrentId())) showJunctionHint(side, false);

  const Ref<TrainCollisionScript> rules = GetActiveTrainCollisionScript();
  if (!rules) return;
  rules->showIndicator(side, true);
  rules->showIndicator(opposite(side), false);
  // The pending mark is taken and cleared in one step, so a second press of the same side does not
  // set the points again. It is cleared in a cargo junction too, though the points are left alone
  // there.
  const bool wasPending = std::exchange(rules->junctionPending(side), false);
  if (wasPending && !rules->inCargoJunction(side)) setJunction(rules->i, true);
}

void GameMaster::TurnRightNew(bool right) {
  Right = right;
  showTurnLamp(JunctionSide::Right, right);
  showTurnLamp(JunctionSide::Left, !right);
}

// TurnRightNew calls this once per side with opposite values, so one side is green with its text
// shown and the other black with its text hidden.
void GameMaster::showTurnLamp(JunctionSide side, bool lit) const {
  const bool right = side == JunctionSide::Right;
  if (const auto& lamp = right ? RightTurn_Image : LeftTurn_Image) lamp->color = lit ? kLampGreen : kBlack;
  setActiveIfSet(right ? RightTxt : LeftTxt, lit);
}

void GameMaster::showJunctionHint(JunctionSide side, bool shown) const {
  if (const auto arrows = leftrightarrowscript::_instance()) setActiveIfSet(arrows->arrow(side), shown);
  if (const auto& pulse = side == JunctionSide::Right ? rightbtnanim : leftbtnanim) pulse->setEnabled(shown);
}

// Junctions are numbered from 1 while the list starts at 0, so number 3 is entry 2. An entry
// without a JunctionSwitch is skipped.
void GameMaster::setJunction(int number, bool useJunction) const {
  const Ref<SceneObject> junction = entryAt(TrackChangeObject, number - 1);
  if (const auto points = junction ? junction->get<JunctionSwitch>() : nullptr) points->useJunction = useJunction;
}

}  // namespace lumbreck
