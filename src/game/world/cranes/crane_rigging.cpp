/*
 * Places the parts that follow a crane's movement, after the frame's own updates. The hanger,
 * strut and wheels are worked out from present positions alone, while the dolly and the load's
 * glide keep a speed between frames to ease into place.
 */
#include "game/world/cranes/crane_rigging.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kDollySeconds = 0.6f;
constexpr float kGlideSeconds = 0.2f;

}  // namespace

void PlumbHanger::onAfterFrame() { object().setPosition(flattened(head->position()) + kUp * object().position().y); }

void Strut::onAfterFrame() {
  const Vec3 span = object().parent()->toLocal(end->position()) - object().localPosition();
  object().setLocalRotation(rotationBetween(kUp, span));
  if (stretches) object().setLocalScale({1, length(span), 1});
}

void TravelWheels::onAfterFrame() {
  const float travelled = dot(object().position(), object().forward());
  // The angle comes from the place, not from a running sum: 3 travelled on a radius of 0.5 is 6
  // radians, about 344 degrees.
  for (const Ref<SceneObject>& wheel : wheels)
    wheel->setLocalRotation(axisAngle(kRight, toDegrees(travelled / radius)));
}

void Dolly::onAfterFrame() {
  Vec3 place = object().localPosition();
  const float wanted = object().parent()->toLocal(leader->position()).z * share;
  // The first frame jumps straight to the leader's place instead of drifting there from wherever
  // the dolly was built.
  if (!std::exchange(hasStarted_, true)) place.z = wanted;
  if (Time::delta() > 0) place.z = smoothDamp(place.z, wanted, speed_, kDollySeconds, Time::delta());
  object().setLocalPosition(place);
}

void LoadGlide::onStart() {
  holder_ = object().parent()->parent();
  rest_ = object().localPosition();
}

void LoadGlide::onAfterFrame() {
  const SceneObject& load = *object().parent();
  const Vec3 place = load.toWorld(rest_);
  // On a change of parent the lag becomes the gap back to where the model was last shown: from 5
  // to a new place at 8 it is −3, which then shrinks to nothing.
  if (std::exchange(holder_, load.parent()) != load.parent()) lag_ = shownAt_ - place;
  if (Time::delta() > 0) lag_ = smoothDamp(lag_, {}, speed_, kGlideSeconds, Time::delta());
  shownAt_ = place + lag_;
  object().setPosition(shownAt_);
}

}  // namespace lumbreck
