// Measures a level as its bot plays it: loading, simulation and real frames, offscreen or in the game's window. See
// docs/playtest.md.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "app/clock.h"
#include "app/command_line.h"
#include "engine/platform/host.h"
#include "engine/render/render_settings.h"
#include "engine/storage/json.h"
#include "engine/storage/json_writer.h"
#include "engine/storage/prefs.h"
#include "game/frontend/garage/train_shop.h"
#include "game/levels/sceneloader.h"
#include "game/train/selected_train.h"
#include "playtest/bot.h"
#include "playtest/bots/race_bot.h"
#include "playtest/bots/tile_bot.h"
#include "playtest/menu_route.h"
#include "playtest/player.h"
#include "slow_frames.h"

namespace lumbreck {
namespace {

constexpr int kHeaviestCareerLevel = 15;
/// How long a scene that has no bot, such as the menu, is watched.
constexpr float kWatchSeconds = 20;
/// How long the menu is shown before a level is chosen, long enough for all of it to have been drawn.
constexpr float kMenuSeconds = 1;
constexpr std::string_view kConsentAnswer = "Decline";
constexpr int kStretches = 12;
constexpr double kStretchWallSeconds = 1.2;
/// A stretch begins by uploading all that has come into view since the last, which real play spreads out.
constexpr int kWarmUpFrames = 2;
constexpr double kMsPerSecond = 1000;
constexpr long kKbPerMb = 1024;
/// The character scene's pages in the order that a player looks through them: the driver's face, which shows once one
/// is chosen, in its four pages, the body, and the photographed hairstyles, each slot of clothes, uniforms and beards.
constexpr std::array<std::string_view, 12> kCustomizerTour{"ChooseBtn", "EyesTab",  "BrowsTab",   "MouthTab",
                                                           "BodyTab",   "HairTab",  "ClothesTab", "SlotNext",
                                                           "SlotNext",  "SlotNext", "UniformTab", "BeardTab"};

/// The scenes that hold many levels, which the menu chooses between by a preference before it loads the scene.
struct SceneWithLevels {
  int sceneId;
  std::string_view mode;
};

constexpr std::array kScenesWithLevels{SceneWithLevels{kTrainManagerId, "manager"},
                                       SceneWithLevels{kTrainConductorId, "yard"},
                                       SceneWithLevels{kTilePuzzleId, "tiles"}};

const SceneWithLevels* sceneWithLevels(int level) {
  const auto scene = std::ranges::find(kScenesWithLevels, level, &SceneWithLevels::sceneId);
  return scene == kScenesWithLevels.end() ? nullptr : &*scene;
}

/// The level that bench plays within `level`, or 0 where it holds none. Throws where it does not hold that one.
int chosenSceneLevel(int level, int sceneLevel) {
  const SceneWithLevels* scene = sceneWithLevels(level);
  if (!scene) {
    if (sceneLevel > 0) throw PlayError(fmt::format("level {} holds no levels of its own", level));
    return 0;
  }
  const LevelRange levels = modeNamed(scene->mode).levels;
  if (sceneLevel == 0) return levels.first;
  if (!levels.contains(sceneLevel)) {
    throw PlayError(fmt::format("the {} has levels {} to {}", scene->mode, levels.first, levels.last));
  }
  return sceneLevel;
}

/// The stat file's 22nd field is the start in clock ticks since boot. The name before it, in brackets, may hold spaces.
constexpr int kFieldsFromStateToStart = 20;

constexpr std::string_view kAsPlayerOption = "--as-player";

/// In the window, how long the bot plays before the frames are counted: what first comes into view is uploaded then.
constexpr double kWindowSettleSeconds = 2;
constexpr double kWindowWatchSeconds = 20;

struct Measurements {
  double launchMs = 0;
  double levelLoadMs = 0;
  double loadMs = 0;
  double firstPictureMs = 0;
  std::vector<double> simulationMs;
  std::vector<double> frameMs;
  std::vector<double> triangles;
  std::vector<double> drawCalls;
};

class Stopwatch {
 public:
  /// The time since the last call, or since it was made.
  double lapMs() { return lapSeconds(start_) * kMsPerSecond; }

