/*
 * Carries a strip from its first touch to a finished junction. startStrip leads from Idle to
 * Started, DropSecondNode to Docked, and RemoveSecondNode back to Started; CompleteConnection and
 * abandonStrip both end in Idle through endStrip. While a strip exists, updateStrip sets its two
 * ends from the nodes or the pointer and bends the rail between them. The derived class supplies
 * the limits, the record to write to and what becomes of used nodes.
 */
#include "game/modes/track/junction_builder.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "game/modes/track/puzzle_train.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"
#include "kits/spline/spline_sweep.h"

namespace lumbreck::track_puzzle {
namespace {

// A nearest parameter this close to the end counts as beyond the track, so the strip doesn't dock
// there.
constexpr float kEndOfTrack = 0.99999f;
/// Two points in one place would leave a piece of track without a direction.
constexpr float kLeastPointSpacing = 0.25f;
constexpr float kCrateSoundStartSeconds = 0.005f;

/// A new point of the track where the node stands, or the track's last point when none lies beyond the node.
ControlPoint& junctionPointAt(const AdjustPosition& node) {
  Spline& track = *node.mySplineController->spline();
  float along = node.mySplineController->distance();
  for (const Ref<ControlPoint>& point : std::vector(track.points())) {
    if (point->distance() >= along + kLeastPointSpacing) {
      return track.insertPointBefore(*point, track.poseAt(along).position);
    }
    // Pushes the place past a point that is too close. With points at 0, 10 and 20 and the node at
    // 9.9, the point at 10 moves it to 10.25, and the new point goes in before 20.
    along = std::max(along, point->distance() + kLeastPointSpacing);
  }
  return *track.points().back();
}

}  // namespace

std::optional<RayHit> JunctionBuilder::pick(Vec2 screenPoint, float range, LayerMask layers) {
  const Ref<Camera> camera = Camera::main();
  if (!camera || ui::isOverInterface(screenPoint)) return std::nullopt;
  return Physics::raycast(camera->rayThrough(screenPoint), range, {.layers = layers});
}

std::optional<Vec3> JunctionBuilder::pointerInWorld() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return std::nullopt;
  const auto hit = Physics::raycast(camera->rayThrough(Input::pointer()), kTouchRange, {.hitsTriggers = false});
  return hit ? std::optional(hit->point) : std::nullopt;
}

void JunctionBuilder::onStart() {
  currentCatcheSpline = engineSplineController->spline();
  trainInControlTrainManager = Scenes::findWithTag(TrainInControlTrainManager::kTag)->get<TrainInControlTrainManager>();
}

AdjustPosition& JunctionBuilder::makeNode(bool isFirst) {
  SceneObject& made = node();
  AdjustPosition& follower = *made.get<AdjustPosition>();
  follower.first = isFirst;
  follower.connectTracks = this;
  follower.targetSplineController = engineSplineController;
  // Activated last, so that code running on activation finds the fields filled.
  made.setActive(true);
  return follower;
}

void JunctionBuilder::startStrip(Vec3 from) {
  const Ref<Spline> track = engineSplineController->spline();
  if (!firstNode) firstNode = makeNode(true);
  firstNode->start = true;
  firstNode->mySplineController->setSpline(track);
  firstNode->mySplineController->setParameter(track->nearestParameter(from));

  connectionStrip = connectionStripPrefab();
  connectionStrip->setPosition(from);
  strip().inputSplineShape->shape = Shape;
  strip().p1StickyNode->track1MeshTransform = track->object().findInParents<PuzzleTrack>()->collider;
  strip().p1StickyNode->connectTracks = this;
  // Gives the strip its shortest length at once. If the pointer hits nothing, MoveRails leaves the
  // end here.
  strip().p1->object().setPosition(firstNode->object().pose().at(kForward * reach().shortest));
  strip().show(ScriptRefrencer::Look::Loose);
  connectionStrip->setActive(true);
  // Must come before updateStrip, which does nothing while the state is Idle.
  NumberOfNodes = BuildState::Started;
  updateStrip();
}

void JunctionBuilder::updateStrip() {
  if (NumberOfNodes == BuildState::Idle) return;
  strip().p0->object().setPose(firstNode->object().pose());
  if (NumberOfNodes == BuildState::Started) {
    MoveRails();
  } else {
    // Docked and Released both land here, so the end stays on the second node after the finger
    // lets go.
    StichToSecondNode();
  }
  strip().bend();
}

