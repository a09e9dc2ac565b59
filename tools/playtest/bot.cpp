/*
 * Finds the mode or bot that fits a name, a level or the running scene, and sets that bot to play
 * through a Player. Lookups walk modes() in order and take the first match. enterLevelOf,
 * solveCurrentLevel and playForAWhile each hold a Supervision while they work, which takes over
 * the game's deadline and its hook after each frame.
 */
#include "playtest/bot.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "kits/ads/house/house_screen.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

constexpr double kLongestLevelSeconds = 15 * 60;
/// One that no bot uses.
constexpr int kSpareFinger = 9;

/// For as long as a bot plays: limits its time, and closes the advertisements that would hold its level still.
class Supervision {
 public:
  // The earlier hook still runs after this one, and both settings are put back at the end, so
  // supervisions can nest. The hook captures this, so the object has to stay where it is; hence no
  // copying.
  explicit Supervision(SimulatedGame& game, double seconds = kLongestLevelSeconds)
      : game_(game),
        earlierDeadline_(std::exchange(game.deadlineSeconds, game.elapsedSeconds() + seconds)),
        earlierAfterFrame_(game.afterFrame) {
    game.afterFrame = [this] {
      closeAdvertisement();
      if (earlierAfterFrame_) earlierAfterFrame_();
    };
  }
  Supervision(const Supervision&) = delete;
  ~Supervision() {
    if (fingerIsDown_) InputFeed::release(kSpareFinger);
    game_.deadlineSeconds = earlierDeadline_;
    game_.afterFrame = earlierAfterFrame_;
  }

 private:
  void closeAdvertisement() {
    // A tap is spread over two frames: one call presses, the next finds the flag set, clears it
    // and lifts the finger. If the button is still there on the call after that, it is pressed
    // again.
    if (std::exchange(fingerIsDown_, false)) return InputFeed::release(kSpareFinger);
    const std::optional<Vec2> close = HouseScreen::isShown() ? Player::reach("CloseAdBtn") : std::nullopt;
    if (close) InputFeed::press(*close, kSpareFinger);
    fingerIsDown_ = close.has_value();
  }

  SimulatedGame& game_;
  double earlierDeadline_;
  std::function<void()> earlierAfterFrame_;
  bool fingerIsDown_ = false;
};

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

// Keeps the order of the names, and one given twice is chosen twice.
std::vector<const Mode*> modesNamed(const std::vector<std::string>& names) {
  std::vector<const Mode*> chosen;
  chosen.reserve(names.empty() ? modes().size() : names.size());
  for (const std::string& name : names) chosen.push_back(&modeNamed(name));
  if (names.empty()) {
    for (const Mode& mode : modes()) chosen.push_back(&mode);
  }
  return chosen;
}

void enterLevelOf(Player& player, const Mode& mode, int level) {
  const Supervision supervision(player.game());
  mode.enter(player, level);
}

void enterLevel(Player& player, int levelId) {
  for (const Mode& mode : modes()) {
    // Modes that number levels within one scene are passed over, as their numbers could be
    // mistaken for ids.
    if (mode.levelsAreIds && mode.levels.contains(levelId)) return mode.enter(player, levelId);
  }
  enterById(player, levelId);
}

// Order in the table matters: CargoBot accepts only levels that DrivingBot::recognisesLevel
// accepts too, so a mode with a plain DrivingBot would hide it if it came first.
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
  const Supervision supervision(player.game());
  bot->play(player);
  if (bot->outcome() == Outcome::Lost) throw PlayError("the bot lost");
  if (bot->outcome() == Outcome::None) throw PlayError("the bot stopped before the level ended");
}

void playForAWhile(Player& player, float seconds) {
  const std::unique_ptr<Bot> bot = botForCurrentLevel();
  if (!bot) return;
  try {
    const Supervision supervision(player.game(), seconds);
    bot->play(player);
  } catch (const std::exception& end) {
    Log::info("The bot stops: {}", end.what());
  }
  // An exception can cut a play short with fingers still down. The spare one was lifted by the
  // Supervision, which ended with the try block.
  for (int finger = 0; finger < kSpareFinger; ++finger) InputFeed::release(finger);
  player.waitFrame();
}

}  // namespace lumbreck
