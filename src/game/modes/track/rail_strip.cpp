/*
 * Keeps both ends of a strip in place while it is being built. The first node waits on its track
 * until the engine comes near and then runs ahead of it; the second docks through the sensor and
 * follows the finger until no docking place is found. The strip's root shows the state by colour
 * and height and shapes the curve between the ends.
 */
#include "game/modes/track/rail_strip.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/modes/track/junction_builder.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kCatchUpGap = 2.3f;
/// A junction that fell behind the leading axle would be missed, however long a frame took.
constexpr float kLeastLead = 1;

constexpr Color kLooseColor = rgb(0xf2554a);
constexpr Color kDockedColor{0, 1, 0, 1};
constexpr float kGlow = 0.3f;
constexpr float kHeldHeight = 0.35f;

// The shares of a strip's length and of its sideways reach that make its handles.
constexpr float kHandleOfLength = 0.42f;
constexpr float kHandleOfOffset = 0.4f;

}  // namespace

void AdjustPosition::onWake() {
  mySplineController = object().get<SplineController>();
  mySplineController->setSpeed(0);
}

void AdjustPosition::ResetToDefaults() {
  mySplineController->setSpline({});
  mySplineController->setSpeed(0);
  start = false;
  adjust = false;
}

void AdjustPosition::onFrame() {
  if (!mySplineController->spline()) return;
  if (first) return keepAheadOfEngine();
  if (start && connectTracks->NumberOfNodes == BuildState::Docked) followPointer();
}

void AdjustPosition::keepAheadOfEngine() {
  // Once set, start and adjust are cleared here only by ResetToDefaults.
  start = start || (targetSplineController && targetSplineController->spline() == mySplineController->spline());
  if (!start) return;
  // With the engine at 10 and the node at 12.5 the gap is 2.5 and the node stays put. At 10.3 it
  // is 2.2, so the node takes on the engine's speed; if a long frame brings the engine to 12
  // instead, the node is moved to 13.
  const float gap = mySplineController->distance() - targetSplineController->distance();
  if (gap < kLeastLead) mySplineController->setDistance(targetSplineController->distance() + kLeastLead);
  adjust = adjust || gap < kCatchUpGap;
  if (adjust) mySplineController->setSpeed(targetSplineController->speed());
}

void AdjustPosition::followPointer() {
  const std::optional<Vec3> pointer = JunctionBuilder::pointerInWorld();
  if (!pointer) return;
  const std::optional<float> place = connectTracks->dockingPlace(*mySplineController->spline(), *pointer);
  if (!place) return connectTracks->RemoveSecondNode();
  mySplineController->setParameter(*place);
}

void StickyNode::onTriggerStay(Collider& other) {
  const Ref<SceneObject> touched = other.object();
  if (!touched->hasTag(PuzzleTrack::kColliderTag) || touched == track1MeshTransform) return;
  // Tested for as long as the contact lasts, so a touch from before the Started state can still
  // dock.
  if (!connectTracks || connectTracks->NumberOfNodes != BuildState::Started) return;
  connectTracks->DropSecondNode(connectTracks->lineOf(*touched->findInParents<PuzzleTrack>()));
}

void ScriptRefrencer::show(Look look) {
  const bool isLaid = look == Look::Laid;
  const Color signal = look == Look::Docked ? kDockedColor : kLooseColor;
  renderer->ownMaterial().setColor("_Color", isLaid ? ballast : signal.shaded(1 - kGlow));
  renderer->ownMaterial().setColor("_EmissionColor", isLaid ? kBlack : signal.shaded(kGlow));
  model->setLocalPosition(kUp * (isLaid ? 0 : kHeldHeight));
  // The sensor goes off with laying, so a laid strip no longer docks.
  p1StickyNode->object().get<Collider>()->setEnabled(!isLaid);
}

void ScriptRefrencer::bend() const {
  const Vec3 span = abs(p1->position() - p0->position());
  // For a span of 10 by 4 the handle is max(4.2, 1.6) = 4.2; for 2 by 8 the sideways share wins
  // with 3.2.
  const Vec3 handle = kForward * std::max(kHandleOfLength * span.x, kHandleOfOffset * span.z);
  p0->setHandles(-handle, handle);
  p1->setHandles(-handle, handle);
}

}  // namespace lumbreck::track_puzzle
