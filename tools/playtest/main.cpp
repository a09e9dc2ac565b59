// Plays the real game without a window: from a script, or every level by its bot. See docs/playtest.md.
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "playtest/monkey/soak.h"
#include "playtest/script.h"
#include "playtest/sweep.h"

namespace lumbreck {
namespace {

constexpr int kMostJobs = 256;
constexpr int kLongestVisitSeconds = 3600;

// One game serves the whole script, so each line acts on the state that the lines before it left
// behind.
void play(std::istream& lines, const SimulationOptions& options) {
  SimulatedGame game(options);
  // The flush in std::endl matters when another program drives this one through a pipe and waits
  // for each answer.
  Script script(game, options.seed, [](const std::string& line) { std::cout << line << std::endl; });
  for (std::string line; std::getline(lines, line);) script.runLine(line);
  // Reaching the end of the input also stops the loop, but only a real read error sets bad().
  if (lines.bad()) throw PlayError("cannot read the script");
}

void play(const std::string& path, const SimulationOptions& options) {
  // An omitted FILE leaves the path empty, which means standard input just as "-" does.
  if (path.empty() || path == "-") return play(std::cin, options);
  std::ifstream file(path);
  if (!file) throw PlayError("cannot read " + path);
  play(file, options);
}

}  // namespace
}  // namespace lumbreck

int main(int argc, char** argv) {
  using namespace lumbreck;
  keepHeapWarm();
  SimulationOptions simulation;
  // One job a core holds unless --jobs replaces it below.
  SweepOptions sweepOptions{.jobs = Jobs::cores()};
  SoakOptions soakOptions;
  std::string scriptPath;
  bool verbose = false;

  CommandLine commandLine("playtest", "Plays Lumbreck on a simulated clock, with no display.");
  simulation.addTo(commandLine);
  commandLine.flag("--verbose", verbose, "Log everything, not only warnings and errors");
  CommandLine playCommand = commandLine.command("play", "Runs a script, one command a line");
  playCommand.path("FILE", scriptPath, "The script (default: standard input)");
  CommandLine sweepCommand = commandLine.command("sweep", "Has the bots play every level");
  sweepCommand.words("MODE", sweepOptions.modes, "The modes to play (default: all)");
  sweepCommand.path("--shots", sweepOptions.shotsFolder, "A folder for screenshots and contact sheets");
  sweepCommand.number("--jobs", sweepOptions.jobs, 1, kMostJobs, "Levels played at once (default: one a core)");
  CommandLine soakCommand = commandLine.command("soak", "Lets the monkey loose in one level of each mode");
  soakCommand.words("MODE", soakOptions.modes, "The modes to visit (default: all)");
  soakCommand.number("--seconds", soakOptions.secondsAVisit, 1, kLongestVisitSeconds, "Of each visit (default 120)");
  soakCommand.flag("--accept-ads", soakOptions.acceptsAds, "Answer the consent form with Accept");

  // The options above are filled in by the time this body runs, so whatever depends on them
  // belongs in here and not before it.
  return commandLine.run(argc, argv, [&] {
    if (verbose) Log::setThreshold(LogLevel::Info);
    // Only a sweep hands back a verdict, which becomes the exit code. Soak and play return nothing
    // and report trouble by throwing, which skips the success below.
    if (sweepCommand.wasGiven()) return sweep(sweepOptions, simulation) ? EXIT_SUCCESS : EXIT_FAILURE;
    // Play is also what remains when neither sweep nor soak was given, so scriptPath may be empty
    // here.
    soakCommand.wasGiven() ? soak(soakOptions, simulation) : play(scriptPath, simulation);
    return EXIT_SUCCESS;
  });
}