 private:
  double start_ = wallSeconds();
};

/// Seconds since this process began, which counts the loading of its libraries too. To a clock tick, 10 ms.
double secondsSinceLaunch() {
  std::ifstream file("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  for (int skipped = 1; skipped < kFieldsFromStateToStart; ++skipped) fields >> field;
  long long startTicks = 0;
  fields >> startTicks;
  timespec sinceBoot{};
  ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  const double now = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9;
  return now - static_cast<double>(startTicks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

/// Draws every frame and paces them to the frame rate, as the game in a window does, and times the loads as a player
/// waits for them: from the start of the frame in which the scene loader takes a request to the end of the first
/// picture after it has finished.
class PlayerView {
 public:
  explicit PlayerView(Application& application) : application_(application) {}

  void afterFrame() {
    const bool isLoading = Sceneloader::IsLoading();
    if (isLoading && !wasLoading_) requestedAt_ = frameStart_;
    application_.draw();
    if (!launchMs_) launchMs_ = secondsSinceLaunch() * kMsPerSecond;
    if (wasLoading_ && !isLoading) lastLoadMs_ = (wallSeconds() - requestedAt_) * kMsPerSecond;
    wasLoading_ = isLoading;
    pacer_.nextFrame();
    frameStart_ = wallSeconds();
  }

  /// From the start of the process to the end of its first picture.
  double launchMs() const { return launchMs_.value_or(0); }
  double lastLoadMs() const { return lastLoadMs_; }

 private:
  Application& application_;
  WallClock pacer_;
  double frameStart_ = wallSeconds();
  double requestedAt_ = frameStart_;
  bool wasLoading_ = false;
  std::optional<double> launchMs_;
  double lastLoadMs_ = 0;
};

class Bench {
 public:
  /// A `sceneLevel` above 0 is a level within the scene `level`, as `chosenSceneLevel` gives it.
  Bench(const SimulationOptions& options, int level, int sceneLevel, int quality)
      : options_(options), level_(level), sceneLevel_(sceneLevel), quality_(quality) {}

  /// Plays twice, each time straight into the level in a fresh game. The first play, undrawn, times the simulation
  /// and tells how far apart to put the drawn stretches of the second.
  Measurements run() {
    results_.loadMs = play([this](SimulatedGame&) { results_.simulationMs.push_back(stopwatch_.lapMs()); });
    play([this](SimulatedGame& game) { drawIfInStretch(game.application()); });
    return results_;
  }

  /// Launches, shows the menu and chooses the level, with every frame drawn and paced as in the game. Only the launch
  /// and the load are measured.
  Measurements runAsPlayer() {
    SimulatedGame game(options_);
    Player player(game);
    PlayerView view(game.application());
    game.afterFrame = [&view] { view.afterFrame(); };
    menu_route::bootToMenu(player, kConsentAnswer);
    // After the start-up, which chooses a quality for the device.
    Quality::setLevel(quality_);
    game.wait(kMenuSeconds);
    enter(player);
    results_.launchMs = view.launchMs();
    results_.levelLoadMs = view.lastLoadMs();
    return results_;
  }

 private:
  /// Returns how long the level took to load.
  double play(const std::function<void(SimulatedGame&)>& afterFrame) {
    SimulatedGame game(options_);
    Player player(game);
    Quality::setLevel(quality_);
    stopwatch_.lapMs();
    enter(player);
    const double loadMs = stopwatch_.lapMs();
    game.afterFrame = [&] { afterFrame(game); };
    playOrWatch(player);
    return loadMs;
  }

  void enter(Player& player) {
    // The mode writes the preference that the menu would, or chooses within the scene as a player does.
    if (const SceneWithLevels* scene = sceneWithLevels(level_)) {
      enterLevelOf(player, modeNamed(scene->mode), sceneLevel_);
    } else {
      enterLevel(player, level_);
    }
  }

  static void playOrWatch(Player& player) {
    if (botForCurrentLevel()) {
      solveCurrentLevel(player);
    } else {
      player.wait(kWatchSeconds);
    }
  }

  void drawIfInStretch(Application& application) {
    const int spacing = std::max(kWarmUpFrames + 1, static_cast<int>(results_.simulationMs.size()) / kStretches);
    const int frameInStretch = frame_++ % spacing;
    const bool warm = frameInStretch >= kWarmUpFrames;
    if (frameInStretch == kWarmUpFrames) stretchEnd_ = wallSeconds() + kStretchWallSeconds;
    const bool draws = !warm || wallSeconds() < stretchEnd_;
    if (draws) application.draw();
    const double frameMs = stopwatch_.lapMs();
    if (frame_ == 1) results_.firstPictureMs = frameMs;
    if (!draws || !warm) return;
    results_.frameMs.push_back(frameMs);
    results_.triangles.push_back(application.frameStats().triangles);
    results_.drawCalls.push_back(application.frameStats().drawCalls);
  }

  SimulationOptions options_;
  int level_;
  int sceneLevel_;
  int quality_;
  Measurements results_;
  Stopwatch stopwatch_;
  int frame_ = 0;
  double stretchEnd_ = 0;
};

/// What a player sees in the game's window: the frames shown, and how long the way there took.
struct WindowMeasurements {
  double launchMs = 0;
  double levelShownMs = 0;
  double levelLoadMs = 0;
  /// When each frame that was counted had been shown, in seconds.
  std::vector<double> shownAt;
};

/// Runs the game in a window on the display, on the wall clock, and goes the way a player goes: from the splash
/// through the menu's panels and lists, by taps, into the level, where its bot then plays.
class WindowBench {
 public:
  /// Keeps the `slowFrames` slowest frames counted too, where that is above 0.
  WindowBench(const SimulationOptions& options, int level, int sceneLevel, int quality, int slowFrames)
      : options_(options), level_(level), sceneLevel_(sceneLevel), quality_(quality), slowFrames_(slowFrames) {}

  WindowMeasurements run() {
    SimulatedGame game(options_, Presentation::Window);
    Player player(game);
    game.afterFrame = [this, &game] { afterFrame(game); };
    beAPlayerWhoHasWonEverything();
    menu_route::bootToMenu(player, kConsentAnswer);
    // After the start-up, which chooses a quality for the device.
    Quality::setLevel(quality_);
    player.wait(kMenuSeconds);
    enterFromMenu(player);
    results_.levelShownMs = levelShownAt_ * kMsPerSecond;
    results_.levelLoadMs = lastLoadMs_;
    countFrom_ = game.elapsedSeconds() + kWindowSettleSeconds;
    countUntil_ = countFrom_ + kWindowWatchSeconds;
    if (level_ == kCharacterSceneId) {
      tourTheCustomizer(player);
    } else {
      playForAWhile(player, static_cast<float>(countUntil_ - game.elapsedSeconds()));
    }
    game.waitUntil([&] { return game.elapsedSeconds() >= countUntil_; }, static_cast<float>(kWindowWatchSeconds));
    return results_;
  }

  const SlowFrames& slowFrames() const { return slowFrames_; }

 private:
  /// The progress that opens every mode and level, as a player has it who has won all before this one; in a race,
  /// the train that its bot wins with, owned and chosen, as bench's offscreen plays take it.
  void beAPlayerWhoHasWonEverything() const {
    menu_route::unlockEverything();
    if (level_ == kTilePuzzleId) TileBot::unlock(sceneLevel_);
    if (kRacingLevels.contains(level_) && !Prefs::has(kSelectTrainKey)) {
      train_shop::grant(RaceBot::slowestWinner(level_));
      Prefs::setInt(kSelectTrainKey, RaceBot::slowestWinner(level_));
    }
  }

  void enterFromMenu(Player& player) const {
    if (level_ == kMenuId) return;
    if (level_ == kCharacterSceneId) return menu_route::enterCharacterScene(player);
    if (level_ == kTilePuzzleId) {
      menu_route::enterLevel(player, "tiles");
      return TileBot::choose(player, sceneLevel_);
    }
    if (const SceneWithLevels* scene = sceneWithLevels(level_)) {
      return menu_route::enterLevel(player, scene->mode, sceneLevel_);
    }
    for (const Mode& mode : modes()) {
      if (mode.levelsAreIds && mode.levels.contains(level_)) {
        return menu_route::enterLevel(player, mode.name, level_ - mode.levels.first + 1);
      }
    }
    throw PlayError(fmt::format("no way through the menu leads to level {}", level_));
  }

  /// Its bot wins within seconds, and the scene is then left for the menu, so a player's look through its pages is
  /// counted instead, the photographs of each made as it first shows.
  void tourTheCustomizer(Player& player) const {
    const double stay = (countUntil_ - player.game().elapsedSeconds()) / static_cast<double>(kCustomizerTour.size());
    for (std::size_t page = 0; page < kCustomizerTour.size(); ++page) {
      menu_route::tap(player, kCustomizerTour[page]);
      const double leaveAt = countUntil_ - stay * static_cast<double>(kCustomizerTour.size() - page - 1);
      player.game().waitUntil([&] { return player.game().elapsedSeconds() >= leaveAt; }, static_cast<float>(stay) + 1);
    }
  }

  /// Right after each frame has been shown, at that time on the game's clock.
  void afterFrame(SimulatedGame& game) {
    const double elapsed = game.elapsedSeconds();
    const double now = wallSeconds();
    if (results_.launchMs == 0) results_.launchMs = secondsSinceLaunch() * kMsPerSecond;
    const bool isLoading = Sceneloader::IsLoading();
    if (isLoading && !wasLoading_) requestedAt_ = lastShown_;
    if (wasLoading_ && !isLoading) {
      lastLoadMs_ = (now - requestedAt_) * kMsPerSecond;
      levelShownAt_ = secondsSinceLaunch();
    }
    wasLoading_ = isLoading;
    lastShown_ = now;
    const bool counted = countFrom_ > 0 && elapsed >= countFrom_ && elapsed < countUntil_;
    if (counted) results_.shownAt.push_back(elapsed);
    slowFrames_.afterFrame(game.application(), elapsed, counted);
  }

  SimulationOptions options_;
  int level_;
  int sceneLevel_;
  int quality_;
  WindowMeasurements results_;
  double lastShown_ = wallSeconds();
  double requestedAt_ = lastShown_;
  bool wasLoading_ = false;
  double lastLoadMs_ = 0;
  double levelShownAt_ = 0;
  /// Seconds on the game's clock, which counts from when this was made; 0 while nothing is counted.
  double countFrom_ = 0;
  double countUntil_ = 0;
  SlowFrames slowFrames_;
};

double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) throw PlayError("the level ended before anything was measured");
  const auto place = samples.begin() + static_cast<long>(fraction * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), place, samples.end());
  return *place;
}

double median(const std::vector<double>& samples) { return percentile(samples, 0.5); }

int peakMemoryMb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<int>(usage.ru_maxrss / kKbPerMb);
}

/// Runs this program again as a player, in a process of its own, so that its launch is a real one and its memory is
/// not counted with that of the plays. Returns what it printed.
Json playerRun(int argc, char** argv) {
  std::vector<std::string> words(argv, argv + argc);
  words.emplace_back(kAsPlayerOption);
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  int ends[2];
  if (::pipe(ends) != 0) throw PlayError("no pipe for the player's run");
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    ::execv("/proc/self/exe", arguments.data());
    ::_exit(EXIT_FAILURE);
  }
  ::close(ends[1]);
  std::string printed;
  std::array<char, 4096> buffer{};
  for (ssize_t got = 0; (got = ::read(ends[0], buffer.data(), buffer.size())) > 0;) printed.append(buffer.data(), got);
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw PlayError("the player's run failed");
  return Json::parse(printed, "the player's run");
}

