/*
 * Drives one train and keeps the list of junctions that it alone may use. Each frame links a strip
 * that was let go, hands out the wanted speed, and compares the splines under the engine and the
 * last car to see whether a junction is behind. Junctions are deleted oldest first.
 */
#include "game/modes/conductor/connect_tracks_conductor.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "game/modes/conductor/conductor_train.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr StripReach kReachUpX{
    .heading = 1, .shortest = 10, .longestLoose = 130, .longestDocked = 110, .sideways = 65, .undock = 16};
constexpr StripReach kReachDownX{
    .heading = -1, .shortest = 10, .longestLoose = 110, .longestDocked = 130, .sideways = 65, .undock = 16};

}  // namespace

void ConnectionInfoconductor::DeleteConnection() {
  if (connectionList.empty()) return;
  // Erased last, because unlinking and hiding both go through the first entry.
  connectionList.front().disconnect();
  connectionList.front().point0CSS->object().root().setActive(false);
  connectionList.erase(connectionList.begin());
}

bool ConnectionInfoconductor::owns(const ControlPoint& stripStart) const {
  return std::ranges::any_of(connectionList, [&](const Conn& each) { return each.point0CSS.get() == &stripStart; });
}

StripReach ConnectTracksconductor::reach() const { return leftTORight ? kReachDownX : kReachUpX; }

void ConnectTracksconductor::onWake() {
  connectionInfo = object().get<ConnectionInfoconductor>();
  trainInColScriptt = object().get<TrainInColScripttconductor>();
  firstNode = makeNode(true);
  secondNode = makeNode(false);
}

void ConnectTracksconductor::onStart() {
  JunctionBuilder::onStart();
  keepToOwnJunctions();
}

// A train that followed another onto its strip would be stranded there when that junction is taken away.
void ConnectTracksconductor::keepToOwnJunctions() {
  // The first exit that is an own strip or a puzzle track wins; with none, the selector gives no
  // exit. It holds the record itself, so `onWake` must have fetched that before.
  engineSplineController->connectionSelector =
      [record =
           connectionInfo](std::span<const SplineConnection::Exit> exits) -> std::optional<SplineConnection::Exit> {
    for (const SplineConnection::Exit& exit : exits) {
      if (record->owns(*exit.point) || exit.point->spline()->object().hasTag(PuzzleTrack::kSplineTag)) return exit;
    }
    return std::nullopt;
  };
}

// A nose at x = 40 gives a strip that starts at 41 with heading 1, and at 39 with heading -1.
void ConnectTracksconductor::startStripAtTrain() { startStrip(referencePoint->position() + kRight * reach().heading); }

void ConnectTracksconductor::onFrame() {
  if (NumberOfNodes == BuildState::Released) CompleteConnection();
  const float speed = trainInColScriptt->wantedSpeed();
  setSpeedOfAll(trainInColScriptt->splineController, speed);
  trainInControlTrainManager->Speed = speed;
  retirePassedJunction();
}

void ConnectTracksconductor::retirePassedJunction() {
  const Ref<Spline> track = engineSplineController->spline();
  // An engine going from track A over a strip to track B sets `refreshed` on B; the last car,
  // still on A or the strip, delays the removal until it is on B too.
  if (track != currentCatcheSpline && track->object().hasTag(PuzzleTrack::kSplineTag)) {
    refreshed = true;
    currentCatcheSpline = track;
    canCreate = true;
  }
  if (!refreshed || lastCarSplineController->spline() != currentCatcheSpline) return;
  refreshed = false;
  invokeAfter(2 * Time::delta(), &ConnectTracksconductor::DeleteConnection);
}

}  // namespace lumbreck::track_puzzle
