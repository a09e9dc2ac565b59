#include "game/world/guidance/speed_limit_post.h"

#include <string>

#include "engine/ui/text.h"

namespace lumbreck {

void SpeedLimitPost::onPlayerEnter() {
  if (noticeNumber) noticeNumber->text = std::to_string(limitMph);
}

}  // namespace lumbreck
