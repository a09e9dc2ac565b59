/*
 * Moves followers each frame, physics step or late frame, depending on the class.
 */
#include "game/modes/track/followers.h"

#include "engine/scene/scene_object.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kShareAFrame = 1 / 8.f;

}  // namespace

void MoveWithHand::onFrame() { object().setPosition(hand->position() + offSet); }

void CamFollow::onStep() {
  if (!target) return;
  // With a share of 0.125, a gap of 8 closes by 1 in the first step and by 0.875 in the next.
  object().setPosition(lerp(object().position(), target->position() + offset, smoothSpeed));
  object().lookAt(target->position());
}

void SmoothFollowTrainTrack::onStart() {
  height = kHeight;
  const Vec3 place = target->localPosition();
  target->setLocalPosition({place.x, kTargetHeight, place.z});
}

void SmoothFollowTrainTrack::onAfterFrame() {
  if (!target) return;
  const Vec3 heading = directionOf(flattened(object().forward()));
  const Vec3 way = target->position() - heading * distance + kUp * height - object().position();
  // Height eases far more slowly than the ground position: a gap of 8 closes by 1 sideways, but by
  // 0.125 upward.
  object().setPosition(object().position() + way * Vec3(kShareAFrame, square(kShareAFrame), kShareAFrame));
}

}  // namespace lumbreck::track_puzzle
