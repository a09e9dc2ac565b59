// Bots, and the table of the modes they play.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/level_ids.h"

namespace lumbreck {

class Player;

enum class Outcome { None, Won, Lost };

/// A bot may read the scene and a level's stored solution, but acts only through its `Player`: it never sets a flag,
/// moves an object or calls a handler. So a level that a bot wins is one that a person can win. A new one is made for
/// every question and every play.
class Bot {
 public:
  virtual ~Bot() = default;

  /// Whether a level that this bot plays is running.
  virtual bool recognisesLevel() const = 0;
  /// Decided once the level's result panel is up.
  virtual Outcome outcome() const = 0;
  /// Plays from wherever the level stands until it has an outcome. A time limit ends it from outside.
  virtual void play(Player& player) = 0;
  /// How well the level was won, in modes that keep a score.
  virtual std::string score() const { return {}; }
  /// Of the player's train, in modes that have one.
  virtual std::optional<float> trainSpeed() const { return std::nullopt; }
};

template <class T>
std::unique_ptr<Bot> makeBot() {
  return std::make_unique<T>();
}

/// Has the scene loader load the level with that id.
void enterById(Player& player, int level);

struct Mode {
  std::string_view name;
  LevelRange levels;
  std::unique_ptr<Bot> (*makeBot)();
  /// Brings a game from wherever it is into that level. It may write the preferences that the menu would.
  void (*enter)(Player& player, int level) = enterById;
  /// False where the levels are numbered within one scene.
  bool levelsAreIds = true;
};

std::span<const Mode> modes();
/// Throws for a name that is no mode's.
const Mode& modeNamed(std::string_view name);
/// No names is all of them.
std::vector<const Mode*> modesNamed(const std::vector<std::string>& names);
/// `mode.enter`, closing any advertisement that gets in the way.
void enterLevelOf(Player& player, const Mode& mode, int level);
/// Enters a level through the mode that has this id, or else loads it.
void enterLevel(Player& player, int levelId);

/// Null outside a level.
std::unique_ptr<Bot> botForCurrentLevel();
/// Has the right bot play the current level. Throws unless it wins.
void solveCurrentLevel(Player& player);
/// Has it play for at most that long, however it fares, and lift its fingers.
void playForAWhile(Player& player, float seconds);

}  // namespace lumbreck
