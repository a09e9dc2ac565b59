/*
 * Turns held buttons into crane movement and handles the hook by itself when a piece is picked or
 * dropped. A press records the control and highlights its part, onStep then moves that part while
 * the hold flag is set, and release restores the material and reports the feet. Picking and
 * dropping also change the hook's floor, which the buttons obey. Timed hook moves and the reset
 * run as sequences beside the buttons, writing to the same parts.
 */
#include "game/world/cranes/mobile_crane_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/world/cranes/line_renderer_arrow.h"

namespace lumbreck {
namespace {

constexpr float kOutlineWidth = 0.05f;
// The feet are tested before they move, so they can pass a limit by up to one step. With the
// default limits, lowering from 0.5 to 0.08 takes about 42 steps, while raising from 0.08 takes
// five and ends near 0.58.
constexpr float kFeetLoweringStep = 0.01f;
constexpr float kFeetRaisingStep = 0.1f;
constexpr float kFeetRaisedHeight = 0.4f;
constexpr float kShortestRope = 1;
constexpr float kLongestRope = 17;

constexpr float kHangingBoxHeight = 3.5f;
constexpr float kLiftingSeconds = 1.5f;
constexpr float kLiftingRate = 5;
constexpr float kLoweringRate = 2;
constexpr float kTagRestoreSeconds = 1;

void shift(SceneObject& part, Vec3 offset) { part.setLocalPosition(part.localPosition() + offset); }
void payOut(SceneObject& rope, float scale) { rope.setLocalScale(rope.localScale() + kUp * scale); }

void setBoxHeight(const CS_Pickable& piece, float height) {
  BoxCollider& box = *piece.object().get<BoxCollider>();
  box.setSize({box.size().x, height, box.size().z});
}

}  // namespace

void MobileCraneController::onWake() { materialToBeChangeWith->setFloat("_Outline", kOutlineWidth); }

void MobileCraneController::onStart() {
  playerNeedsSomething = false;
  feetLiftSound = object().get<AudioSource>();
  if (target1) ChangeTarget(target1);
}

void MobileCraneController::Inititate() {
  CS_Controller::Inititate();
  isInitiated = true;
  if (toPickup) ChangeTarget(toPickup);
}

void MobileCraneController::CompleteTask() {
  if (rendererArrow) rendererArrow->stopDrawing();
  CS_Controller::CompleteTask();
}

void MobileCraneController::ChangeTarget(Ref<SceneObject> target) {
  if (rendererArrow) rendererArrow->startDrawing(target);
}

void MobileCraneController::startOperating(int value) {
  // The old highlight must come off before highlight() saves a material. Otherwise pressing the
  // same control twice would save the highlight itself as the material to put back.
  restoreMaterial();
  materialsChangedList.push_back(value);
  canvasButtonValue = value;
  playerNeedsSomething = true;
  if (feetLiftSound && (value == kFeetDown || value == kFeetUp)) feetLiftSound->play();
  highlight();
}

void MobileCraneController::stopOperating() {
  restoreMaterial();
  playerNeedsSomething = false;
  // Lowering is reported on release however far the feet got, but raising only if they ended above
  // 0.4.
  if (canvasButtonValue == kFeetDown) onFeetDown();
  if (canvasButtonValue == kFeetUp && feet1->localPosition().y > kFeetRaisedHeight) onFeetUp();
}

void MobileCraneController::onStep() {
  if (!isInitiated || !playerNeedsSomething) return;
  switch (canvasButtonValue) {
    case kBodyRight: travel(-1); break;
    case kBodyLeft: travel(1); break;
    case kBoomUp: luff(1); break;
    case kBoomDown: luff(-1); break;
    case kArmForward:
      if (arm4->localPosition().x < arm4ForwardLimit) shift(*arm4, kRight * arm4AddForceValue);
      break;
    case kArmBackward: retract(*arm4, arm4BackwardLimit); break;
    case kFeetDown:
      if (feet1->localPosition().y > feetDownLimit) moveFeet(-kFeetLoweringStep);
      break;
    case kFeetUp:
      if (feet1->localPosition().y < feetUpLimit) moveFeet(kFeetRaisingStep);
      break;
    case kHookDown:
      if (hook->localPosition().y > arm3BackwardLimit) hoist(-1);
      break;
    case kHookUp:
      if (hook->localPosition().y < arm3ForwardLimit) hoist(1);
      break;
    default: break;
  }
}

// Multiplying by the direction makes one test serve both ends: at z = -8, moving by -1 gives 8 and
// stops, while moving by 1 gives -8 and may go back.
void MobileCraneController::travel(float direction) const {
  if (body->localPosition().z * direction >= kBodyTravel) return;
  shift(*body, body->localRotation() * kForward * (direction * bodyTorqueValue * Time::delta()));
}

bool MobileCraneController::luff(float direction) const {
  // The signed difference from zero makes an angle read as 350 count as -10, so it compares
  // correctly with the limits.
  const float angle = angleDelta(0, eulerOf(arm1->localRotation()).z);
  if (direction > 0 ? angle >= arm1UpLimit : angle <= arm1DownLimit) return false;
  arm1->setLocalRotation(arm1->localRotation() * axisAngle(kForward, direction * arm1TorqueValue * Time::delta()));
  return true;
}

bool MobileCraneController::retract(SceneObject& section, float limit) const {
  if (section.localPosition().x <= limit) return false;
  shift(section, -kRight * arm4AddForceValue);
  return true;
}

// Both feet take the same step, which is why onStep can test feet1 alone.
void MobileCraneController::moveFeet(float step) const {
  for (const Ref<SceneObject>& foot : {feet1, feet2}) shift(*foot, kUp * step);
}

// The hook moves a fixed amount per call, and the rope's scale changes by time. Raising the hook
// shortens the rope. At the rope's shortest or longest scale the hook still moves and the rope
// stays as it is.
void MobileCraneController::hoist(float direction) const {
  shift(*hook, kUp * (direction * arm4AddForceValue));
  const float length = rope->localScale().y;
  if (direction > 0 ? length > kShortestRope : length < kLongestRope) {
    payOut(*rope, -direction * kRopeRate * Time::delta());
  }
}

// Converts the rise into the number of button steps it is worth, then changes the rope by that
// many steps' share. At 10 a step, a drop of 20 counts as two steps and lengthens the rope by 2 *
// 2.3 * the step time. Needs a nonzero arm4AddForceValue, and does not apply the rope limits that
// hoist does.
void MobileCraneController::placeHook(float height) {
  const float rise = height - hook->localPosition().y;
  shift(*hook, kUp * rise);
  payOut(*rope, -rise / arm4AddForceValue * kRopeRate * Time::step());
}

std::vector<Ref<SceneObject>> MobileCraneController::partsOf(int value) const {
  switch (value) {
    case kBodyRight:
    case kBodyLeft: return {body};
    case kBoomUp:
    case kBoomDown: return {arm1};
    case kArmForward:
    case kArmBackward: return {arm4};
    case kFeetDown:
    case kFeetUp: return {feet1, feet2};
    default: return {};
  }
}

void MobileCraneController::highlight() {
  const std::vector<Ref<SceneObject>> parts = partsOf(canvasButtonValue);
  // The hook controls have no parts listed, so they show no highlight.
  if (parts.empty()) return;
  // One saved material serves all parts of a control, so feet1 and feet2 both get back the one
  // that feet1 had.
  tempMaterial = parts.front()->get<Renderer>()->material;
  if (const auto texture = tempMaterial ? tempMaterial->getTexture("_MainTex") : nullptr) {
    materialToBeChangeWith->setTexture("_MainTex", texture);
  } else {
    // The highlight material is shared between parts, so without this an untextured part would
    // show the texture of the part highlighted before it.
    materialToBeChangeWith->remove("_MainTex");
  }
  for (const Ref<SceneObject>& part : parts) part->get<Renderer>()->material = materialToBeChangeWith;
}

void MobileCraneController::restoreMaterial() {
  // Emptying the list while reading it makes a second call do nothing, as when a press follows a
  // release.
  for (const int value : std::exchange(materialsChangedList, {})) {
    for (const Ref<SceneObject>& part : partsOf(value)) part->get<Renderer>()->material = tempMaterial;
  }
}

void MobileCraneController::ObjectPicked(CS_Pickable& piece) {
  onPickupObject();
  piece.object().setParent(hook);
  setBoxHeight(piece, kHangingBoxHeight);
  piece.object().setLocalPosition({});
  piece.object().setLocalRotation({});
  // The floor rises to the carrying height, so the down button cannot lower a carried piece past
  // it. Dropping the piece puts the floor back at -2.
  arm3BackwardLimit = kCarryingHeight;
  easeHook(kCarryingHeight, kLiftingRate, kLiftingSeconds);
}

void MobileCraneController::ObjectDropped(CS_Pickable& piece) {
  onDropObject();
  invokeAfter(kTagRestoreSeconds, &MobileCraneController::FixTag);
  arm3BackwardLimit = kEmptyHookFloor;
  setBoxHeight(piece, kRestingBoxHeight);
}

void MobileCraneController::FixTag() { hook->setTag(std::string(kHookTag)); }

void MobileCraneController::StartMoveHookDown2(float duration) { easeHook(kSettingHeight, kLoweringRate, duration); }

/// A piece may reach its destination while it is still being lifted, and the two must not fight over the hook.
void MobileCraneController::easeHook(float height, float rate, float duration) {
  easing_.stop();
  easing_ = startSequence(MoveHookDown(height, rate, duration));
}

// Each frame closes a share of the remaining gap: at rate 5 and a frame of 0.02 seconds, a tenth
// of it. That slows down near the end and need not arrive, so the last call sets the exact height.
// A duration of zero goes straight there.
Sequence MobileCraneController::MoveHookDown(float height, float rate, float duration) {
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::delta();
    placeHook(lerp(hook->localPosition().y, height, rate * Time::delta()));
    co_await nextFrame();
  }
  placeHook(height);
}

void MobileCraneController::resetCrane() {
  playerNeedsSomething = false;
  startSequence(resetCraneLoop());
}

Sequence MobileCraneController::resetCraneLoop() {
  for (bool moving = true; moving;) {
    moving = luff(-1);
    // The |= calls retract even when moving is already true, so the boom and all sections move
    // together. The loop ends after a frame in which none of them had room to move.
    moving |= retract(*arm2, arm2BackwardLimit);
    moving |= retract(*arm3, arm3BackwardLimit);
    moving |= retract(*arm4, arm4BackwardLimit);
    co_await nextFrame();
  }
}

}  // namespace lumbreck
