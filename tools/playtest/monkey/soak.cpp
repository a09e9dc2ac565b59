#include "playtest/monkey/soak.h"

#include <fmt/core.h>

#include <cstdio>
#include <map>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/levels/level_identity.h"
#include "game/levels/sceneloader.h"
#include "playtest/bot.h"
#include "playtest/menu_route.h"
#include "playtest/monkey/monkey.h"
#include "playtest/monkey/way_out.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

constexpr std::string_view kMenus = "menus";
/// The monkey plays in spells of this length; between them it is seen where it has got to.
constexpr float kSpellSeconds = 2;
constexpr float kSecondsBetweenPictures = 120;
/// By itself the monkey would seldom see the middle of a level or win one, so the bot often takes it part of the way.
constexpr float kHeadStartShare = 0.6f;
constexpr float kLongestHeadStartSeconds = 200;

std::string_view whereabouts() {
  for (const Mode& mode : modes()) {
    if (mode.levelsAreIds && mode.levels.contains(LevelIdentity::CurrentId())) return mode.name;
  }
  for (const Mode& mode : modes()) {
    if (mode.makeBot()->recognisesLevel()) return mode.name;
  }
  return kMenus;
}

class Soak {
 public:
  Soak(const SoakOptions& options, const SimulationOptions& simulation)
      : options_(options), game_(simulation), player_(game_), random_(simulation.seed) {}

  void run() {
    menu_route::bootToMenu(player_, options_.acceptsAds ? "Accept" : "Decline");
    letLoose(kMenus, options_.secondsAVisit);
    menu_route::unlockEverything();
    std::vector<const Mode*> tour = modesNamed(options_.modes);
    random_.shuffle(tour);
    for (const Mode* mode : tour) visit(*mode);
    for (const auto& [place, seconds] : secondsIn_) fmt::print("{} {:.0f}\n", place, seconds);
    // The tally is the run's verdict, and must not wait in a buffer on checks at exit that may end the process.
    std::fflush(stdout);
  }

 private:
  /// A monkey that strays out of the mode is put into another of its levels.
  void visit(const Mode& mode) {
    for (double left = options_.secondsAVisit; left > 0;) {
      start(mode, random_.rangeInt(mode.levels.first, mode.levels.last + 1));
      left -= letLoose(mode.name, left);
    }
  }

  void start(const Mode& mode, int level) {
    Log::info("Soak: {} {} at {:.0f} s", mode.name, level, game_.elapsedSeconds());
    enterLevelOf(player_, mode, level);
    // Short ones are the likelier, as some levels are over in seconds.
    if (random_.chance(kHeadStartShare)) playForAWhile(player_, square(random_.unit()) * kLongestHeadStartSeconds);
  }

  /// Until the time is up or the monkey has left `place`; returns how long that was. It ends on the main panel.
  double letLoose(std::string_view place, double longestSeconds) {
    const double begin = game_.elapsedSeconds();
    double played = 0;
    do {
      playSpell();
      played = game_.elapsedSeconds() - begin;
    } while (played < longestSeconds && (whereabouts() == place || Sceneloader::IsLoading()));
    findWayToMainPanel(player_);
    requireNoFault();
    return played;
  }

  void playSpell() {
    const double begin = game_.elapsedSeconds();
    const std::string_view place = whereabouts();
    playLikeAMonkey(player_, kSpellSeconds, random_.next());
    secondsIn_[place] += game_.elapsedSeconds() - begin;
    if (random_.chance(kSpellSeconds / kSecondsBetweenPictures)) game_.application().draw();
    requireNoFault();
  }

  void requireNoFault() const {
    if (Faults::count() == 0) return;
    throw PlayError(fmt::format("a fault in {} after {:.0f} s", LevelIdentity::CurrentName(), game_.elapsedSeconds()));
  }

  const SoakOptions& options_;
  SimulatedGame game_;
  Player player_;
  Random random_;
  std::map<std::string_view, double> secondsIn_;
};

}  // namespace

void soak(const SoakOptions& options, const SimulationOptions& simulation) { Soak(options, simulation).run(); }

}  // namespace lumbreck
