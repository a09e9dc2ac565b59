/*
 * Moves animals and a jeep towards targets frame by frame, and switches signals when a trigger
 * shows that the way is clear. The deer and the jeep share one stepping helper, but the deer goes
 * on by arrival and the jeep stops by trigger. The jeep's counter is also what its pusher watches.
 * Signal and camera changes that must wait are delayed calls.
 */
#include "game/world/events/crossing_props.h"

#include "engine/animation/clip_player.h"
#include "engine/core/game_time.h"
#include "game/missions/game_master.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/steering.h"

namespace lumbreck {
namespace {

constexpr float kArrivalDistanceSquared = 1e-10f;
constexpr float kGreenSignalSeconds = 5;
constexpr float kCameraReturnSeconds = 4;

/// Returns whether `mover` has arrived.
bool advance(SceneObject& mover, SceneObject& turner, Vec3 target, float speed) {
  // Decided on the step itself: far from the origin, a position does not read back exactly as it was set.
  const Vec3 next = moveTowards(mover.position(), target, speed * Time::delta());
  mover.setPosition(next);
  const bool hasArrived = lengthSquared(target - next) < kArrivalDistanceSquared;
  // Skipped on arrival, when there is no direction left to turn to.
  if (!hasArrived) swingTowards(turner, target);
  return hasArrived;
}

}  // namespace

void DeerRun::onStart() {
  counter = 1;
  if (!_me) _me = object();
  model->setClipLoops(Walkcarry, true);
  model->setClipLoops(IdleAnim, true);
}

// On reaching a target the loop steps towards the next in the same frame, so the walk does not
// pause. Testing the counter first keeps the index within 0 to 2, since arriving at the third
// target makes it 4.
void DeerRun::onFrame() {
  while (counter < kArrived && advance(object(), *_me, targets[counter - 1]->position(), speed)) ++counter;
  model->keepPlaying(counter < kArrived ? Walkcarry : IdleAnim);
}

void JeepPush::onStart() {
  counter = kMoving;
  if (!_me) _me = object();
}

void JeepPush::onFrame() {
  // The result is ignored: reaching the target leaves the jeep in its moving state, and only the
  // trigger stops it.
  if (counter == kMoving) advance(object(), *_me, Target1->position(), speed);
}

void JeepPush::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kRoadCarTag)) return;
  counter = kStopped;
  RedLight->setActive(false);
  GreenLight->setActive(true);
  GameMaster::_instance->showSignalLamps(true);
  invokeAfter(kGreenSignalSeconds, &JeepPush::traficlightSignal_OffByjeef);
  onStopped();
}

void JeepPush::traficlightSignal_OffByjeef() { GameMaster::_instance->showSignalLamps(false); }

// Polls from one second on, every half second, so the pose can follow the stop by up to that long.
void JeepPushCharacter::onStart() { invokeRepeating(1, 0.5f, &JeepPushCharacter::checkrepeat); }

void JeepPushCharacter::checkrepeat() {
  if (JeepPushScript->counter == JeepPush::kStopped) anim->setBool("IdleAnim", true);
}

void animacrossing::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag("animalscrossingpoint")) return;
  redLight->setActive(false);
  greenLight->setActive(true);
  GameMaster& master = *GameMaster::_instance;
  master.backwardcam = true;
  master.lookatobj = false;
  master.Greenlight->setActive(true);
  invokeAfter(kCameraReturnSeconds, &animacrossing::cameraback);
}

void animacrossing::cameraback() {
  continupanel->setActive(true);
  GameMaster::_instance->RaceBtnPanel->setActive(true);
}

void SmoothRotateAllX::onFrame() {
  if (!rotate) return;
  for (const Ref<SceneObject>& arm : objects) {
    if (!arm) continue;
    Vec3 angles = eulerOf(arm->localRotation());
    // Turns the shorter way round by a share of what is left: at speed 5 and a frame of 0.02
    // seconds, a tenth. The clamp keeps a frame longer than 0.2 seconds from swinging past the
    // target.
    angles.x += angleDelta(angles.x, targetX) * clamp01(smoothSpeed * Time::delta());
    arm->setLocalRotation(euler(angles));
  }
}

}  // namespace lumbreck
