/*
 * Watches the track under the engine's front axis and films the train when that track changes.
 * After each frame a change that acceptJunction() lets through begins a shot, or restarts the one
 * playing. animate() merely computes a view; showOn() puts it on the camera before drawing and
 * restore() takes it off afterwards. StandaloneTrackChangeObject asks for the same shot through
 * PlayTrackChange().
 */
#include "game/presentation/film/track_change_camera_transition.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

// Keeps the divisor in animate() above zero when a duration is set to 0.
constexpr float kShortestPhase = 0.1f;
constexpr float kLookHeight = 2;

}  // namespace

void TrackChangeCameraTransition::onEnable() {
  Camera::preRender().subscribe(this, &TrackChangeCameraTransition::showOn);
  Camera::postRender().subscribe(this, &TrackChangeCameraTransition::restore);
}

void TrackChangeCameraTransition::onDisable() {
  Camera::preRender().unsubscribe(this);
  Camera::postRender().unsubscribe(this);
  // With the render events unsubscribed, end() has to put the camera's own view back itself.
  end();
}

void TrackChangeCameraTransition::onStart() { master = Scenes::find<GameMaster>(); }

void TrackChangeCameraTransition::bindTrain() {
  const Ref<TrainMove> train = Scenes::find<TrainMove>();
  const Ref<TrainCarManager> car = train ? train->leadingCar() : nullptr;
  if (!car || !car->FrontAxis) return;
  frontAxis = car->FrontAxis;
  engine = car->Waggon->object();
  // Starting from the present track keeps the first frame after binding from counting as a change.
  previousSpline = frontAxis->spline();
  lastJunctionTimes.clear();
}

bool TrackChangeCameraTransition::hasTrain() const { return frontAxis && engine && engine->isActive(); }

// False once the rig has moved to another gameplay camera, which ends a shot that would otherwise
// stay on the old one.
bool TrackChangeCameraTransition::keepsItsCamera() const {
  return shotCamera && shotCamera == CameraControllerScript::gameplayCamera();
}

bool TrackChangeCameraTransition::missionHasEnded() const {
  return master && (master->MissionComplete->isActive() || master->MissionFailed->isActive());
}

void TrackChangeCameraTransition::onAfterFrame() {
  if (!hasTrain()) {
    end();
    return bindTrain();
  }
  const Ref<Spline> spline = frontAxis->spline();
  const bool changedTrack = spline && previousSpline && spline != previousSpline;
  // Updated before the returns below, so a change during the station film or a pause is not taken
  // for a new one afterwards.
  previousSpline = spline;

  if (StationOpeningCutscene::isAnyPlaying() || missionHasEnded() || (playing && !keepsItsCamera())) return end();
  if (Time::scale() <= 0) return;
  if (changedTrack && acceptJunction()) playing ? restart() : begin();
  if (playing) animate();
}

bool TrackChangeCameraTransition::acceptJunction() {
  // previousSpline already holds the new track here, and stands for the junction in a level
  // without markers.
  Ref<Object> junction = previousSpline;
  if (master && std::ranges::any_of(master->TrackChangeObject, [](auto marker) { return static_cast<bool>(marker); })) {
    junction = nullptr;
    float nearest = junctionRadius;
    for (const Ref<SceneObject>& marker : master->TrackChangeObject) {
      const float away = marker ? distance(marker->position(), frontAxis->object().position()) : kInfinity;
      // Only markers within junctionRadius count. At 35, markers 20 and 30 away give the nearer
      // one, while a single marker 40 away gives none and the change is turned down.
      if (away > nearest) continue;
      nearest = away;
      junction = marker;
    }
  }
  // What is left after this is still cooling down, so finding the junction in the list is enough
  // to refuse. With a cooldown of 8, a passing at 10 blocks until 18.
  std::erase_if(lastJunctionTimes, [this](const Passing& passing) { return Time::now() - passing.time >= cooldown; });
  if (!junction || std::ranges::count(lastJunctionTimes, junction, &Passing::junction) > 0) return false;
  lastJunctionTimes.push_back({junction, Time::now()});
  return true;
}

