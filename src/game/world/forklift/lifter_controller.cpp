/*
 * Turns a two-axis joystick into fork movement and answers the yard's tagged triggers. Each frame
 * sets at most one command flag; each physics step moves the fork by it or, if the fork can go no
 * further, notes the command as stalled, which silences the motor. Beside this, a repeating check
 * answers the requests that pallets flag here, and the triggers line the forklift up, park it or
 * finish the unloading.
 */
#include "game/world/forklift/lifter_controller.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/train/rules/tag_rules.h"
#include "kits/vehicle/vehicle_camera.h"

namespace lumbreck {
namespace {

constexpr float kFirstCheckSeconds = 2;
constexpr float kCheckSeconds = 1;
constexpr float kLineUpSeconds = 0.5f;
/// A joystick axis is centred while it leans less than this.
constexpr float kStickThreshold = 0.5f;
/// Local heights of the fork: ready to enter a pallet on the ground, and with that pallet lifted.
constexpr float kPickHeight = 1.49f;
constexpr float kLiftedHeight = 1.5f;

void shift(SceneObject& part, Vec3 by) { part.setLocalPosition(part.localPosition() + by); }

}  // namespace

void LifterController::onWake() {
  if (!forkSound) forkSound = object().get<AudioSource>();
}

void LifterController::onStart() {
  Physics::ignoreBetweenLayers(kForkLayer, kDropPlaceLayer);
  Physics::ignoreBetweenLayers(kForkLayer, kPalletLayer);
  CamScript = Scenes::find<CameraControllerScript>();
  GMscriptte = Scenes::find<GameMaster>();
  RGbody = object().get<RigidBody>();
  invokeRepeating(kFirstCheckSeconds, kCheckSeconds, &LifterController::repeatCheck);
}

void LifterController::onFrame() {
  y = Input::axis(kLiftAxis);
  x = Input::axis(kSpreadAxis);
  const bool lifts = std::abs(y) >= kStickThreshold;
  const bool spreads = std::abs(x) >= kStickThreshold;
  // Equal means that the stick is centred or leans along both axes: y = 0.7 with x = 0.6 moves
  // nothing.
  if (lifts == spreads) return command(nullptr);
  if (spreads) return command(x < 0 ? &LifterController::ExpandBool : &LifterController::InwardBool);
  command(y < 0 ? &LifterController::downButtonClicked : &LifterController::upButtonClicked);
  // Tested after command, which has just rewritten the flags.
  if (upButtonClicked) forkCanMove = true;
}

void LifterController::command(Command flag) {
  upButtonClicked = downButtonClicked = ExpandBool = InwardBool = false;
  if (flag) this->*flag = true;
  // A stick held against the end of the travel would otherwise start the motor again in every frame.
  if (flag != stalled_) stalled_ = nullptr;
  playForkSound(flag && !stalled_);
}

void LifterController::playForkSound(bool playing) {
  // This is called in every frame, so only a change of state may reach the source.
  if (std::exchange(forksoundRunning, playing) == playing) return;
  if (playing) {
    forkSound->play();
  } else {
    forkSound->stop();
  }
}

void LifterController::onStep() {
  for (const Command flag : {&LifterController::downButtonClicked, &LifterController::upButtonClicked,
                             &LifterController::ExpandBool, &LifterController::InwardBool}) {
    if (!(this->*flag)) continue;
    // A blocked fork is not moved at all, and its command stalls just as at the end of the travel.
    stalled_ = forkCanMove && moveFork() ? nullptr : flag;
    if (!stalled_) return;
    // While the stick is held, onFrame sets this flag again and the next step retries it; stalled_
    // keeps the motor silent meanwhile, until another command or none is given.
    this->*flag = false;
    return playForkSound(false);
  }
}

bool LifterController::moveFork() {
  if (downButtonClicked || upButtonClicked) {
    const float height = fork->localPosition().y;
    // The limit is tested before the move, so the last step may overshoot it by less than one
    // step's length. With the default rate and limits the whole travel of 1.983 units takes about
    // 40 seconds.
    if (downButtonClicked ? height <= minDownLimit : height >= maxUpLimit) return false;
    shift(*fork, kUp * (downButtonClicked ? -upDownRate : upDownRate) * Time::step());
    return true;
  }
  // The left tine mirrors every step of the right one, so only the right one's position is tested.
  const float spread = forkRightArm->localPosition().x;
  if (ExpandBool ? spread > maxExpandLimit : spread < minContractLimit) return false;
  const Vec3 step = kRight * (ExpandBool ? expandCounterAdd : -inwardCounterAdd);
  shift(*forkRightArm, step);
  shift(*forkLeftArm, -step);
  return true;
}

void LifterController::repeatCheck() {
  // The height comes first in the test, so a pick-up request stays set until the fork is above
  // 1.5. At 1.49 it waits for a later check, while a drop request is taken at once.
  const bool hasLifted = fork->localPosition().y > kLiftedHeight && std::exchange(pickpaletbool, false);
  const bool hasDropped = std::exchange(Droppaletbool, false);
  if (!hasLifted && !hasDropped) return;
  VehicleCamera::show(VehicleCamera::View::ThirdPerson);
  RGbody->isKinematic = false;
}

void LifterController::iskinmatifalse() {
  RGbody->isKinematic = false;
  VehicleCamera::show(VehicleCamera::View::Wheel);
}

void LifterController::onTriggerEnter(Collider& other) {
  using Rule = void (LifterController::*)(Collider&);
  static constexpr TagRule<Rule> kRules[] = {
      {"pickpallet", &LifterController::reachPickPlace},
      {"droppallet", &LifterController::reachDropPlace},
      {"forkliftpark", &LifterController::park},
      {"unloadcomplete", &LifterController::completeUnloading},
  };
  if (const Rule rule = actionFor(kRules, other)) (this->*rule)(other);
}

void LifterController::reachPickPlace(Collider& trigger) {
  if (ShowAutotutrial) {
    // Brings the fork to the pick height from either side: from 1.6 the shift is -0.11.
    shift(*fork, kUp * (kPickHeight - fork->localPosition().y));
    lineUpWith(trigger.object());
  }
  trigger.setEnabled(false);
  // Lets the next pick-up switch to the wheel view and flag its request again.
  OncePickbool = false;
}

void LifterController::reachDropPlace(Collider& trigger) {
  if (ShowAutotutrial) lineUpWith(trigger.object());
  HandDown->setActive(true);
  trigger.setEnabled(false);
}

void LifterController::lineUpWith(const SceneObject& place) {
  // Held kinematic and without speed, the forklift keeps the place's pose until iskinmatifalse
  // frees it half a second later.
  RGbody->isKinematic = true;
  RGbody->velocity = {};
  object().setPose(place.pose());
  invokeAfter(kLineUpSeconds, &LifterController::iskinmatifalse);
}

void LifterController::park(Collider& trigger) {
  CamScript->AnimationCam_False();
  for (const Ref<SceneObject>& hidden : OffThese) hidden->setActive(false);
  for (const Ref<SceneObject>& shown : OnThese) shown->setActive(true);
  // As a child of the wagon the forklift keeps its place there when the wagon moves.
  object().setParent(parrentbuggy);
  object().setPose(trigger.object().pose());
  trigger.object().setActive(false);
  object().setActive(false);
}

void LifterController::completeUnloading(Collider&) {
  // Each of the forklift's colliders enters the trigger.
  if (std::exchange(hasUnloaded_, true)) return;
  // Reached once in the component's life, since hasUnloaded_ is never cleared.
  RGbody->isKinematic = true;
  GMscriptte->Unloadcomplete();
  rcccanvas->setActive(false);
  traincanvas->setActive(true);
}

}  // namespace lumbreck
