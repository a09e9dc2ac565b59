// The trigger rules of crashes: a flash and the reason at once, then the wreck, then the failure.
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/rules/train_collision_script.h"
#include "game/world/events/crossing_props.h"

namespace lumbreck {
namespace {

// With the wreck's own delay of 4 seconds, an obstacle fails the mission 4.2 seconds after the
// hit, and another train, at 0.5 plus 4, after 4.5.
constexpr float kObstacleCrashSeconds = 0.2f;
constexpr float kWreckToFailureSeconds = 4;
// Runs from the contact itself, as no wreck comes between.
constexpr float kRoadCarToFailureSeconds = 3.5f;
constexpr float kRoadCarLiftNewtons = 50;
constexpr float kCarCrashVolume = 0.9f;

}  // namespace

void TrainCollisionScript::onCollisionEnter(const Collision& collision) {
  const SceneObject& other = collision.other.object();
  if (other.hasTag("trafficCar") || other.hasTag(kRoadCarTag)) {
    hitRoadCar(collision);
  } else if (other.hasTag("trainCol")) {
    contactFlash(collision);
    MissionFailReason::Set(kHitObstacle);
    vibrateIfWanted();
    invokeAfter(kObstacleCrashSeconds, &TrainCollisionScript::DelayTrafficAccident);
  }
}

void TrainCollisionScript::hitAiTrain(Collider&) { hitTrain(&TrainCollisionScript::DelayTrainActive); }

void TrainCollisionScript::hitLatestAiTrain(Collider&) { hitTrain(&TrainCollisionScript::DelayTrainActiveMulti); }

// `wreck` is the step that runs once the crash delay is over. The two callers differ only in which
// computer-driven train that step replaces.
void TrainCollisionScript::hitTrain(void (TrainCollisionScript::*wreck)()) {
  crashFlash();
  TrainSfx::Play("train_crash");
  MissionFailReason::Set(kHitTrain);
  invokeAfter(kTrainCrashSeconds, wreck);
}

void TrainCollisionScript::hitObstacle(Collider&) {
  crashFlash();
  TrainSfx::Play("car_crash", kCarCrashVolume);
  MissionFailReason::Set(kHitObstacle);
  invokeAfter(kObstacleCrashSeconds, &TrainCollisionScript::DelayTrafficAccident);
}

// The player's train is not exchanged for a wreck here, so the delayed call goes straight to
// `LevelFailDelay`. The car is lifted only if it has a rigid body.
void TrainCollisionScript::hitRoadCar(const Collision& collision) {
  if (JeepPushScript) JeepPushScript->setEnabled(false);
  if (const auto car = collision.other.body()) car->addForce(kUp * kRoadCarLiftNewtons);
  contactFlash(collision);
  MissionFailReason::Set(kHitCar);
  invokeAfter(kRoadCarToFailureSeconds, &TrainCollisionScript::LevelFailDelay);
  vibrateIfWanted();
}

void TrainCollisionScript::contactFlash(const Collision& collision) const {
  // Needs a collision with at least one contact point. The first one places the sparks, and their
  // up axis is turned onto its normal.
  const ContactPoint& contact = collision.contacts.front();
  showSparks({contact.position, rotationBetween(kUp, contact.normal)});
  TrainSfx::Play("car_crash", kCarCrashVolume);
}

void TrainCollisionScript::DelayTrainActive() {
  replaceWithWreck(AiTrainManager, DupAITrainPos);
  wreckPlayerTrain();
}

void TrainCollisionScript::DelayTrainActiveMulti() {
  // One index reads both lists, so a train and its wreck must stand at the same place in each.
  // With `j` at 1 that is entry 0.
  replaceWithWreck(entryAt(AiTrainManagerMulti, j - 1), entryAt(DupAITrainPosMulti, j - 1));
  wreckPlayerTrain();
}

void TrainCollisionScript::DelayTrafficAccident() {
  // This flash is placed on the train's own object, whereas a solid contact has already shown
  // sparks at the point of impact.
  flash(object());
  wreckPlayerTrain();
}

// The common end of the wreck paths: it swaps the train and starts the wait for the failure.
void TrainCollisionScript::wreckPlayerTrain() {
  replaceWithWreck(TrainManager, DupPlayerTrainPos);
  const Ref<GameMaster> master = GameMaster::_instance;
  // Only the `Camera` component goes off, and its object stays active. Without a game master or a
  // static camera the wreck still proceeds.
  if (master && master->MainStaticCamera) master->MainStaticCamera->get<Camera>()->setEnabled(false);
  invokeAfter(kWreckToFailureSeconds, &TrainCollisionScript::LevelFailDelay);
}

}  // namespace lumbreck