std::string milliseconds(double value) { return fmt::format("{:.3f}", value); }

std::string playerReport(const Measurements& measured) {
  JsonWriter json;
  json.beginObject().key("launch_ms").raw(milliseconds(measured.launchMs));
  return json.key("level_load_ms").raw(milliseconds(measured.levelLoadMs)).end().text();
}

/// Whole seconds from the first counted frame, each with the number of frames shown in it.
std::vector<double> framesEachSecond(const std::vector<double>& shownAt) {
  std::vector<double> counts;
  for (const double time : shownAt) {
    const auto second = static_cast<std::size_t>(time - shownAt.front());
    counts.resize(std::max(counts.size(), second + 1));
    ++counts[second];
  }
  // The last second is cut short.
  if (counts.size() > 1) counts.pop_back();
  return counts;
}

/// What was measured, and how long the launch and the level's load took.
JsonWriter& beginReport(JsonWriter& json, int level, int sceneLevel, int quality, double launchMs, double levelLoadMs) {
  json.beginObject().field("level", level);
  if (sceneLevel > 0) json.field("scene_level", sceneLevel);
  json.field("quality", quality);
  json.key("launch_ms").raw(milliseconds(launchMs));
  return json.key("level_load_ms").raw(milliseconds(levelLoadMs));
}

