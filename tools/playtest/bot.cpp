#include "playtest/bot.h"

#include <utility>

#include "playtest/player.h"

namespace lumbreck {
namespace {

constexpr double kLongestLevelSeconds = 15 * 60;

}  // namespace

void enterById(Player& player, int level) { player.game().load(level); }

const Mode& modeNamed(std::string_view name) {
  std::string known;
  for (const Mode& mode : modes()) {
    if (mode.name == name) return mode;
    known.append(" ").append(mode.name);
  }
  throw PlayError("there is no mode \"" + std::string(name) + "\"; the modes are:" + known);
}

void enterLevel(Player& player, int levelId) {
  for (const Mode& mode : modes()) {
    if (mode.levelsAreIds && mode.levels.contains(levelId)) return mode.enter(player, levelId);
  }
  enterById(player, levelId);
}

std::unique_ptr<Bot> botForCurrentLevel() {
  for (const Mode& mode : modes()) {
    std::unique_ptr<Bot> bot = mode.makeBot();
    if (bot->recognisesLevel()) return bot;
  }
  return nullptr;
}

void solveCurrentLevel(Player& player) {
  const std::unique_ptr<Bot> bot = botForCurrentLevel();
  if (!bot) throw PlayError("no level is running");
  SimulatedGame& game = player.game();
  const double earlierDeadline = std::exchange(game.deadlineSeconds, game.elapsedSeconds() + kLongestLevelSeconds);
  bot->play(player);
  game.deadlineSeconds = earlierDeadline;
  if (bot->outcome() == Outcome::Lost) throw PlayError("the bot lost");
  if (bot->outcome() == Outcome::None) throw PlayError("the bot stopped before the level ended");
}

}  // namespace lumbreck
