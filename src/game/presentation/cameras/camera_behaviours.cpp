/*
 * Separate components that widen, turn, move or switch cameras. Those that follow motion do their
 * work after the frame's main update, when other components have had their turn. Two of them hand
 * a camera arm an anchor and the offset they would like, and place the camera by what the arm
 * allows.
 */
#include "game/presentation/cameras/camera_behaviours.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "kits/spline/spline_controller.h"
#include "kits/tween/tween.h"

namespace lumbreck {
namespace {

constexpr float kNormalCullDistance = 250;
constexpr float kShiftSeconds = 5;
constexpr float kCarCameraTurnSpeed = 45;

}  // namespace

float SpeedFovCamera::TargetFov() const {
  if (maxSpeed <= 0) return minFov;
  Ref<SplineController> source = train;
  if (!source && GameMaster::_instance) source = GameMaster::_instance->TrainEngineController;
  // With the default limits, a speed of 10 is half of 20 and gives 52.5 degrees. Without a train
  // the result is the narrowest view.
  return lerp(minFov, maxFov, source ? source->speed() / maxSpeed : 0);
}

void SpeedFovCamera::onWake() { cam = object().get<Camera>(); }

void SpeedFovCamera::onEnable() {
  if (!cam) cam = object().get<Camera>();
  // Jumps straight to the target, so a camera just switched on does not start with a visible zoom.
  if (cam) cam->fieldOfView = TargetFov();
}

void SpeedFovCamera::onAfterFrame() {
  // The mission manager zooms the camera itself at an animal crossing.
  if (GameMaster::_instance && GameMaster::_instance->cameramove) return;
  // The exponential makes the easing independent of the frame rate: with a smoothing of 2, about
  // 86 percent of the gap to a steady target closes in a second.
  if (cam) cam->fieldOfView = lerp(cam->fieldOfView, TargetFov(), 1 - std::exp(-smoothing * Time::delta()));
}

void LayerDistanceManager::onStart() {
  normalDistance = cameraFar != 0 ? *cameraFar : kNormalCullDistance;
  const Ref<Camera> camera = object().get<Camera>();
  if (!camera) return;
  // The fill covers every layer, so the two exceptions must come after it.
  camera->layerCullDistances.fill(normalDistance);
  camera->layerCullDistances[Camera::kLandscapeLayer] = groundDistance;
  camera->layerCullDistances[Camera::kHorizonLayer] = skyDistance;
}

void changecamangle::onPlayerEnter() {
  if (!setcamzero) {
    CameraControllerScript::CamCounter = CameraControllerScript::kCarView;
  } else if (camerascript) {
    camerascript->setcamzero();
  }
}

void FollowedPointShift::onPlayerEnter() {
  // Taken once, at the start. Reading the pose anew at each step would ease from a point that is
  // itself moving.
  const Pose from{point->localPosition(), point->localRotation()};
  startSequence(tween({kShiftSeconds, easeInOut}, [this, from](float progress) {
    point->setLocalPosition(lerp(from.position, destination.position, progress));
    point->setLocalRotation(lerp(from.rotation, destination.rotation, progress));
  }));
}

void CameraRotate::onStart() { xSpeed = kCarCameraTurnSpeed; }

void CameraRotate::onAfterFrame() {
  if (!clicked || !CarCamObj) return;
  xAxis = Input::axis("Mouse X") * xSpeed * Time::delta();
  CarCamObj->setLocalRotation(CarCamObj->localRotation() * axisAngle(kUp, xAxis));
}

void DragLook::onDrag(const ui::Pointer& /*pointer*/) {
  if (!pivot) return;
  // The finger's movement as the camera axes read it, which is the pointer's when no finger is down.
  const Vec2 moved = Vec2(axes.read("Mouse X"), axes.read("Mouse Y")) * axes.sensitivity;
  const Vec2 turn = Vec2(-moved.y, moved.x) * (degreesAScreen / Screen::size().y);
  // The clamped sum is what is kept, so a drag past a limit stores nothing extra and turning back
  // answers at once. On a screen 1080 high, an upward movement of 540 asks for 60 degrees, but
  // from level the pitch stops at -30.
  angles = glm::clamp(angles + turn, least, most);
  pivot->setLocalRotation(euler(angles.x, angles.y, 0));
}

void OrbitArm::onAfterFrame() {
  const SceneObject& pivot = *object().parent();
  arm.follow(pivot.position(), pivot.rotation() * (-kForward * radius), Time::delta());
  // The reach scales the full distance: at 0.5, a radius of 20 puts the camera 10 behind its
  // parent.
  object().setLocalPosition(-kForward * radius * arm.reach);
}

void ClearSight::onFrame() {
  // Undoes the last draw-in before the camera is placed anew. Otherwise a component that moves it
  // relative to its present position would start from the shortened place.
  if (placed_) object().setPosition(*placed_);
}

void ClearSight::onAfterFrame() {
  if (!target) return;
  // Must be noted before the move below, or the shortened place would count as the wanted one and
  // the camera would creep toward its target.
  placed_ = object().position();
  const Vec3 anchor = target->position();
  object().setPosition(arm.follow(anchor, *placed_ - anchor, Time::delta()));
}

void ViewInterior::onEnable() { setActiveIfSet(interior, true); }

void ViewInterior::onDisable() { setActiveIfSet(interior, false); }

void DisableSpecificCamera::onWake() {
  const Ref<SceneObject> holder = Scenes::findByName(cameraName, Include::Inactive);
  if (!holder) {
    Log::warning("DisableSpecificCamera: no object named \"{}\"", cameraName);
    return;
  }
  staticCamera = holder->get<Camera>();
  if (staticCamera) staticCamera->setEnabled(false);
}

void DisableSpecificCamera::onEnable() {
  // Needed besides onWake, because onDisable switches the camera back on and this component may be
  // enabled again.
  if (staticCamera) staticCamera->setEnabled(false);
}

void DisableSpecificCamera::onDisable() {
  if (staticCamera) staticCamera->setEnabled(true);
}

}  // namespace lumbreck
