// Measures a level as its bot plays it: loading, simulation and real frames. See docs/playtest.md.
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "app/command_line.h"
#include "engine/platform/host.h"
#include "engine/render/render_settings.h"
#include "engine/storage/json_writer.h"
#include "playtest/bot.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

constexpr int kHeaviestCareerLevel = 14;
/// How long a scene that has no bot, such as the menu, is watched.
constexpr float kWatchSeconds = 20;
constexpr int kStretches = 12;
constexpr double kStretchWallSeconds = 1.2;
/// A stretch begins by uploading all that has come into view since the last, which real play spreads out.
constexpr int kWarmUpFrames = 2;
constexpr double kMsPerSecond = 1000;
constexpr long kKbPerMb = 1024;

struct Measurements {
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
  double lapMs() {
    const double now = wallSeconds();
    return (now - std::exchange(start_, now)) * kMsPerSecond;
  }

 private:
  double start_ = wallSeconds();
};

class Bench {
 public:
  Bench(const SimulationOptions& options, int level, int quality)
      : options_(options), level_(level), quality_(quality) {}

  /// Plays twice: the first play, undrawn, also tells how far apart to put the drawn stretches of the second.
  Measurements run() {
    results_.loadMs = play([this](SimulatedGame&) { results_.simulationMs.push_back(stopwatch_.lapMs()); });
    play([this](SimulatedGame& game) { drawIfInStretch(game.application()); });
    return results_;
  }

 private:
  /// Returns how long the level took to load.
  double play(const std::function<void(SimulatedGame&)>& afterFrame) {
    SimulatedGame game(options_);
    Player player(game);
    Quality::setLevel(quality_);
    stopwatch_.lapMs();
    enterLevel(player, level_);
    const double loadMs = stopwatch_.lapMs();
    game.afterFrame = [&] { afterFrame(game); };
    if (botForCurrentLevel()) {
      solveCurrentLevel(player);
    } else {
      game.wait(kWatchSeconds);
    }
    return loadMs;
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
  int quality_;
  Measurements results_;
  Stopwatch stopwatch_;
  int frame_ = 0;
  double stretchEnd_ = 0;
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

std::string report(int level, int quality, const Measurements& measured) {
  const auto milliseconds = [](double value) { return fmt::format("{:.3f}", value); };
  JsonWriter json;
  json.beginObject().field("level", level).field("quality", quality);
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
  int quality = Quality::kHighest;

  CommandLine commandLine("bench", "Measures a level of Lumbreck as its bot plays it.");
  simulation.addTo(commandLine);
  commandLine.number("--level", level, 0, kCharacterSceneId, "The level's id (default: the heaviest career level)");
  commandLine.number("--quality", quality, Quality::kLowest, Quality::kHighest, "From 1 to 4 (default 4)");
  return commandLine.run(argc, argv, [&] {
    fmt::print("{}\n", report(level, quality, Bench(simulation, level, quality).run()));
    return 0;
  });
}
