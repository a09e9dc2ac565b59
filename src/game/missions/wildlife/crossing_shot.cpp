/*
 * Films the crossing with a camera of its own, which starts in the driving camera's pose and
 * blends by a weight the caller supplies. `BeginCutsceneCamera` switches the driving camera off,
 * and `EndCutsceneCamera` must run to switch it on again. Timing follows real seconds, so slow
 * motion does not drag the shot.
 */
#include "game/missions/wildlife/crossing_shot.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/presentation/cameras/camera_behaviours.h"
#include "game/presentation/cameras/camera_controller_script.h"

namespace lumbreck {
namespace {

/// It looks at a point this share of the way from the crossing to the train, and always this far back along the track.
constexpr float kFocusTowardTrain = 0.3f;
constexpr float kFocusHeight = 1.3f;
constexpr float kLeastLookBack = 4;
constexpr float kAimRate = 6;
constexpr float kArcHeight = 2.5f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeReach = 0.25f;

}  // namespace

Ref<CrossingShot> CrossingShot::BeginCutsceneCamera(const Setup& setup, Vec3 front) {
  const Ref<Camera> driving = CameraControllerScript::gameplayCamera();
  if (!driving) return {};
  SceneObject& object = SceneObject::create("WildlifeCrossingCamera");
  object.setPose(driving->object().pose());
  auto& shot = object.add<CrossingShot>();
  // Set before the rotation is worked out, which reads it.
  shot.setup_ = setup;
  shot.shotRotation = shot.ShotTargetRotation(front);
  shot.gameplayCamera = driving;
  shot.cutsceneCamera = object.add<Camera>(driving->settings());
  object.add<LayerDistanceManager>();
  driving->setEnabled(false);
  return shot;
}

Quat CrossingShot::ShotTargetRotation(Vec3 front) const {
  const Vec3 view = lerp(setup_.crossing.position, front, kFocusTowardTrain) + kUp * kFocusHeight - ShotPosition();
  const Vec3 forward = setup_.crossing.forward();
  // Caps the forward part of the view at -4: at 1 it takes away 5, while at -10 it changes
  // nothing.
  return lookRotation(view - forward * std::max(dot(view, forward) + kLeastLookBack, 0.f));
}

void CrossingShot::UpdateCutsceneCamera(Vec3 front, float weight) {
  if (!gameplayCamera) return EndCutsceneCamera();
  // The exponential makes the aim close in at the same rate whatever the frame rate.
  shotRotation = lerp(shotRotation, ShotTargetRotation(front), 1 - std::exp(-kAimRate * Time::realDelta()));
  // Read anew on each call, so that blending out ends where the driving camera is now.
  const Pose driving = gameplayCamera->object().pose();
  // The arc is 0 at both ends of the blend and 2.5 high halfway.
  Vec3 position = lerp(driving.position, ShotPosition(), weight) + kUp * (kArcHeight * std::sin(weight * kPi));
  if (const auto shaking = static_cast<float>(shakeUntil - Time::realNow()); shaking > 0) {
    // Fades as it runs out: with 0.2 of the 0.4 seconds left, the reach is half, and less while
    // blending.
    position += Random::shared().insideSphere() * (kShakeReach * weight * shaking / kShakeSeconds);
  }
  object().setPose({position, lerp(driving.rotation, shotRotation, weight)});
  cutsceneCamera->fieldOfView = lerp(gameplayCamera->fieldOfView, setup_.fieldOfView, weight);
}

void CrossingShot::shake() { shakeUntil = Time::realNow() + kShakeSeconds; }

void CrossingShot::EndCutsceneCamera() {
  if (gameplayCamera) gameplayCamera->setEnabled(true);
  gameplayCamera = {};
  // Destroys the shot's own object, so the caller must drop its reference.
  object().destroy();
}

}  // namespace lumbreck