std::string windowReport(int level, int sceneLevel, int quality, const WindowMeasurements& measured) {
  std::vector<double> frameMs;
  for (std::size_t frame = 1; frame < measured.shownAt.size(); ++frame) {
    frameMs.push_back((measured.shownAt[frame] - measured.shownAt[frame - 1]) * kMsPerSecond);
  }
  JsonWriter json;
  beginReport(json, level, sceneLevel, quality, measured.launchMs, measured.levelLoadMs);
  json.key("level_shown_ms").raw(milliseconds(measured.levelShownMs));
  json.key("fps").raw(fmt::format("{:.1f}", median(framesEachSecond(measured.shownAt))));
  json.key("fps_1pct_low").raw(fmt::format("{:.1f}", kMsPerSecond / percentile(frameMs, 0.99)));
  json.key("frame_ms").raw(milliseconds(median(frameMs)));
  json.key("frame_p99_ms").raw(milliseconds(percentile(frameMs, 0.99)));
  json.field("frames", static_cast<int>(measured.shownAt.size()));
  return json.field("peak_rss_mb", peakMemoryMb()).end().text();
}

std::string report(int level, int sceneLevel, int quality, const Measurements& measured) {
  JsonWriter json;
  beginReport(json, level, sceneLevel, quality, measured.launchMs, measured.levelLoadMs);
  json.key("load_ms").raw(milliseconds(measured.loadMs));
  json.key("first_picture_ms").raw(milliseconds(measured.firstPictureMs));
  json.key("sim_ms").raw(milliseconds(median(measured.simulationMs)));
  json.key("frame_ms").raw(milliseconds(median(measured.frameMs)));
  json.key("frame_p99_ms").raw(milliseconds(percentile(measured.frameMs, 0.99)));
  json.field("triangles", static_cast<int>(median(measured.triangles)));
  json.field("draw_calls", static_cast<int>(median(measured.drawCalls)));
  return json.field("peak_rss_mb", peakMemoryMb()).end().text();
}

}  // namespace
}  // namespace lumbreck

