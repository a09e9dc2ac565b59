/*
 * Finds a walker's parts, looks up a stage's target, and moves or turns the walker by one frame's
 * share.
 */
#include "game/missions/passengers/walker.h"

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"

namespace lumbreck {
namespace {

constexpr float kTurnPerSecond = 9;

}  // namespace

void Walker::findOwnParts() {
  anim = object().get<Animator>();
  if (!_me) _me = object();
}

Ref<SceneObject> Walker::targetOfStage(int stage) const {
  const Ref<SceneObject> targets[] = {Target1, Target2, Target3, Target4};
  return targets[stage - 1];
}

void Walker::stepStraightTo(Ref<SceneObject> target) {
  if (target) object().setPosition(moveTowards(object().position(), target->position(), speed * Time::delta()));
}

void Walker::turnTo(Ref<SceneObject> target, Turning turning) {
  if (!target) return;
  const Vec3 direction = directionOf(target->position() - _me->position());
  // Standing on the target gives no direction to face.
  if (direction == Vec3()) return;
  // At 60 frames a second this covers 9/60, or 15%, of the turn that is left, so it starts fast
  // and eases in.
  const Quat turned = lerp(_me->rotation(), lookRotation(direction), kTurnPerSecond * Time::delta());
  // Yaw alone keeps the figure upright when the target lies higher or lower.
  _me->setRotation(turning == Turning::Full ? turned : euler(0, eulerOf(turned).y, 0));
}

}  // namespace lumbreck
