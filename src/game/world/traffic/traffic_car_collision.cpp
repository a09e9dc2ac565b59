/*
 * Plays a crash as a chain of delayed calls: contact stops the cars, the wreck follows, and the
 * failure comes last, 6.7 s after contact. A wreck's push waits in a repeating check of its own.
 */
#include "game/world/traffic/traffic_car_collision.h"

#include "engine/physics/rigid_body.h"
#include "game/missions/mission_fail_reason.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/traffic/ai_car_script.h"

namespace lumbreck {
namespace {

constexpr float kContactToWreckSeconds = 0.2f;
constexpr float kWreckToFailureSeconds = 6.5f;
constexpr Vec3 kCarThrowNewtons{0, 1000, 1000};

}  // namespace

void TrafficCarCollision::onCollisionEnter(const Collision& collision) { meet(collision.other); }

void TrafficCarCollision::meet(const Collider& other) {
  // The tag is tested first, so that other objects don't use up the single crash.
  if (!other.object().hasTag(kPlayerTag) || std::exchange(crashed_, true)) return;
  for (const Ref<AICarScript>& car : AICarScriptArray) car->setEnabled(false);
  invokeAfter(kContactToWreckSeconds, &TrafficCarCollision::DelayTrafficAccident);
}

void TrafficCarCollision::DelayTrafficAccident() {
  object().get<RigidBody>()->addForce(kCarThrowNewtons);
  flash(object());
  // The selected train picks the wreck, so the array must be filled in the same order.
  replaceWithWreck(TrainManager, DupPlayerTrain[selectedTrain()]);
  invokeAfter(kWreckToFailureSeconds, &TrafficCarCollision::LevelFailDelay);
}

void TrafficCarCollision::LevelFailDelay() {
  MissionFailReason::Set(kHitCar);
  MissionFailedBool = true;
}

void TrainAfterCollision::onStart() { invokeRepeating(1, 0.5f, &TrainAfterCollision::checkrepeat); }

void TrainAfterCollision::checkrepeat() {
  // While the wreck is inactive, the check simply comes round again half a second later; the first
  // push ends it.
  if (!object().isActive()) return;
  object().get<RigidBody>()->addForce(force_);
  cancelInvoke(&TrainAfterCollision::checkrepeat);
}

}  // namespace lumbreck