bool TrackChangeCameraTransition::PlayTrackChange(bool turnRight) {
  if (!isRunning() || Time::scale() <= 0 || StationOpeningCutscene::isAnyPlaying() || missionHasEnded()) return false;
  if (!hasTrain()) bindTrain();
  if (!hasTrain() || (playing && !keepsItsCamera())) return false;
  playing ? restart() : begin();
  // Set after begin() or restart(), since both take the side from the master. begin() may also
  // have refused, leaving nothing playing.
  if (playing) side = turnRight ? 1 : -1;
  return playing;
}

void TrackChangeCameraTransition::begin() {
  shotCamera = CameraControllerScript::gameplayCamera();
  // Two shots on one camera would each save the other's view as the camera's own, so the second
  // does not begin.
  const auto ownsIt = [this](Ref<TrackChangeCameraTransition> other) {
    return other->playing && other->shotCamera == shotCamera;
  };
  if (!shotCamera || std::ranges::any_of(Scenes::findAll<TrackChangeCameraTransition>(), ownsIt)) return;
  view_ = CameraView::of(*shotCamera);
  playing = true;
  restart();
}

void TrackChangeCameraTransition::restart() {
  // Starting from the view last reached lets a shot be restarted halfway without a jump.
  start_ = view_;
  elapsed = 0;
  side = master && master->Right ? 1 : -1;
}

void TrackChangeCameraTransition::animate() {
  const float blend = std::max(blendDuration, kShortestPhase);
  // With the default durations the glide out lasts until 1.5, the hold until 4 and the glide back
  // until 5.5.
  const float holdEnd = blend + std::max(holdDuration, kShortestPhase);
  elapsed += Time::delta();
  if (elapsed <= holdEnd) {
    // The sign of the offset's x is dropped, so side alone decides: 16 and -16 both give -16 on
    // the left.
    const Vec3 offset{side * std::abs(junctionViewOffset.x), junctionViewOffset.y, junctionViewOffset.z};
    const CameraView shot =
        CameraView::looking(engine->pose().at(offset), engine->position() + kUp * kLookHeight, fieldOfView);
    view_ = held_ = lerp(start_, shot, smoothStep(elapsed / blend));
  } else {
    // Glides from the last held view to where the rig has the camera now, so it lands on the
    // driving view even though the train has moved on.
    view_ = lerp(held_, CameraView::of(*shotCamera), smoothStep((elapsed - holdEnd) / blend));
  }
  if (elapsed >= holdEnd + blend) end();
}

void TrackChangeCameraTransition::end() {
  restore();
  playing = false;
}

void TrackChangeCameraTransition::showOn(Ref<Camera> camera) {
  // A view already saved must not be saved again, or the shot itself would be restored as the
  // camera's own.
  if (!playing || overridden || camera != shotCamera) return;
  overridden = {camera->object().localPosition(), camera->object().localRotation(), camera->fieldOfView};
  camera->object().setPose(view_.pose);
  camera->fieldOfView = view_.fieldOfView;
}

void TrackChangeCameraTransition::restore() {
  const std::optional<OwnView> own = std::exchange(overridden, std::nullopt);
  if (!own || !shotCamera) return;
  shotCamera->object().setLocalPosition(own->localPosition);
  shotCamera->object().setLocalRotation(own->localRotation);
  shotCamera->fieldOfView = own->fieldOfView;
}

void StandaloneTrackChangeObject::onWake() {
  object().get<BoxCollider>()->setTrigger(true);
  if (!cameraTransition || !locomotiveRoot) {
    Log::warning("Assign Camera Transition and Locomotive Root on this track camera trigger.");
  }
}

void StandaloneTrackChangeObject::ResetTrigger() {
  triggered = false;
  // Makes the time since the last trigger infinite, so that any finite cooldown has passed.
  lastTriggerTime = -kInfinity;
}

void StandaloneTrackChangeObject::onTriggerStay(Collider& other) {
  if (!cameraTransition || !locomotiveRoot || (triggerOnce && triggered)) return;
  if (Time::now() - lastTriggerTime < repeatCooldown || !other.object().isWithin(*locomotiveRoot)) return;
  // A refused shot leaves the trigger unspent, and it asks again while the train stays inside.
  if (!cameraTransition->PlayTrackChange(turnRight)) return;
  triggered = true;
  lastTriggerTime = Time::now();
}

}  // namespace lumbreck
