#include "game/world/guidance/speed_limit_post.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lumbreck {

void SpeedLimitPost::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag("Player")) return;
  if (noticeNumber) noticeNumber->setText(std::to_string(limitMph));
}

}  // namespace lumbreck