int main(int argc, char** argv) {
  using namespace lumbreck;
  keepHeapWarm();
  SimulationOptions simulation;
  int level = modeNamed("career").levels.clamp(kHeaviestCareerLevel);
  int sceneLevel = 0;
  int quality = Quality::kHighest;
  bool asPlayer = false;
  bool inWindow = false;
  int slowFrames = 0;

  CommandLine commandLine("bench", "Measures a level of Lumbreck as its bot plays it.");
  simulation.addTo(commandLine);
  commandLine.number("--level", level, 0, kCharacterSceneId, "The level's id (default: the heaviest career level)");
  commandLine.number(
      "--scene-level", sceneLevel, 1, std::numeric_limits<int>::max(),
      "A level within the train manager (42, 1-20), the conductor's yard (43, 1-3) or the tile puzzle (44, 1-240), "
      "default 1");
  commandLine.flag(std::string(kAsPlayerOption), asPlayer,
                   "Only launch, show the menu and load the level as a player does; print launch_ms and level_load_ms");
  commandLine.flag("--window", inWindow,
                   "Play in the game's window on the display, going through the menu as a player does; print the "
                   "frames shown each second");
  commandLine.number("--slow-frames", slowFrames, 0, std::numeric_limits<int>::max(),
                     "With --window: print that many of the slowest frames counted, with what each did, to standard "
                     "error");
  commandLine.number("--quality", quality, Quality::kLowest, Quality::kHighest, "From 1 to 4 (default 4)");
  return commandLine.run(argc, argv, [&] {
    sceneLevel = chosenSceneLevel(level, sceneLevel);
    if (inWindow) {
      WindowBench bench(simulation, level, sceneLevel, quality, slowFrames);
      fmt::print("{}\n", windowReport(level, sceneLevel, quality, bench.run()));
      bench.slowFrames().print(stderr);
      return 0;
    }
    Bench bench(simulation, level, sceneLevel, quality);
    if (asPlayer) {
      fmt::print("{}\n", playerReport(bench.runAsPlayer()));
      return 0;
    }
    // First, while this process has drawn nothing, so that the first picture of its own plays starts OpenGL.
    const Json player = playerRun(argc, argv);
    Measurements measured = bench.run();
    measured.launchMs = player["launch_ms"].asFloat();
    measured.levelLoadMs = player["level_load_ms"].asFloat();
    fmt::print("{}\n", report(level, sceneLevel, quality, measured));
    return 0;
  });
}
