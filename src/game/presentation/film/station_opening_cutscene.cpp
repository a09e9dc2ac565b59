/*
 * Films a train's departure, and if wanted its whole journey, as a chain of sequences that each
 * wait for their shots. A shot only sets what to look at and lets its progress run; the late frame
 * update turns that into a camera pose. The early frame update works out the train's speed, sends
 * it to listeners and notices arrival, which the journey sequence waits for. What is suspended at
 * the start is given back in one place at the end, before the ending event goes out.
 */
#include "game/presentation/film/station_opening_cutscene.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/gadsme_script.h"
#include "kits/camera_rig/camera_rig.h"
#include "kits/tween/tween.h"

namespace lumbreck {
namespace {

constexpr float kShortestPhase = 0.1f;
constexpr float kLookHeight = 2;
constexpr float kDepartureRampSeconds = 3;
constexpr float kCrawlSpeed = 0.5f;
constexpr float kNearClip = 0.1f;
constexpr float kLeastFarClip = 450;
constexpr int kViewpointPriority = 100000;
constexpr Vec3 kJunctionFrom{18, 14, 8};
constexpr Vec3 kJunctionTo{14, 11, 5};
constexpr Vec3 kMontageRise{0, 2, 0};

}  // namespace

void StationOpeningCutscene::onStart() {
  if (playOnStart) Play();
}

void StationOpeningCutscene::Play() {
  // The banner is hidden even when the call is then refused.
  withAds(&AdsCallerManager::HideSmallBanner);
  if (playing || !isRunning()) return;
  if (!target) return Log::error("Assign a target before playing the station intro.");
  if (fullJourney && !destination) {
    return Log::error("Full journey requires a destination. Assign it or use intro-only mode.");
  }
  // hasCameraPose has to be false again, or the first shot would blend from a camera that has not
  // been placed yet.
  journeyCompleted_ = cruising = arrived = departing = sourceActivatedForHandoff = hasCameraPose = false;
  departureElapsed = 0;
  playing = true;
  playingFilm_ = this;
  startSequence(run());
}

void StationOpeningCutscene::unsubscribeAll(Component& listener) {
  // Lists the events other than the endings. A new event has to be added here, or its listeners
  // stay subscribed after they ask to leave.
  for (Event<>* event :
       {&onStarted, &onBoarding, &onDoorsClosed, &onSignalGreen, &onDeparture, &onJunction, &onArrival}) {
    event->unsubscribe(listener);
  }
  for (Event<>* ending : endings()) ending->unsubscribe(listener);
  onSpeedChanged.unsubscribe(listener);
}

Sequence StationOpeningCutscene::run() {
  controls.suspend(controlsToSuspend, this);
  onStarted();
  onSpeedChanged(0);
  setDoors(true);
  canvases.suspend(gameplayCanvases, presentationCanvas);
  // Comes before the cameras are suspended, as that call is given the new camera.
  buildRig();
  cameras.suspend(camerasToSuspend, cinematic);
  setSignal(redEmissionColor);

  co_await filmOpening();
  if (fullJourney) {
    co_await filmJourney();
    co_await filmArrival();
  } else if (sourceCamera) {
    co_await handOff();
  }
  finish(true);
}

Sequence StationOpeningCutscene::filmOpening() {
  co_await shoot(kFirstCaption, {.from = wideOffset, .seconds = wideDuration, .lens = Vec2(wideFieldOfView)});
  co_await shoot("Approaching the train", {wideOffset, closeOffset, zoomDuration, {wideFieldOfView, zoomFieldOfView}});

  onBoarding();
  co_await shoot("Board passengers", {.from = boardingOffset, .seconds = boardingDuration, .focus = boardingFocus});
  setDoors(false);
  onDoorsClosed();
  co_await shoot("Doors closing", {.from = boardingOffset, .seconds = doorDuration, .focus = boardingFocus});

  co_await shoot("Red signal - waiting", {.from = signalOffset, .seconds = redSignalDuration, .looksAtSignal = true});
  setSignal(greenEmissionColor);
  onSignalGreen();
  if (signalAudioSource && greenSignalSound) signalAudioSource->playOneShot(greenSignalSound, greenSignalVolume);
  co_await shoot("Signal green", {.from = signalOffset, .seconds = signalDuration, .looksAtSignal = true});

  // Starts the clock in onFrame that ramps the speed up and, on a full journey, counts towards the
  // timeout.
  departing = true;
  onDeparture();
  co_await shoot("Departing the station", {.from = sideOffset, .seconds = sideDuration});
  // Passing the current caption back keeps "Departing the station" over this shot too.
  co_await shoot(caption_, {.from = followOffset, .seconds = followDuration});
}

Sequence StationOpeningCutscene::filmJourney() {
  // From here cruiseSpeed caps the speed in place of the ramp, and arriving cuts a shot short.
  cruising = true;
  const Vec3 montage[] = {sideOffset, closeOffset, followOffset};
  bool junctionShown = false;
  for (std::size_t shots = 0; !arrived;) {
    // The distance is tested only between shots, so junctionRadius has to cover the way the train
    // travels during one montage shot.
    if (junction && !junctionShown && distance(target->position(), junction->position()) < junctionRadius) {
      junctionShown = true;
      onJunction();
      co_await shoot("Switch the track",
                     {.from = kJunctionFrom, .to = kJunctionTo, .seconds = junctionDuration, .focus = junction});
    } else {
      // The count moves on only for montage shots, so after the junction the cycle goes on where
      // it stopped.
      const Vec3 offset = montage[shots++ % std::size(montage)];
      co_await shoot("Drive the route", {offset, offset + kMontageRise, montageShotDuration});
    }
  }
}

Sequence StationOpeningCutscene::filmArrival() {
  // With cruising left on, arrived would end both shots below at once; with departing left on, the
  // journey's clock would run on towards the timeout.
  departing = cruising = false;
  onSpeedChanged(0);
  setDoors(true);
  onArrival();
  co_await shoot("Destination arrival", {sideOffset, closeOffset, exitDuration});
  co_await shoot("Journey complete", {closeOffset, wideOffset, pullbackDuration});
  // Set only after both shots; finish reads it to leave the doors open and to choose the ending
  // event.
  journeyCompleted_ = true;
}

// The gameplay camera's object is switched on so that its rig places it, while the camera itself stays dark.
Sequence StationOpeningCutscene::handOff() {
  caption_ = kHandOffCaption;
  // Noted before the object is switched on, so that finish switches it off again only if it was
  // off.
  sourceActivatedForHandoff = !sourceCamera->object().isActiveSelf();
  cameras.suspend(std::vector{sourceCamera});
  sourceCamera->object().setActive(true);
  co_await blend(gameplayTransitionDuration);
  // Lets the last blended view reach the camera before finish takes the rig away.
  co_await endOfFrame();
}

Sequence StationOpeningCutscene::shoot(std::string_view caption, Shot shot) {
  caption_ = caption;
  shot_ = shot;
  shotProgress_ = 0;
  // Progress stays at 0 during the blend, so the camera moves to the shot's starting view and the
  // blend's time comes on top of the shot's own.
  if (hasCameraPose) co_await blend(transitionDuration);
  // Only a cruising train cuts a shot short; one that arrives during the opening still gets its
  // opening shots in full.
  while (shotProgress_ < 1 && !(cruising && arrived)) {
    co_await nextFrame();
    shotProgress_ += Time::delta() / std::max(shot.seconds, kShortestPhase);
  }
}

Sequence StationOpeningCutscene::blend(float seconds) {
  // Starting from where the camera is now avoids a jump, even if the last shot was cut short.
  blendStart_ = CameraView::of(*cinematic);
  co_await tween({std::max(seconds, kShortestPhase), easeInOut}, [this](float progress) { blendProgress_ = progress; });
}

void StationOpeningCutscene::buildRig() {
  SceneObject& output = object().addChild("Station Opening Camera");
  output.setTag(Camera::kMainTag);
  cinematic = output.add<Camera>(sourceCamera ? sourceCamera->settings() : CameraSettings{});
  cinematic->fieldOfView = kUsualFieldOfView;
  cinematic->nearClip = kNearClip;
  cinematic->farClip = std::max(cinematic->farClip, kLeastFarClip);
  brain = output.add<RigOutput>();
  // onAfterFrame asks for the update itself, once it has placed the viewpoint.
  brain->updatesOnRequest = true;
  brain->blendSeconds = transitionDuration;
  virtualCamera = object().addChild("Station Viewpoint").add<RigViewpoint>();
  virtualCamera->priority = kViewpointPriority;
  virtualCamera->lens = Lens::of(*cinematic);
  // Gives the first shot its full weight, as no blend comes before it.
  blendProgress_ = 1;
  GadsmeScript::announceCamera(cinematic);
}

CameraView StationOpeningCutscene::wantedView() const {
  if (caption_ == kHandOffCaption && sourceCamera) return CameraView::of(*sourceCamera);
  const float progress = smoothStep(shotProgress_);
  Pose anchor = (shot_.focus ? shot_.focus : target)->pose();
  // The boarding shot stands at its focus but takes its directions from the train. If neither
  // focus is set, the two also compare equal, and the train's rotation is just set again.
  if (shot_.focus == boardingFocus) anchor.rotation = target->rotation();
  Vec3 lookPoint = anchor.position + kUp * kLookHeight;
  // Only the look point changes: the camera still stands relative to the train, and without a
  // signal it looks at the train.
  if (shot_.looksAtSignal && signalRenderer) {
    lookPoint = signalLookTarget ? signalLookTarget->position() : signalRenderer->object().position();
  }
  return CameraView::looking(anchor.at(lerp(shot_.from, shot_.to, progress)), lookPoint,
                             lerp(shot_.lens.x, shot_.lens.y, progress));
}

void StationOpeningCutscene::onAfterFrame() {
  if (!playing) return;
  if (!target) return Cancel();
  // The wanted view is worked out anew each frame, so a blend heads for a moving train and not for
  // where it was.
  const CameraView view = lerp(blendStart_, wantedView(), blendProgress_);
  virtualCamera->object().setPose(view.pose);
  virtualCamera->lens.fieldOfView = view.fieldOfView;
  brain->update();
  hasCameraPose = true;
}

void StationOpeningCutscene::onFrame() {
  if (!playing) return;
  const bool isOnJourney = fullJourney && departing;
  if (!target || (isOnJourney && !destination)) return Cancel();
  if (departing) departureElapsed += Time::delta();
  if (isOnJourney && departureElapsed > journeyTimeout) {
    Log::warning(
        "Journey timed out before reaching the destination; returning control without completing the mission.");
    return Cancel();
  }
  // At 1.5 of the 3 seconds the train has half of departureSpeed; before departure listeners keep
  // being sent 0.
  const float rampSpeed = departing ? departureSpeed * smoothStep(departureElapsed / kDepartureRampSeconds) : 0;
  onSpeedChanged(isOnJourney ? journeySpeed(rampSpeed) : rampSpeed);
  if (Input::wentDown(Key::Escape) || Input::wentDown(Key::Space)) Skip();
}

// Also decides arrival: it sets arrived, which ends the loop in filmJourney. The distance is
// counted to the edge of arrivalRadius and not to the destination itself.
float StationOpeningCutscene::journeySpeed(float rampSpeed) {
  const float left = distance(target->position(), destination->position()) - arrivalRadius;
  arrived = left <= 0;
  if (arrived) return 0;
  // With a cruiseSpeed of 10 and half the braking distance left, this gives 5.25. The crawl speed
  // keeps the train moving to the edge, where it would otherwise slow towards nothing.
  const float brakingSpeed = lerp(kCrawlSpeed, cruiseSpeed, left / std::max(brakingDistance, 1.f));
  return std::min(brakingSpeed, cruising ? cruiseSpeed : rampSpeed);
}

void StationOpeningCutscene::setDoors(bool open) const {
  for (const Ref<Animator>& doors : doorAnimators) {
    if (!doors) continue;
    doors->setBool(doorOpenParameter, open);
    doors->setBool(doorClosedParameter, !open);
  }
}

void StationOpeningCutscene::setSignal(Color emission) const {
  if (signalRenderer) signalRenderer->ownMaterial().setColor("_EmissionColor", emission);
}

void StationOpeningCutscene::finish(bool completed) {
  // Clearing the flag as it is read makes a second call do nothing, even one made by a listener of
  // the ending event.
  if (!std::exchange(playing, false)) return;
  stopAllSequences();
  if (!journeyCompleted_) setDoors(false);
  for (const Ref<Component>& part : {Ref<Component>(virtualCamera), Ref<Component>(cinematic)}) {
    part->object().setActive(false);
    part->object().destroy();
  }
  // Done before the cameras are restored, so the source camera does not come back on inside an
  // object that is about to be switched off.
  if (sourceActivatedForHandoff && sourceCamera) sourceCamera->object().setActive(false);
  cameras.restore();
  canvases.restore();
  // Set for each ending, so a film stopped at the red light does not leave the signal red.
  setSignal(greenEmissionColor);
  controls.restore();
  (completed ? (journeyCompleted_ ? onJourneyCompleted : onCompleted) : onCancelled)();
  setEnabled(false);
}

}  // namespace lumbreck
