/*
 * Shows and hides lesson objects as trains enter trigger colliders, and ignores colliders without
 * the train tag. The triggers act at once, but the pointing finger goes away through a delayed
 * call, and the tap hint is checked by a repeating one. Closing a lesson sets the global clock
 * back to normal speed.
 */
#include "game/modes/manager/tutorial.h"

#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls/slider.h"
#include "game/modes/manager/train_controls.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/train_manager.h"
#include "game/world/ai_trains/ai_train_collision.h"

namespace lumbreck::manager {
namespace {

constexpr float kFingerSeconds = 3;

bool isTrain(const Collider& collider) { return collider.object().hasTag(kAiTrainTag); }

}  // namespace

void trainmanagertutorial::close() const {
  TutorialImage->setActive(false);
  Time::setScale(1);
}

void Train_Stoper::onTriggerEnter(Collider& other) {
  if (!isTrain(other)) return;
  Previous_Cube->setActive(true);
  // A tagged collider without an AiTrainCollision still shows the cube but stops nothing.
  if (const auto train = other.object().get<AiTrainCollision>()) train->trainAIMangr->get<TrainManager>()->Speed = 0;
}

void StartcolliiderOff::onTriggerEnter(Collider& other) {
  if (isTrain(other)) StopCol->setActive(false);
}

void SpeedUpfingr::onTriggerEnter(Collider& other) {
  if (!isTrain(other)) return;
  UpFingerObj->setActive(true);
  invokeAfter(kFingerSeconds, &SpeedUpfingr::hideFinger);
}

void SpeedUpfingr::hideFinger() {
  UpFingerObj->setActive(false);
  if (Speedbar) Speedbar->setValue(1);
}

void tutorisltowdtrain::onStart() { invokeRepeating(1, 0.5f, &tutorisltowdtrain::checkrepeat); }

void tutorisltowdtrain::checkrepeat() {
  // A hold made by a tutorial sets tutorvalue too, so it doesn't count as the player's tap.
  if (signaltrigr->InputEventBool && signaltrigr->tutorvalue == GetTrainInfo::Tutored::No) tuttriger->setActive(false);
}

}  // namespace lumbreck::manager
