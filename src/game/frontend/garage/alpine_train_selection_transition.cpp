/*
 * Moves trains along a sampled spline by a distance offset from where they park. `Begin` locks the
 * buttons and starts the departure; `onFrame` drives it, and at its end `changeTrains` raises the
 * selection event and starts the arrival. `CancelTransition` ends both a finished and a broken-off
 * run, parking the trains and restoring the buttons.
 */
#include "game/frontend/garage/alpine_train_selection_transition.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr int kSegments = 2048;
constexpr float kShortestPhaseSeconds = 0.1f;
constexpr float kParkedTolerance = 1e-4f;

}  // namespace

// Stores the running length at each sample, so that a share of the spline can be turned into a
// distance and back into a point.
void AlpineTrainSelectionTransition::buildPath() {
  if (!spline) return;
  spline->refresh();
  points = {spline->position(0)};
  distances = {0};
  for (int sample = 1; sample <= kSegments; ++sample) {
    const Vec3 point = spline->position(static_cast<float>(sample) / kSegments);
    distances.push_back(distances.back() + distance(points.back(), point));
    points.push_back(point);
  }
}

float AlpineTrainSelectionTransition::distanceAtPercent(float percent) const {
  const float samples = clamp01(percent) * kSegments;
  // Percent 1 gives sample 2048, which has no segment after it; the limit makes it the end of
  // segment 2047.
  const int segment = std::min(static_cast<int>(samples), kSegments - 1);
  return lerp(distances[segment], distances[segment + 1], samples - static_cast<float>(segment));
}

Pose AlpineTrainSelectionTransition::SampleDistance(float distance) const {
  // Searching only the inner entries keeps `end` and `end - 1` valid. With distances 0, 1, 3, a
  // distance of 4 extends the last segment and -2 extends the first one backward.
  const auto end = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
  const Vec3 forward = directionOf(points[end] - points[end - 1]);
  return {points[end - 1] + forward * (distance - distances[end - 1]), lookRotation(-forward)};
}

void AlpineTrainSelectionTransition::Place(int index, float offset) {
  const Train& train = trains[index];
  if (!train.root) return;
  train.root->setLocalPosition(train.parkedRootPosition);
  for (const Carriage& car : train.carriages) {
    // Near zero the stored local pose is used, so a parked car returns to its exact place without
    // sampling error.
    if (std::abs(offset) < kParkedTolerance) {
      car.transform->setLocalPosition(car.parkedLocalPosition);
      car.transform->setLocalRotation(car.parkedLocalRotation);
    } else {
      const Pose path = SampleDistance(distanceAtPercent(car.parkedPercent) + offset);
      car.transform->setPose({path.at(car.pivotOffset), path.rotation * car.rotationOffset});
    }
  }
}

int AlpineTrainSelectionTransition::activeTrain() const {
  const auto shown = std::ranges::find_if(trains, [](const Train& t) { return t.root && t.root->isActiveSelf(); });
  return shown == trains.end() ? kNone : static_cast<int>(shown - trains.begin());
}

void AlpineTrainSelectionTransition::play(int index, const std::shared_ptr<AudioClip>& sound) {
  if (trains[index].trainAudio && sound) trains[index].trainAudio->playOneShot(sound);
}

void AlpineTrainSelectionTransition::Begin(bool backward) {
  const int count = static_cast<int>(trains.size());
  if (IsTransitioning() || !isRunning() || !spline || count < 2) return;
  outgoing = activeTrain();
  if (outgoing == kNone) return;
  buildPath();
  backwards = backward;
  arriving = false;
  // Stepping by `count - 1` goes back one: with 3 trains, train 0 leads to 2.
  incoming = (outgoing + (backward ? count - 1 : 1)) % count;
  elapsed = 0;
  play(outgoing, departureSound);
  buttonStates.clear();
  for (const Ref<ui::Button>& button : navigationButtons) {
    // Keeps each button's earlier state by index, so one that was already off stays off
    // afterwards.
    buttonStates.push_back(std::exchange(button->interactable, false));
  }
}

void AlpineTrainSelectionTransition::onFrame() {
  if (!IsTransitioning()) return;
  elapsed += Time::realDelta();
  const float t = clamp01(elapsed / std::max(arriving ? arrivalSeconds : departureSeconds, kShortestPhaseSeconds));
  if (arriving) {
    // The squares make trains slow into their place and gather speed on leaving: halfway in time,
    // the offset is a quarter of the clearance, 32.5 of 130.
    Place(incoming, square(1 - t) * clearanceDistance);
    if (t >= 1) CancelTransition();
  } else {
    Place(outgoing, -square(t) * clearanceDistance);
    if (t >= 1) changeTrains();
  }
}

void AlpineTrainSelectionTransition::changeTrains() {
  // Placed far off before the handler shows it, so that it doesn't appear parked first.
  Place(incoming, clearanceDistance);
  (backwards ? previousSelection : nextSelection)();
  // A handler may disable this component, which cancels the transition.
  if (!IsTransitioning()) return;
  // The handler decides which train is shown, so the guess made in `Begin` is replaced.
  incoming = activeTrain();
  // A handler that failed has been logged as a fault, and has left no other train to arrive.
  if (incoming == kNone || incoming == outgoing) return CancelTransition();
  Place(incoming, clearanceDistance);
  Place(outgoing, 0);
  arriving = true;
  elapsed = 0;
  play(incoming, arrivalSound);
}

void AlpineTrainSelectionTransition::CancelTransition() {
  if (!IsTransitioning()) return;
  // Cleared first, so that a further call returns at once.
  outgoing = incoming = kNone;
  for (int index = 0; index < std::ssize(trains); ++index) {
    Place(index, 0);
    if (trains[index].trainAudio) trains[index].trainAudio->stop();
  }
  for (std::size_t index = 0; index < buttonStates.size(); ++index) {
    if (navigationButtons[index]) navigationButtons[index]->interactable = buttonStates[index];
  }
}

}  // namespace lumbreck
