/*
 * Walks a passenger to a seat by stages held in counter: 1 to 3 walk to a target each, 4 changes
 * to sitting down, 5 slides to Target5 and 6 sits facing SitLook. Each frame onFrame shows the
 * state to the animator before followStage updates it, so a change of stage is seen one frame
 * later. Enabled walkers of the same member number share a list, which MoveToTarget uses to keep
 * them apart.
 */
#include "game/missions/passengers/boarding_walker.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/game_time.h"
#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

constexpr int kSittingDownStage = 4;
constexpr int kSlidingInStage = 5;
constexpr int kSeatedStage = 6;
constexpr int kStraightWalkingMember = 3;
constexpr int kSelfSeatingMember = 4;

constexpr float kArrivedDistanceSquared = 1e-4f;
constexpr float kCoincidentDistanceSquared = 1e-10f;
constexpr float kNearestPushDistance = 0.001f;
constexpr float kCancelledMoveSquared = 0.001f;

PerRun<std::array<std::vector<Ref<BoardingWalker>>, 4>> enabledWalkers;

}  // namespace

// member_ runs from 1 to 4, the lists from 0 to 3.
std::vector<Ref<BoardingWalker>>& BoardingWalker::characters() const { return (*enabledWalkers)[member_ - 1]; }

void BoardingWalker::onEnable() {
  characters().emplace_back(this);
  // Shown again after a time out of sight, a passenger who has sat down is still sitting.
  if (anim && counter == kSeatedStage) anim->play("Sit");
}

void BoardingWalker::onDisable() { std::erase(characters(), Ref<BoardingWalker>(this)); }

void BoardingWalker::onStart() {
  findOwnParts();
  counter = 1;
  CurrentState = PlayAnim::IdleAnim;
}

void BoardingWalker::onFrame() {
  showState();
  followStage();
  // This member is seated by position, whatever its stage, once it is within 0.00001 of Target5,
  // height included.
  if (member_ == kSelfSeatingMember && Target5 &&
      lengthSquared(Target5->position() - object().position()) < kCoincidentDistanceSquared) {
    counter = kSeatedStage;
    turnTo(SitLook, Turning::Full);
  }
}

void BoardingWalker::showState() {
  anim->setBool("Idle", CurrentState == PlayAnim::IdleAnim);
  anim->setBool("Walk", CurrentState == PlayAnim::WalkAnim);
  anim->setBool("ChangetoSit", CurrentState == PlayAnim::ChnagetoSitAnim);
  anim->setBool("Sit", CurrentState == PlayAnim::SitAnim);
}

void BoardingWalker::followStage() {
  if (counter >= 1 && counter <= kSittingDownStage) {
    CurrentState = counter == kSittingDownStage ? PlayAnim::ChnagetoSitAnim : PlayAnim::WalkAnim;
    MoveToTarget(targetOfStage(counter));
    turnTo(targetOfStage(counter), Turning::YawOnly);
  } else if (counter == kSlidingInStage) {
    CurrentState = PlayAnim::SitAnim;
    MoveToTarget(Target5);
    turnTo(SitLook, Turning::YawOnly);
  } else if (counter == kSeatedStage) {
    CurrentState = PlayAnim::SitAnim;
    turnTo(SitLook, Turning::Full);
  }
}

void BoardingWalker::MoveToTarget(Ref<SceneObject> target) {
  if (member_ == kStraightWalkingMember) return stepStraightTo(target);
  if (!target) return;
  const Vec3 offset = flattened(target->position() - object().position());
  if (lengthSquared(offset) < kArrivedDistanceSquared) return;
  const Vec3 move = directionOf(offset) + pushFromNeighbours() * separationStrength;
  // When the neighbours' push cancels the pull of the target there is no clear direction to
  // normalize, so the walker stays put for this frame.
  if (lengthSquared(move) <= kCancelledMoveSquared) return;
  object().setPosition(object().position() + normalize(move) * (speed * Time::delta()));
}

Vec3 BoardingWalker::pushFromNeighbours() const {
  Vec3 push;
  for (const Ref<BoardingWalker>& other : characters()) {
    if (!other || other.get() == this) continue;
    const Vec3 away = flattened(object().position() - other->object().position());
    const float gap = length(away);
    // The push fades from nearly 1 close up to 0 at minDistance: with minDistance 1 and a gap of
    // 0.25 it is 0.75. Gaps up to 0.001 are left out, since dividing by them gives no usable
    // direction.
    if (gap > kNearestPushDistance && gap < minDistance) push += away / gap * ((minDistance - gap) / minDistance);
  }
  return push;
}

}  // namespace lumbreck