float JunctionBuilder::heldToReach(float x, float longest) const {
  const StripReach limits = reach();
  const float start = firstNode->object().position().x;
  // Multiplying by the heading turns the offset into a forward distance and back. With heading −1,
  // start 100 and limits 5 to 30, x = 60 is 40 ahead, is cut to 30 and gives 70; x = 110 lies
  // behind and gives 95.
  return start + limits.heading * std::clamp(limits.heading * (x - start), limits.shortest, longest);
}

void JunctionBuilder::MoveRails() {
  const std::optional<Vec3> pointer = pointerInWorld();
  if (!pointer) return;
  const StripReach limits = reach();
  const Vec3 start = firstNode->object().position();
  // The end keeps the start's height whatever the pointer hits, so the strip stays level.
  const Vec3 end{heldToReach(pointer->x, limits.longestLoose), start.y,
                 std::clamp(pointer->z, start.z - limits.sideways, start.z + limits.sideways)};
  strip().p1->object().setPose({end, lookRotation(kRight * limits.heading)});
}

void JunctionBuilder::StichToSecondNode() { strip().p1->object().setPose(secondNode->object().pose()); }

std::optional<float> JunctionBuilder::dockingPlace(const Spline& track, Vec3 pointer) const {
  pointer.x = heldToReach(pointer.x, reach().longestDocked);
  const float parameter = std::max(0.f, track.nearestParameter(pointer));
  // The x is already held within reach, so a finger too far along does not undock the strip. What
  // undocks it is the sideways gap to the track, or reaching the track's end.
  if (parameter >= kEndOfTrack || std::abs(track.position(parameter).z - pointer.z) > reach().undock) return {};
  return parameter;
}

void JunctionBuilder::DropSecondNode(Spline& track) {
  const std::optional<Vec3> pointer = pointerInWorld();
  const std::optional<float> place = pointer ? dockingPlace(track, *pointer) : std::nullopt;
  // Without a valid place nothing changes, and the strip stays loose.
  if (!place) return;
  if (!secondNode) secondNode = makeNode(false);
  secondNode->start = true;
  secondNode->mySplineController->setSpline(track);
  secondNode->mySplineController->setParameter(*place);
  strip().show(ScriptRefrencer::Look::Docked);
  NumberOfNodes = BuildState::Docked;
}

void JunctionBuilder::RemoveSecondNode() {
  putAway(secondNode);
  strip().show(ScriptRefrencer::Look::Loose);
  // Back in Started, the next updateStrip lets the end follow the pointer again.
  NumberOfNodes = BuildState::Started;
}

void JunctionBuilder::CompleteConnection() {
  canCreate = false;
  ControlPoint& leaving = junctionPointAt(*firstNode);
  ControlPoint& joining = junctionPointAt(*secondNode);
  // The new points can lie a little off the nodes because of the spacing rule, so the ends are
  // moved onto them and the rail is bent again before it is linked.
  strip().p0->object().setPosition(leaving.position());
  strip().p1->object().setPosition(joining.position());
  strip().bend();
  strip().show(ScriptRefrencer::Look::Laid);
  recordFor(*leaving.spline()).AddConnection(strip().p0, strip().p1, leaving, joining, true);
  // Comes after the last use of strip() and the nodes, since it lets go of them. The laid strip
  // itself stays in the scene.
  endStrip();
  trainInControlTrainManager->soundHorn();
}

void JunctionBuilder::abandonStrip() {
  // In Idle there is no strip to destroy and no first node to put away.
  if (NumberOfNodes == BuildState::Idle) return;
  connectionStrip->destroy();
  endStrip();
}

void JunctionBuilder::endStrip() {
  putAway(firstNode);
  if (secondNode) putAway(secondNode);
  connectionStrip = nullptr;
  NumberOfNodes = BuildState::Idle;
}

void JunctionBuilder::PlayCoinSound(bool coin, bool play) const {
  if (coin) {
    if (play) trainInControlTrainManager->coinSound->play();
    return;
  }
  // `play` matters only for coins; the crate sound starts regardless of it.
  trainInControlTrainManager->crateSound->play();
  trainInControlTrainManager->crateSound->setTime(kCrateSoundStartSeconds);
}

}  // namespace lumbreck::track_puzzle
