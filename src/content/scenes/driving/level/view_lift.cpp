#include "content/scenes/driving/level/view_lift.h"

#include <algorithm>

#include "content/scenes/driving/level/level_context.h"
#include "engine/core/game_time.h"

namespace lumbreck {
namespace {

constexpr float kLift = 4.2f;
constexpr float kEaseSeconds = 1.3f;
/// From the engine's nose, which is some 30 m ahead of the camera.
constexpr float kRisesBefore = 70;
constexpr float kSinksAfter = 35;

}  // namespace

void ViewLift::onFrame() {
  if (Time::delta() <= 0) return;
  const float wanted = obstructions > 0 ? kLift : 0;
  const float height = smoothDamp(object().localPosition().y, wanted, riseSpeed_, kEaseSeconds, Time::delta());
  object().setLocalPosition(kUp * height);
}

void liftStaticViewOver(const LevelContext& level, float from, float to) {
  const Ref<ViewLift> lift = level.train.engine().findInTree<ViewLift>(Include::Inactive);
  level.whenTrainReaches(std::max(from - kRisesBefore, *level.plan.start), [lift] { ++lift->obstructions; });
  level.whenTrainReaches(to + kSinksAfter, [lift] { --lift->obstructions; });
}

}  // namespace lumbreck
