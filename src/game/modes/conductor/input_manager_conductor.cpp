/*
 * Turns the mouse or the first finger into orders for the builder of the train under it. A finger
 * starts a strip on touching and lets it go on lifting, or stops and starts the train with a tap;
 * the mouse takes one click to start a strip and another to let it go. Input moves the builder's
 * `NumberOfNodes` from docked to released, and the builder completes the connection in its own
 * frame.
 */
#include "game/modes/conductor/input_manager_conductor.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/modes/conductor/conductor_train.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr double kLongestTapSeconds = 1;

}  // namespace

void InputManagerTrainInControlconductor::onFrame() {
  const bool hasLeftLevel = connectTracks && !connectTracks->isRunning();
  if (hasLeftLevel || Input::wentDown(MouseButton::Secondary)) {
    ResetTrack(connectTracks);
    // Without this, lifting the finger would still toggle the train or release its strip.
    hitTrain = false;
  }
  // A finger also reports as the primary button, and must count only once.
  if (Input::touches().empty()) {
    readMouse();
  } else if (const Touch& touch = Input::touches().front(); touch.phase == TouchPhase::Began) {
    OnInputBegan(touch.position);
  } else if (touch.isOver()) {
    OnInputEnded(touch.phase == TouchPhase::Cancelled);
  }
  if (connectTracks) connectTracks->updateStrip();
}

void InputManagerTrainInControlconductor::readMouse() {
  if (!Input::wentDown(MouseButton::Primary)) return;
  HandleTrackSelection(builderAt(Input::pointer()));
  if (!connectTracks) return;
  // A released strip is not idle, so this click cannot start the next one too.
  if (connectTracks->NumberOfNodes == BuildState::Docked) connectTracks->NumberOfNodes = BuildState::Released;
  if (mayStartStrip() && !connectTracks->disabletrack) TryCreateFirstNode(Input::pointer());
}

void InputManagerTrainInControlconductor::OnInputBegan(Vec2 screenPoint) {
  const Ref<ConnectTracksconductor> touched = builderAt(screenPoint);
  hitTrain = static_cast<bool>(touched);
  if (!hitTrain) return;
  firstTouchTime = Time::now();
  HandleTrackSelection(touched);
  if (!mayStartStrip()) return;
  TryCreateFirstNode(screenPoint);
  Time::setScale(JunctionBuilder::kDraggingTimeScale);
  hasSlowedTime_ = true;
}

void InputManagerTrainInControlconductor::OnInputEnded(bool wasCancelled) {
  // Only a slowdown set here is undone: with the game at 4, a tap that may start no strip leaves
  // it at 4.
  if (std::exchange(hasSlowedTime_, false)) Time::setScale(1);
  if (!std::exchange(hitTrain, false)) return;
  if (wasCancelled) return ResetTrack(connectTracks);
  if (connectTracks->NumberOfNodes == BuildState::Docked) {
    connectTracks->NumberOfNodes = BuildState::Released;
    return;
  }
  ToggleTrainStop();
  ResetTrack(connectTracks);
}

bool InputManagerTrainInControlconductor::mayStartStrip() const {
  return connectTracks->NumberOfNodes == BuildState::Idle && connectTracks->canCreate;
}

std::optional<RayHit> InputManagerTrainInControlconductor::RaycastFromScreen(Vec2 screenPoint) const {
  return JunctionBuilder::pick(screenPoint, JunctionBuilder::kPointerRange, lm);
}

// Any car of a train will do.
Ref<ConnectTracksconductor> InputManagerTrainInControlconductor::builderAt(Vec2 screenPoint) const {
  const std::optional<RayHit> hit = RaycastFromScreen(screenPoint);
  return hit ? hit->collider->object().root().findInTree<ConnectTracksconductor>() : nullptr;
}

void InputManagerTrainInControlconductor::HandleTrackSelection(Ref<ConnectTracksconductor> builder) {
  // A miss or the same train changes nothing; another train takes over, and the old one's strip is
  // abandoned.
  if (builder && builder != connectTracks) ResetTrack(std::exchange(connectTracks, builder));
}

void InputManagerTrainInControlconductor::ResetTrack(Ref<ConnectTracksconductor> builder) {
  if (builder) builder->abandonStrip();
}

void InputManagerTrainInControlconductor::TryCreateFirstNode(Vec2 screenPoint) const {
  // A click that missed keeps the old selection, so the point has to be tested again.
  if (builderAt(screenPoint) == connectTracks) connectTracks->startStripAtTrain();
}

void InputManagerTrainInControlconductor::ToggleTrainStop() const {
  bool& isStopped = connectTracks->trainInColScriptt->stoptrain;
  // A moving train stops after 0.4 seconds of touch but not after 1.5; one that the player has
  // stopped is let go after either.
  isStopped = !isStopped && Time::now() - firstTouchTime <= kLongestTapSeconds;
}

}  // namespace lumbreck::track_puzzle
