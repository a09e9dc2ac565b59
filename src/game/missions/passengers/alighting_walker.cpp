/*
 * Takes a passenger from the seat to the platform: two timed steps lead from sitting to standing
 * up and, 1.6 seconds after the start, set counter to 1. From then on onFrame walks and turns
 * toward the target of the current stage; it reads counter but does not advance it.
 */
#include "game/missions/passengers/alighting_walker.h"

#include "engine/animation/animator.h"

namespace lumbreck {
namespace {

constexpr float kSeatedSeconds = 0.8f;
constexpr float kStandingUpSeconds = 0.8f;

}  // namespace

void AlightingWalker::onWake() {
  findOwnParts();
  counter = 0;
  CurrentState = PlayAnim::SitAnim;
}

void AlightingWalker::onStart() { invokeAfter(kSeatedSeconds, &AlightingWalker::ChangeStateExitToStand); }

void AlightingWalker::ChangeStateExitToStand() {
  CurrentState = PlayAnim::ExittoStandAnim;
  invokeAfter(kStandingUpSeconds, &AlightingWalker::ChangeStateWalk);
}

void AlightingWalker::ChangeStateWalk() { counter = 1; }

void AlightingWalker::onFrame() {
  anim->setBool("Idle", CurrentState == PlayAnim::IdleAnim);
  anim->setBool("Walk", CurrentState == PlayAnim::WalkAnim);
  anim->setBool("ExitToStand", CurrentState == PlayAnim::ExittoStandAnim);
  anim->setBool("Sit", CurrentState == PlayAnim::SitAnim);
  // With four targets, counters 1 to 4 walk and 5 stands idle, turned to target 4.
  if (counter >= 1 && counter <= targetCount_) {
    CurrentState = PlayAnim::WalkAnim;
    stepStraightTo(targetOfStage(counter));
    turnTo(targetOfStage(counter), Turning::YawOnly);
  } else if (counter == targetCount_ + 1) {
    CurrentState = PlayAnim::IdleAnim;
    turnTo(targetOfStage(targetCount_), Turning::Full);
  }
}

}  // namespace lumbreck
