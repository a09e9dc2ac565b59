/*
 * Lets the player draw a strip of track out of the line the train is on, by mouse or touch, and
 * connect it. NumberOfNodes carries the state of the build: a strip starts from Idle, letting go
 * turns Docked into Released, and the next frame completes the connection. A frame first handles
 * such a release and the train's change of track, then updates the strip, and reads new input
 * last.
 */
#include "game/modes/track/connect_tracks.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/modes/track/game_manager_train_in_control.h"
#include "game/modes/track/puzzle_train.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr StripReach kReach{.shortest = 30, .longestLoose = 60, .longestDocked = 60, .sideways = 30, .undock = 11};
/// A touch must be more than this ahead of the reference point.
constexpr float kLeastTouchLead = 3;
constexpr int kVibrationMs = 250;

}  // namespace

StripReach ConnectTracks::reach() const { return kReach; }

JunctionRecord& ConnectTracks::recordFor(Spline& track) { return *track.object().get<ConnectionInfo>(); }

// Clears the reference before the object is destroyed, so the holder is not left with a dying one.
// `used` must be set, as it is not checked.
void ConnectTracks::putAway(Ref<AdjustPosition>& used) { std::exchange(used, nullptr)->object().destroy(); }

void ConnectTracks::onStart() {
  JunctionBuilder::onStart();
  if (const auto host = TrainInControlSceneController::instance) host->DelayLoadingFalse();
  trainInColScriptt = engineSplineController->object().child(0).get<TrainInColScriptt>();
  GameManagerTrainInControl::instance->mainCamera = Scenes::findWithTag(Camera::kMainTag);
}

void ConnectTracks::onFrame() {
  if (NumberOfNodes == BuildState::Released) CompleteConnection();
  relinkOnArrival();
  updateStrip();
  if (Input::wentDown(MouseButton::Secondary)) {
    // The slowdown belongs to a touch drag, so time is put back here only with a strip in progress
    // and a finger down.
    if (NumberOfNodes != BuildState::Idle && !Input::touches().empty()) Time::setScale(1);
    abandonStrip();
  }
  // A finger also reports as the primary button, and must count only once.
  if (Input::touches().empty()) {
    readMouse();
  } else {
    readTouch();
  }
}

void ConnectTracks::relinkOnArrival() {
  const Ref<Spline> track = engineSplineController->spline();
  // Goes on only when the train has moved from one known track to another.
  if (!track || !currentCatcheSpline || track == currentCatcheSpline) return;
  const Ref<ConnectionInfo> record = track->object().get<ConnectionInfo>();
  if (!record) return;
  const Ref<ConnectionInfo> previous = currentCatcheSpline->object().get<ConnectionInfo>();
  if (previous && record->Count() > 0) record->RefreshSplineConnections(previous->InsertedNodes1CSS());
  currentCatcheSpline = track;
  canCreate = true;
}

void ConnectTracks::readMouse() {
  if (!Input::wentDown(MouseButton::Primary)) return;
  // One click starts a strip and a later one releases it once docked. The releasing click cannot
  // start another, because tryStartStrip needs Idle.
  if (NumberOfNodes == BuildState::Docked) NumberOfNodes = BuildState::Released;
  tryStartStrip(Input::pointer(), kPointerRange);
}

void ConnectTracks::readTouch() {
  const Touch& touch = Input::touches().front();
  if (touch.phase == TouchPhase::Began && tryStartStrip(touch.position, kTouchRange)) {
    Time::setScale(kDraggingTimeScale);
    Device::vibrate(kVibrationMs);
  }
  if (!touch.isOver() || NumberOfNodes == BuildState::Idle) return;
  Time::setScale(1);
  // Lifting the finger finishes a docked strip; a touch that is over in any other way gives the
  // strip up.
  if (NumberOfNodes == BuildState::Docked && touch.phase == TouchPhase::Ended) {
    NumberOfNodes = BuildState::Released;
  } else {
    abandonStrip();
  }
}

bool ConnectTracks::tryStartStrip(Vec2 screenPoint, float range) {
  if (NumberOfNodes != BuildState::Idle || !canCreate || !canCreate2) return false;
  const std::optional<RayHit> hit = pick(screenPoint, range, lm);
  if (!hit) return false;
  const Ref<PuzzleTrack> track = hit->collider->object().findInParents<PuzzleTrack>();
  if (!track || track->lines[0] != engineSplineController->spline()) return false;
  // With the reference point at x = 10, a touch at 13 is refused and one at 13.5 starts the strip.
  if (hit->point.x <= referencePoint->position().x + kLeastTouchLead) return false;
  startStrip(hit->point);
  return true;
}

}  // namespace lumbreck::track_puzzle
