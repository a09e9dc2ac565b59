/*
 * Holds independent experiments with tracks, dragging and sliding. In the one that spans several
 * types, a dragged point touches a TrackDetect, which joins the two and reports to its Grabber;
 * that link then enables the next and switches itself off. The others work frame by frame from the
 * pointer or a target.
 */
#include "game/modes/track/prototypes.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/modes/track/junction_builder.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kJoinDelaySeconds = 0.2f;
constexpr float kHandOverSeconds = 0.5f;
constexpr float kWindowStart = 25;
constexpr float kWindowEnd = 95;
constexpr float kCreepMetresAFrame = 0.15f;

}  // namespace

void Grabber::reportJoined() {
  current->spline()->refresh();
  invokeAfter(kHandOverSeconds, &Grabber::handOver);
}

void Grabber::handOver() {
  if (next) next->setEnabled(true);
  setEnabled(false);
}

void Grabber::cutTrack() const {
  for (const Ref<ControlPoint>& point : current->spline()->points()) {
    // Sibling order stands for order along the track: with the current point at index 2, those at
    // 3 and up go and 2 itself stays.
    if (point->object().siblingIndex() > current->object().siblingIndex()) point->object().destroy();
  }
  setActiveIfSet(dummyTrack, true);
}

void TrackDetect::onTriggerEnter(Collider& other) {
  if (other.object().hasTag("drag")) startSequence(join(other.object().get<ControlPoint>()));
}

Sequence TrackDetect::join(Ref<ControlPoint> dragged) {
  co_await seconds(kJoinDelaySeconds);
  // The joint is given the dragged point's position but this point's rotation.
  SplineConnection::join({dragged, object().get<ControlPoint>()})
      .synchronise({dragged->position(), object().rotation()});
  co_await seconds(kHandOverSeconds);
  grabber->reportJoined();
}

void Dragging::onFrame() {
  // A second finger ends the drag, just as lifting the first does.
  if (Input::touches().size() != 1 || Input::touches().front().isOver()) {
    held_ = nullptr;
    return;
  }
  const Touch& touch = Input::touches().front();
  if (touch.phase == TouchPhase::Began) {
    const auto hit = JunctionBuilder::pick(touch.position, JunctionBuilder::kPointerRange, kAllLayers);
    if (hit && hit->collider->object().hasTag("cube")) held_ = hit->collider->object();
  } else if (held_) {
    const Camera& camera = *Camera::main();
    // The screen position carries the object's depth and the delta adds 0 to it, so the object
    // follows the finger without coming nearer.
    const Vec3 onScreen = camera.worldToScreen(held_->position());
    held_->setPosition(camera.screenToWorld(onScreen + Vec3(touch.delta, 0)));
  }
}

void AdjustPositionTest::onStart() { anchor_ = Scenes::findByName("Cube23"); }

void AdjustPositionTest::onFrame() {
  std::optional<Vec3> pointer = JunctionBuilder::pointerInWorld();
  if (!pointer || !anchor_) return;
  // With the anchor at x 10, the pointer is held between 35 and 105 before the nearest place on
  // the spline is looked up.
  pointer->x = std::clamp(pointer->x, anchor_->position().x + kWindowStart, anchor_->position().x + kWindowEnd);
  SplineController& controller = *object().get<SplineController>();
  controller.setParameter(controller.spline()->nearestParameter(*pointer));
}

void test::onFrame() {
  if (start) object().setPosition(moveTowards(object().position(), target->position(), kCreepMetresAFrame));
}

}  // namespace lumbreck::track_puzzle
