/*
 * Orbits a camera around a target by touch. The look movement changes the raw angles, which are
 * then smoothed into a rotation, and also makes the view lean slightly. A pivot near the target is
 * built from its position and a smoothed offset, and the camera is set behind it, as far as a ray
 * cast backwards finds free. It runs after the frame and does nothing without a target.
 */
#include "game/customizer/walk/player_camera.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "game/customizer/walk/walk_input.h"

namespace lumbreck {
namespace {

/// Looking up draws the camera in, so that it does not dip under the ground.
constexpr float kPitchDegreesPerMetre = 30;
constexpr float kDistanceSmoothSeconds = 0.2f;
constexpr float kLeanPerPixel = 0.02f;
constexpr float kLeanSmoothSeconds = 0.1f;
constexpr Vec2 kFarthestLean{0.4f, 0.2f};
constexpr float kClearOfWalls = 0.1f;

}  // namespace

void PlayerCamera::onEnable() {
  object().setLocalRotation(startingrotation);
  Screen::cursor().visible = visibleMouseCursor;
  const Vec3 angles = eulerOf(object().rotation());
  // Yaw goes in x and pitch in y. Taking the difference from 0 gives signed angles, so a pitch of
  // 350 becomes -10 and can be compared with the limits.
  x = angleDelta(0, angles.y);
  y = angleDelta(0, angles.x);
}

void PlayerCamera::onAfterFrame() {
  if (!target) return;
  const float seconds = Time::delta();
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  // A pitch of -15 draws the camera in by half a metre, while a positive pitch changes nothing.
  distance.follow(cameraDistance + std::min(y / kPitchDegreesPerMetre, 0.f), kDistanceSmoothSeconds, seconds);

  // Without a touch the movement is zero, so the lean eases back to the middle.
  const Vec2 look = LookPanel::isTouching ? *LookPanel::lookDelta : Vec2();
  x += look.x * xSpeed / 100;
  y -= look.y * ySpeed / 100;
  Vec2 lean(xSmooth2.follow(kLeanPerPixel * look.x, kLeanSmoothSeconds, seconds),
            ySmooth2.follow(kLeanPerPixel * look.y, kLeanSmoothSeconds, seconds));
  lean = glm::clamp(lean, -kFarthestLean, kFarthestLean);
  const Quat rotation = euler(ySmooth.follow(y, smoothTime, seconds), xSmooth.follow(x, smoothTime, seconds), 0);

  const Vec3 offset = object().right() * lean.x + kUp * (targetOffset.y - lean.y);
  // The offset is smoothed but the target's position is not, so the camera does not trail behind a
  // moving target.
  const Vec3 pivot = target->position() + targetPos.follow(offset, smoothRotate, seconds);
  const Vec3 back = rotation * -kForward;
  // Besides the sideways offset, this moves the camera 0.1 forward, off the surface that the ray
  // met.
  const Vec3 aside = rotation * Vec3(targetOffset.x, 0, kClearOfWalls);
  object().setPose({pivot + aside + back * AdjustLineOfSight(pivot, back), rotation});
}

float PlayerCamera::ClampAngle(float angle, float min, float max) {
  // fmod keeps the sign, so -370 becomes -10 before the limits apply.
  return std::clamp(std::fmod(angle, 360.f), min, max);
}

float PlayerCamera::AdjustLineOfSight(Vec3 from, Vec3 back) const {
  const auto hit = Physics::raycast({from, back}, distance.value, {lineOfSightMask, false, target});
  // The ray is no longer than the smoothed distance, so a hit can shorten it but never lengthen
  // it.
  return hit ? hit->distance : distance.value;
}

float PlayerCamera::CameraMotion(float speed, float amplitude) {
  // Subtracting half centres the swing on zero: an amplitude of 2 runs between -1 and 1.
  return pingPong(static_cast<float>(Time::now()) * speed, amplitude) - amplitude / 2;
}

bool PlayerCamera::IsMouseWithinPlayingArea() { return Rect{{}, Screen::size()}.contains(Input::pointer()); }

}  // namespace lumbreck
