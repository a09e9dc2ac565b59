/*
 * Adds to the careful driver the choice of a train that can win the race and a score that tells
 * the lead over the rival. The driving itself is inherited unchanged.
 */
#include "playtest/bots/race_bot.h"

#include <fmt/core.h>

#include <array>

#include "engine/scene/scenes.h"
#include "game/missions/game_master.h"
#include "game/train/selected_train.h"
#include "game/world/race/race_manager.h"
#include "game/world/race/race_markers.h"

namespace lumbreck {

int RaceBot::slowestWinner(int level) {
  // The table is indexed from the first racing level: the first three need train 0, the fourth
  // train 1. A level outside it throws.
  constexpr std::array kTrains{0, 0, 0, 1, 2, 3};
  return kTrains.at(level - kRacingLevels.first);
}

void RaceBot::enter(Player& player, int level) {
  // A stored choice is kept, even a slower train.
  if (slowestWinner(level) > 0 && !Prefs::has(kSelectTrainKey)) {
    // Trains are not changed under a running level.
    if (GameMaster::_instance) enterById(player, kMenuId);
    Prefs::setInt(kSelectTrainKey, slowestWinner(level));
  }
  enterById(player, level);
}

bool RaceBot::recognisesLevel() const { return DrivingBot::recognisesLevel() && Scenes::find<racemanager>(); }

std::string RaceBot::score() const {
  // Negative when the rival is ahead.
  const float lead = enginePlace() - placeOf(Scenes::find<AitraintrafficControler>()->object());
  return fmt::format("train {}, {:.0f} m ahead at the result", selectedTrain(), lead);
}

}  // namespace lumbreck
