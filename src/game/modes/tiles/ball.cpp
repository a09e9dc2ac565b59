/*
 * Moves the train from waypoint to waypoint, then reports the finish and shows the result after a
 * pause. The waypoints must be filled before move is set, since followRoute reads one at once.
 * StopBool, set on arrival, ends both the start pose and the collecting of stars.
 */
#include "game/modes/tiles/ball.h"

#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "game/modes/tiles/game_manager.h"
#include "game/modes/tiles/sound_manager.h"
#include "game/modes/tiles/tile.h"

namespace lumbreck::tiles {
namespace {

constexpr float kDegreesPerUnit = 100;
constexpr float kResultDelaySeconds = 1.2f;

}  // namespace

void Ball::onFrame() {
  if (move) {
    followRoute();
  } else if (!StopBool && StartCounter != 0) {
    object().setRotation(axisAngle(kForward, StartCounter == 1 ? -90 : 90));
  }
}

void Ball::followRoute() {
  const Vec3 target = waypoints.at(targetWaypointNum)->position();
  const float step = movSpeed * Time::delta();
  const Vec2 behind = object().position() - target;
  // On the target there is no direction to turn to. Otherwise up points away from the target,
  // because the unturned train faces down.
  if (behind != Vec2(0)) {
    const Quat heading = lookRotation(kForward, Vec3(directionOf(behind), 0));
    // At speed 3 this is 300 degrees a second, so a quarter turn takes 0.3 seconds.
    object().setRotation(rotateTowards(object().rotation(), heading, step * kDegreesPerUnit));
  }
  const Vec3 reached = moveTowards(object().position(), target, step);
  object().setPosition(reached);
  if (reached == target && ++targetWaypointNum == waypoints.size()) arrive();
}

void Ball::arrive() {
  SoundManager::PlaySound(&SoundManager::goalSound);
  StopBool = true;
  move = false;
  // The signs are the reverse of the start's: a goal open to the left is entered moving right.
  if (StopCounter != 0) object().setRotation(axisAngle(kForward, StopCounter == 1 ? 90 : -90));
  GameManager::instance->goalAchieved = true;
  GameManager::instance->FinishLevel();
  invokeAfter(kResultDelaySeconds, &Ball::showResult);
}

void Ball::showResult() {
  GameManager::instance->ShowLevelCompletedDialog(GameManager::instance->stars);
  TrainObjj->setActive(false);
  SoundManager::stopSound(&SoundManager::pathCompletedSound);
}

void Ball::onTriggerEnter(Collider& other) {
  // Stars touched after arrival don't count, so the result shown matches the one recorded.
  if (StopBool || !other.object().hasTag(kStarTag)) return;
  other.object().setActive(false);
  ++GameManager::instance->stars;
  SoundManager::PlaySound(&SoundManager::scoreSound);
}

}  // namespace lumbreck::tiles
