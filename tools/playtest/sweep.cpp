/*
 * Tries every level of the chosen modes, each in a forked process, with a limit on how many run at
 * once. A child plays its level and leaves its results in a shared temporary folder; the parent
 * collects exit statuses, prints the verdicts in the order of the trials and, when all have ended,
 * joins the strips into one picture a mode. A trial's index in `trials_` ties together its
 * process, its status and its turn to be printed.
 */
#include "playtest/sweep.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "playtest/contact_sheet.h"
#include "playtest/level_trial.h"

namespace lumbreck {
namespace {

/// By the wall clock: the end of a level that hangs within one frame.
constexpr unsigned kLongestTrialSeconds = 900;

/// Each trial's process leaves its remark and its strip as files, and says by its exit status whether it passed.
class Sweep {
 public:
  Sweep(const SweepOptions& options, const SimulationOptions& simulation)
      : options_(options), simulation_(simulation), modes_(modesNamed(options.modes)) {
    for (const Mode* mode : modes_) {
      for (int level = mode->levels.first; level <= mode->levels.last; ++level) trials_.push_back({mode, level});
    }
  }

  bool run() {
    for (std::size_t index = 0; index < trials_.size(); ++index) {
      // Frees a place before filling it: with 4 jobs, the fifth trial starts once one of the first
      // four has ended.
      if (static_cast<int>(running_.size()) >= options_.jobs) awaitOne();
      start(index);
    }
    while (!running_.empty()) awaitOne();
    for (const Mode* mode : modes_) saveContactSheet(*mode);
    fmt::print("{} passed, {} failed\n", trials_.size() - failures_, failures_);
    return failures_ == 0;
  }

 private:
  std::string remarkPath(const LevelTrial& trial) const { return mailbox_.pathOf(trial.name() + ".remark"); }
  std::string stripPath(const LevelTrial& trial) const { return mailbox_.pathOf(trial.name() + ".strip"); }

  void start(std::size_t index) {
    // Output still in the buffers would be copied into the child, and could then appear twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw PlayError(fmt::format("cannot start a process: {}", std::strerror(errno)));
    // The child must not unwind, or it would remove the parent's mailbox.
    if (child == 0) ::_exit(play(trials_[index]) ? EXIT_SUCCESS : EXIT_FAILURE);
    // Only the parent comes this far.
    running_[child] = index;
  }

  // Runs in the child. The alarm's signal ends a process that takes too long, and the parent then
  // reports that trial as crashed.
  bool play(const LevelTrial& trial) const {
    ::alarm(kLongestTrialSeconds);
    LevelTrial::Result result;
    try {
      result = trial.run(simulation_, options_.shotsFolder);
    } catch (const std::exception& error) {
      result.remark = error.what();
    }
    writeFile(remarkPath(trial), result.remark);
    // With no strip there is no file, and `saveContactSheet` passes over the trial.
    if (result.strip.width() > 0) writeFile(stripPath(trial), bytesOf(result.strip));
    return result.passed;
  }

  void awaitOne() {
    int status = 0;
    // Children end in any order. `extract` finds the trial by its process and frees its place in
    // one step; an unknown process, or the -1 of a failed wait, gives an empty handle.
    const auto ended = running_.extract(::wait(&status));
    if (!ended) return;
    statuses_[ended.mapped()] = status;
    // Verdicts wait for their turn. If trial 1 ends before trial 0, its status is kept, and both
    // are printed once trial 0 is in.
    for (; statuses_.contains(printed_); ++printed_) print(trials_[printed_], statuses_[printed_]);
  }

  void print(const LevelTrial& trial, int status) {
    const bool passed = status == 0;
    // The signal is looked at first, since a process that was killed may have left no remark.
    const std::string remark = WIFSIGNALED(status) ? fmt::format("crashed: {}", ::strsignal(WTERMSIG(status)))
                                                   : readFile(remarkPath(trial)).value_or("ended without a word");
    fmt::print("{} {} {}: {}\n", passed ? "PASS" : "FAIL", trial.mode->name, trial.level, remark);
    std::fflush(stdout);
    if (!passed) ++failures_;
  }

  void saveContactSheet(const Mode& mode) const {
    std::vector<Bitmap> strips;
    for (const LevelTrial& trial : trials_) {
      if (trial.mode != &mode) continue;
      if (const std::optional<std::string> bytes = readFile(stripPath(trial))) strips.push_back(bitmapOf(*bytes));
    }
    const std::string path = fmt::format("{}/{}.png", options_.shotsFolder, mode.name);
    if (!strips.empty() && !contactSheet(strips).savePng(path)) throw PlayError("cannot write " + path);
  }

  // Both references are to the arguments of `sweep`, which outlive this object.
  const SweepOptions& options_;
  const SimulationOptions& simulation_;
  std::vector<const Mode*> modes_;
  std::vector<LevelTrial> trials_;
  // Made before the first fork, so every child inherits the same path and the parent can read what
  // it writes there.
  TemporaryFolder mailbox_;
  std::map<pid_t, std::size_t> running_;
  std::map<std::size_t, int> statuses_;
  std::size_t printed_ = 0;
  std::size_t failures_ = 0;
};

}  // namespace

bool sweep(const SweepOptions& options, const SimulationOptions& simulation) {
  // Done before any trial, so that a bad folder is reported at once and not after the whole sweep.
  if (!options.shotsFolder.empty() && !makeFolder(options.shotsFolder)) {
    throw PlayError("cannot make the folder " + options.shotsFolder);
  }
  return Sweep(options, simulation).run();
}

}  // namespace lumbreck
