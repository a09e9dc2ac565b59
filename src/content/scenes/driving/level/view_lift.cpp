/*
 * Counts the obstructions near the train on two view mounts, through pairs of triggers along the
 * line, and each frame eases each mount up while its count is above zero.
 */
#include "content/scenes/driving/level/view_lift.h"

#include <algorithm>

#include "content/scenes/driving/level/level_context.h"
#include "engine/core/game_time.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/cameras/smooth_follow_script.h"

namespace lumbreck {
namespace {

constexpr float kLift = 4.6f;
constexpr float kEaseSeconds = 1.3f;
/// From the engine's nose, which is some 30 m ahead of the camera.
constexpr float kRisesBefore = 70;
constexpr float kSinksAfter = 35;

void liftOver(const LevelContext& level, const SceneObject& point, float from, float to) {
  if (to <= level.start) return;
  const Ref<ViewLift> lift = point.parent()->get<ViewLift>();
  // A count, unlike a flag, lets spans overlap: with one ending at 100 and the next beginning at
  // 150, the second adds at 80, before the first takes away at 135, so the view stays up.
  level.whenTrainReaches(std::max(from - kRisesBefore, level.start), [lift] { ++lift->obstructions; });
  level.whenTrainReaches(to + kSinksAfter, [lift] { --lift->obstructions; });
}

}  // namespace

void ViewLift::onFrame() {
  if (Time::delta() <= 0) return;
  const float wanted = obstructions > 0 ? kLift : 0;
  const float height = smoothDamp(object().localPosition().y, wanted, riseSpeed_, kEaseSeconds, Time::delta());
  object().setLocalPosition(kUp * height);
}

void liftViewsOver(const LevelContext& level, float from, float to) {
  liftOver(level, *level.cameras.StaticCameraObj->get<SmoothFollowScript>()->target, from, to);
  liftOver(level, *level.cameras.MainCameraObj->parent(), from, to);
}

}  // namespace lumbreck
