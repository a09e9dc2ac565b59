/*
 * Plays one level in its own simulated game and turns what happened into a result, a remark and,
 * on request, pictures. Once the level has been entered, a Photographer hooks itself into the
 * game's frames and collects shots while the bot plays. A failed play still gets its pictures,
 * since exceptions from it are caught before the shots are chosen and saved.
 */
#include "playtest/level_trial.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/fault.h"
#include "playtest/contact_sheet.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

/// The career's result card takes the longest to show all it has.
constexpr float kResultSettleSeconds = 7;
constexpr double kFirstShotSeconds = 0.5;
constexpr double kShotSpacingFactor = 1.5;
constexpr std::array kShotNames{"start", "middle", "result"};

/// Nobody knows where the middle of a play is until it is over, so this takes pictures at ever longer intervals and
/// chooses afterwards.
class Photographer {
 public:
  explicit Photographer(SimulatedGame& game) : game_(game), startSeconds_(game.elapsedSeconds()) {
    game_.afterFrame = [this] {
      // The first shot comes with the first frame, and the next ones are due at about 0.5, 1.25,
      // 2.4, 4.1 and 6.6 seconds. Even a long play therefore keeps few bitmaps in memory.
      if (shots_.empty() || playedSeconds() >= shots_.back().seconds * kShotSpacingFactor + kFirstShotSeconds) take();
    };
  }
  // The frame hook holds this object's address, so a copy would not be the one that is called.
  Photographer(const Photographer&) = delete;
  ~Photographer() { game_.afterFrame = {}; }

  std::array<Bitmap, 3> startMiddleAndResult() {
    // Measured before the wait below, so that the time for the result card does not shift the
    // middle.
    const double half = playedSeconds() / 2;
    game_.afterFrame = {};
    game_.wait(kResultSettleSeconds);
    // Taken after the hook is gone, so this is the last shot. It also ensures that there is one to
    // choose from if no frame ran during the play.
    take();
    // For a play of 10 seconds half is 5, and the shot at about 4.1 wins over the one at 6.6.
    const auto middle = std::min_element(shots_.begin(), shots_.end(), [half](const Shot& a, const Shot& b) {
      return std::abs(a.seconds - half) < std::abs(b.seconds - half);
    });
    return {shots_.front().picture, middle->picture, shots_.back().picture};
  }

 private:
  struct Shot {
    double seconds;
    Bitmap picture;
  };

  double playedSeconds() const { return game_.elapsedSeconds() - startSeconds_; }
  void take() { shots_.push_back({playedSeconds(), game_.application().screenshot()}); }

  SimulatedGame& game_;
  double startSeconds_;
  std::vector<Shot> shots_;
};

}  // namespace

// Padding to three digits keeps file names in level order up to 999. The mode must be set.
std::string LevelTrial::name() const { return fmt::format("{}-{:03}", mode->name, level); }

LevelTrial::Result LevelTrial::run(const SimulationOptions& options, const std::string& shotsFolder) const {
  SimulatedGame game(options);
  Player player(game);
  // Declared after the game, so it is destroyed first and can still clear its hook.
  std::optional<Photographer> photographer;
  Result result;
  try {
    mode->enter(player, level);
    if (!shotsFolder.empty()) photographer.emplace(game);
    solveCurrentLevel(player);
    // Thrown inside the try block, so a win with faults ends up as a failure with this text in its
    // remark.
    if (Faults::count() > 0) throw PlayError(fmt::format("won, but with {} faults", Faults::count()));
    result = {.passed = true, .remark = fmt::format("won in {:.0f} s", game.elapsedSeconds())};
    const std::unique_ptr<Bot> bot = botForCurrentLevel();
    if (bot && !bot->score().empty()) result.remark += ": " + bot->score();
  } catch (const std::exception& error) {
    result.remark = fmt::format("{} (after {:.0f} s)", error.what(), game.elapsedSeconds());
  }
  // Also the way out when entering the level failed, as no photographer exists yet; the strip then
  // stays empty.
  if (!photographer) return result;

  const std::array<Bitmap, 3> shots = photographer->startMiddleAndResult();
  for (std::size_t index = 0; index < shots.size(); ++index) {
    const std::string path = fmt::format("{}/{}-{}.png", shotsFolder, name(), kShotNames[index]);
    // Outside the try block, so an unwritable folder ends the run with an exception and does not
    // count as a lost level.
    if (!shots[index].savePng(path)) throw PlayError("cannot write " + path);
  }
  result.strip = contactStrip(shots, name(), result.passed);
  return result;
}

}  // namespace lumbreck
