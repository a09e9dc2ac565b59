/*
 * Writes the limit on the notice in miles an hour and hands it on in kilometres an hour, 40
 * becoming about 64.4, to whichever of the mission tracker and comfort manager the level has.
 */
#include "game/world/guidance/speed_limit_post.h"

#include <string>

#include "engine/ui/text.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/career/passenger_comfort_manager.h"
#include "game/missions/game_master.h"

namespace lumbreck {

void SpeedLimitPost::onPlayerEnter() {
  if (noticeNumber) noticeNumber->text = std::to_string(limitMph);
  const Ref<GameMaster> master = GameMaster::_instance;
  if (master && master->careerMissionTracker) master->careerMissionTracker->speedLimitKph = limitKph();
  if (master && master->passengerComfortManager) master->passengerComfortManager->speedLimitKph = limitKph();
}

}  // namespace lumbreck
