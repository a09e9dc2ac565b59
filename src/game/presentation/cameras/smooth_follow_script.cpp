/*
 * Places the camera behind its target by heading alone and aims it there, easing by the shares
 * given to `follow`.
 */
#include "game/presentation/cameras/smooth_follow_script.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

// At 60 frames a second a damping of 3 gives a share of 3 / 60 = 0.05, so each frame closes a
// twentieth of the gap.
void SmoothFollowScript::onAfterFrame() { follow(rotationDamping * Time::delta(), heightDamping * Time::delta()); }

void SmoothFollowScript::follow(float headingShare, float heightShare) {
  if (!target) return;
  const Vec3 followed = target->position();
  const float heading = lerpAngle(headingOf(object().forward()), headingOf(target->forward()), headingShare);
  Vec3 position = followed - euler(0, heading, 0) * kForward * distance;
  position.y = lerp(object().position().y, followed.y + height, heightShare);
  object().setPosition(position);
  object().lookAt(followed);
}

}  // namespace lumbreck
