/*
 * Places a camera relative to a smoothed heading of the vehicle, blending between two framings and
 * leaving the obstacle handling to the camera arm.
 */
#include "kits/vehicle/vehicle_camera.h"

#include <algorithm>

#include "engine/core/game_time.h"

namespace lumbreck {
namespace {

constexpr float kBlendSeconds = 0.7f;
constexpr float kHeadingDamping = 4;
/// Over the vehicle's roof: the point that the camera must have in sight, and draws toward.
constexpr Vec3 kAnchor{0, 3.6f, 0};

}  // namespace

void VehicleCamera::show(View view) {
  if (current) current->view = view;
}

void VehicleCamera::showOtherView() {
  if (current) show(current->view == View::Wheel ? View::ThirdPerson : View::Wheel);
}

void VehicleCamera::onEnable() {
  current = this;
  // Taken over outright, so that the camera does not swing round from an old heading.
  heading_ = headingOf(vehicle->forward());
  follow(0);
}

void VehicleCamera::onAfterFrame() { follow(Time::delta()); }

void VehicleCamera::follow(float seconds) {
  // Closes a share of the gap each frame: a fifth of it in 0.05 seconds.
  heading_ = lerpAngle(heading_, headingOf(vehicle->forward()), kHeadingDamping * seconds);
  blend_ = moveTowards(blend_, view == View::Wheel ? 1.f : 0.f, seconds / kBlendSeconds);
  // Built from the heading alone, so the vehicle's pitch and roll do not tilt the view.
  const Pose base{vehicle->position(), euler(0, heading_, 0)};
  const Vec3 anchor = base.at(kAnchor);
  const Vec3 arm = base.at(lerp(thirdPerson.eye, wheel.eye, smoothStep(blend_))) - anchor;

  // Set anew on each call, so changes to the layers or the vehicle take effect. The vehicle is
  // left out, or it could count as an obstacle to its own camera.
  arm_.solids = {.layers = obstacleLayers, .hitsTriggers = false, .ignoring = vehicle};
  object().setPosition(arm_.follow(anchor, arm, seconds));
  object().lookAt(base.at(lerp(thirdPerson.focus, wheel.focus, smoothStep(blend_))));
}

}  // namespace lumbreck
