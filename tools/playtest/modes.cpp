// Every mode with its levels and its bot. A row here is all that `solve`, `sweep`, `bench` and the tests need.
#include <vector>

#include "playtest/bot.h"
#include "playtest/bots/cargo_bot.h"
#include "playtest/bots/character_bot.h"
#include "playtest/bots/crane_bot.h"
#include "playtest/bots/driving_bot.h"
#include "playtest/bots/forklift_bot.h"
#include "playtest/bots/junction_bots.h"
#include "playtest/bots/manager_bot.h"
#include "playtest/bots/race_bot.h"
#include "playtest/bots/tile_bot.h"
#include "playtest/bots/traffic_bot.h"

namespace lumbreck {

std::span<const Mode> modes() {
  static const std::vector<Mode> table{
      {"crane", kCraneLevels, makeBot<CraneBot>},
      {"cargo", kCargoLevels, makeBot<CargoBot>},
      {"forklift", kForkliftLevels, makeBot<ForkliftBot>},
      // Before the plain driver, who would take a race for a level of its own.
      {"racing", kRacingLevels, makeBot<RaceBot>, RaceBot::enter},
      {"challenge", kChallengeLevels, makeBot<DrivingBot>},
      {"career", kCareerLevels, makeBot<DrivingBot>},
      {"manager", ManagerBot::kLevels, makeBot<ManagerBot>, ManagerBot::enter, false},
      {"yard", ManagerBot::kConductorsLevels, makeBot<ManagerBot>, ManagerBot::enterConductors, false},
      {"traffic", kTrafficLevels, makeBot<TrafficBot>},
      {"tiles", TileBot::kLevels, makeBot<TileBot>, TileBot::enter, false},
      {"track", kTrackPuzzleLevels, makeBot<TrackBot>},
      {"conductor", kConductorLevels, makeBot<ConductorBot>},
      {"character", {kCharacterSceneId, kCharacterSceneId}, makeBot<CharacterBot>},
  };
  return table;
}

}  // namespace lumbreck
