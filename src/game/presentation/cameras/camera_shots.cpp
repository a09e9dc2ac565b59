/*
 * Glides a camera object toward a target at constant speed while turning it to a look point, and
 * lets a timer put the exit camera at its second viewpoint.
 */
#include "game/presentation/cameras/camera_shots.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "game/world/steering.h"

namespace lumbreck {
namespace {

constexpr int kGliding = 1;
constexpr int kArrived = 2;
// A squared distance, so arrival means closer than 0.00001 units.
constexpr float kArrivedSquared = 1e-10f;

constexpr float kFirstPollSeconds = 1;
constexpr float kPollSeconds = 0.5f;
constexpr float kSecondViewpointSeconds = 4.5f;

}  // namespace

void CameraAnimation::onStart() {
  counter = kGliding;
  if (!_me) _me = object();
}

void CameraAnimation::onFrame() {
  if (!Target1 || !TruckLook) return;
  if (counter == kGliding) {
    object().setPosition(moveTowards(object().position(), Target1->position(), speed * Time::delta()));
    swingTowards(*_me, TruckLook->position());
  }
  // With `MoveBool` cleared beforehand arrival is never noted, so the object keeps following a
  // moving target.
  if (MoveBool && lengthSquared(object().position() - Target1->position()) < kArrivedSquared) {
    counter = kArrived;
    MoveBool = false;
  }
}

void CameraExitAnim::onStart() { invokeRepeating(kFirstPollSeconds, kPollSeconds, &CameraExitAnim::checkrepeat); }

void CameraExitAnim::checkrepeat() {
  // The first cut thus comes 1 + 4.5 = 5.5 seconds after the start at the earliest.
  if (object().isActive()) invokeAfter(kSecondViewpointSeconds, &CameraExitAnim::CamPos2);
}

void CameraExitAnim::CamPos2() {
  if (CamAnimExit && CamTarget2) CamAnimExit->setPose(CamTarget2->pose());
}

}  // namespace lumbreck
