/*
 * Touching the fork's trigger picks the pallet up, and touching a drop place sets it down. Either
 * can hold the forklift still for a moment; the first time, it also slides the pallet onto its new
 * carrier and moves the arrows and hints on. Two counters shared by the level's pallets tell the
 * first from the second, and flags on the LifterController ask for the third-person view and the
 * physics back.
 */
#include "game/world/forklift/pallet_load.h"

#include <utility>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "game/world/forklift/lifter_controller.h"
#include "kits/tween/tween.h"
#include "kits/vehicle/vehicle_camera.h"

namespace lumbreck {
namespace {

constexpr float kFlagSeconds = 0.1f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kSettleSeconds = 0.35f;

}  // namespace

void Palletload::onStart() {
  // A pallet that wakes later in the level must not undo the work done.
  const Ref<Scene> level = object().scene();
  if (std::exchange(countedLevel_, level) == level) return;
  Paletliftcounter = 0;
  paletloadcounter = 0;
}

void Palletload::onTriggerEnter(Collider& other) {
  if (other.object().hasTag("ForkTrigger")) pickUp();
  if (other.object().hasTag("liftpallet")) setDown(other);
}

LifterController& Palletload::lifter() const { return *Forklift->get<LifterController>(); }

void Palletload::holdForklift(bool held) const { Forklift->get<RigidBody>()->isKinematic = held; }

void Palletload::pickUp() {
  // Further contacts change neither view nor request until reachPickPlace clears the flag.
  if (!std::exchange(lifter().OncePickbool, true)) {
    VehicleCamera::show(VehicleCamera::View::Wheel);
    lifter().pickpaletbool = true;
  }
  // The flag that stops a repeated hold follows after 0.1 seconds and the release after 0.2, so a
  // contact long after the first does not freeze the forklift again.
  if (!picknotkinamatic) holdForklift(true);
  invokeAfter(kFlagSeconds, &Palletload::kinamticfalsepick);
  invokeAfter(kHoldSeconds, &Palletload::iskimaaticfalse);
  object().get<Collider>()->setEnabled(false);
  if (std::exchange(loaded, true)) return;

  startSequence(settleOn(Fork, seat));
  // The exchange returns the old count: 0 for the first pallet picked up, 1 for the second.
  const bool isSecond = std::exchange(*paletloadcounter, 1) == 1;
  (isSecond ? Pltpickarw2 : Pltpickarw1)->setActive(false);
  for (const Ref<SceneObject>& shown :
       {UpHand, isSecond ? Pliftpos2 : PliftPos1, isSecond ? PltDroparw2 : PltDroparw1, PalletdropMsg}) {
    shown->setActive(true);
  }
}

void Palletload::setDown(Collider& place) {
  if (!dropnotkinamatic) holdForklift(true);
  invokeAfter(kFlagSeconds, &Palletload::kinamticfalsedrop);
  invokeAfter(kHoldSeconds, &Palletload::iskimaaticfalse);
  rcccontrolObj->setActive(true);
  if (std::exchange(unloaded, true)) return;

  place.setEnabled(false);
  VehicleCamera::show(VehicleCamera::View::ThirdPerson);
  // A slide onto the fork that is still running would keep writing local positions, now measured
  // from the wrong parent.
  stopAllSequences();
  startSequence(settleOn(place.object(), {}));
  lifter().Droppaletbool = true;
  showNextTask();
}

void Palletload::showNextTask() {
  if (std::exchange(*Paletliftcounter, 1) == 0) {
    PltDroparw1->setActive(false);
    Pltpickarw2->setActive(true);
    invokeAfter(kHoldSeconds, &Palletload::Delaycrtlon);
  } else {
    PltDroparw2->setActive(false);
    lifter().forkliftParkMsg->setActive(true);
    setActiveIfSet(revrsefinger, true);
  }
}

// However crookedly it was met, it slides square onto what carries it now.
Sequence Palletload::settleOn(Ref<SceneObject> carrier, Vec3 place) {
  constexpr float kQuarterTurn = 90;
  Pallet->setParent(carrier);
  // Read after the change of parent, so that the start is measured in the carrier's space, where
  // the target lies too.
  const Pose from{Pallet->localPosition(), Pallet->localRotation()};
  // Rounds the heading to the nearest quarter turn and drops any tilt: 130 degrees is 1.44
  // quarters and becomes 90, while 140 is 1.56 and becomes 180.
  const Quat square = euler(0, std::round(headingOf(from.forward()) / kQuarterTurn) * kQuarterTurn, 0);
  co_await tween({kSettleSeconds}, [&](float progress) {
    Pallet->setLocalPosition(lerp(from.position, place, smoothStep(progress)));
    Pallet->setLocalRotation(lerp(from.rotation, square, smoothStep(progress)));
  });
}

void Palletload::kinamticfalsepick() {
  picknotkinamatic = true;
  // Each kind of contact rearms the other, so the drop that follows a pick-up can hold the
  // forklift again.
  dropnotkinamatic = false;
}

void Palletload::kinamticfalsedrop() {
  picknotkinamatic = false;
  dropnotkinamatic = true;
}

void Palletload::Delaycrtlon() { rcccontrolObj->setActive(true); }

}  // namespace lumbreck
