/*
 * Lets the player inspect the character with a mouse or a swipe. For the camera, each frame turns
 * input into targets for zoom, offset and rotation, then eases the real transforms toward them:
 * the rig takes the rotation and the camera the local offset. The first controller to wake becomes
 * the shared instance, through which hovered controls change the cursor. Swipes take a separate
 * path and turn the character at once, without a target.
 */
#include "game/customizer/turntable.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace lumbreck {
namespace {

constexpr float kPixelsPerDegree = 5;
constexpr float kPixelsPerMetre = 500;
constexpr float kZoomPerNotch = 0.1f;
/// Of the pull toward the pointer, when fully zoomed in.
constexpr float kLeastZoomPan = 0.2f;

}  // namespace

void CameraController::onWake() {
  if (instance) {
    Log::info("instance  = {}", instance->describe());
    Log::info("Camera Destoryed");
    // A second controller removes its own object and leaves the first in charge.
    return object().destroy();
  }
  instance = this;
}

void CameraController::onStart() {
  _camera = Camera::main()->object();

  setDefaultCursor();
  // F returns to these values, taken from the scene. They also replace the rotation target's
  // initial value from the class.
  cameraOffsetDefault = cameraOffset = _camera->localPosition();
  cameraRotationDefault = cameraRotationTarget = eulerOf(object().localRotation());
}

void CameraController::onDestroy() {
  // The test keeps a rejected duplicate from resetting the cursor of the controller in charge.
  if (instance.get() == this) Screen::cursor() = {};
}

void CameraController::onFrame() {
  // The interface blocks the start of a gesture, not its course: a drag begun beside the controls
  // goes on when the pointer crosses them.
  if (!ui::isOverInterface(Input::pointer())) takeNewGestures();
  followDrags();
  if (Input::wentDown(Key::F)) {
    zoomTarget = 1;
    cameraRotationTarget = cameraRotationDefault;
    cameraOffset = cameraOffsetDefault;
  }
  // Depth comes from the zoom alone, whatever else changed the offset: a target of 0.5 gives
  // halfway between -0.6 and -3.1, or -1.85.
  cameraOffset.z = lerp(ZoomMin, ZoomMax, zoomTarget);
  _camera->setLocalPosition(lerp(_camera->localPosition(), cameraOffset, Time::delta() * panSpeed));
  object().setLocalRotation(lerp(object().localRotation(), euler(cameraRotationTarget), Time::delta() * rotateSpeed));
}

void CameraController::takeNewGestures() {
  const float notches = Input::scroll().y;
  const Vec2 fromMiddle = Input::pointer() / Screen::size() - 0.5f;
  // One notch with the pointer at the right edge shifts the offset by 0.5 × 0.5 = 0.25 when zoomed
  // out, and by a fifth of that, 0.05, when zoomed in. The absolute value makes both scroll
  // directions pull toward the pointer.
  cameraOffset += Vec3(fromMiddle, 0) * (std::abs(notches) * ZoomPanScale * lerp(kLeastZoomPan, 1.f, zoomTarget));
  zoomTarget = clamp01(zoomTarget * (1 - notches * kZoomPerNotch));
  if (Input::wentDown(MouseButton::Secondary)) dragging = true;
  if (Input::wentDown(MouseButton::Middle)) panning = true;
  if (Input::wentDown(MouseButton::Secondary) || Input::wentDown(MouseButton::Middle)) mouseOldPos = Input::pointer();
}

void CameraController::followDrags() {
  dragging = dragging && Input::isHeld(MouseButton::Secondary);
  panning = panning && Input::isHeld(MouseButton::Middle);
  const Vec2 back = mouseOldPos - Input::pointer();
  if (dragging) {
    // Moving 10 pixels right makes back.x -10 and so adds 2 degrees of yaw. Orbiting wins when
    // both buttons are held.
    cameraRotationTarget += Vec3(back.y, -back.x, 0) / kPixelsPerDegree;
  } else if (panning) {
    cameraOffset -= Vec3(back, 0) / kPixelsPerMetre;
  }
  mouseOldPos = Input::pointer();
}

void CameraController::setCursor(std::shared_ptr<const Bitmap> texture) const {
  // Puts the hot spot in the middle of the picture, and has to read the size before the pointer is
  // moved away below.
  if (texture) Screen::cursor().hotSpot = {texture->width() / 2, texture->height() / 2};
  Screen::cursor().picture = std::move(texture);
}

void SetCursor::onPointerEnter() {
  if (CameraController::instance) CameraController::instance->setCursor(cursorTexture);
}

void SetCursor::onPointerExit() {
  if (CameraController::instance) CameraController::instance->setDefaultCursor();
}

void CharacterRotation::onFrame() {
  // The primary mouse button is a touch too.
  if (Input::touches().empty()) return;
  const Touch& touch = Input::touches().front();
  // Decided once, when the touch begins, and kept until it ends.
  if (touch.phase == TouchPhase::Began) isSwiping = !ui::isOverInterface(touch.position);
  if (touch.isOver()) isSwiping = false;
  if (isSwiping && touch.phase == TouchPhase::Moved) {
    // The start position is really last frame's, as it is stored anew below. At speed 5, moving 10
    // pixels in a 0.02 second frame turns the character by -1 degree.
    const float degrees = -rotationSpeed * (touch.position.x - startTouchPosition.x) * Time::delta();
    character->setLocalRotation(character->localRotation() * euler(0, degrees, 0));
  }
  startTouchPosition = touch.position;
}

}  // namespace lumbreck
