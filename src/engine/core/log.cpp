/*
 * Filters messages by a threshold and a switch, then hands each line to the listener or standard
 * error under one lock, so lines from different threads don't mix.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

std::atomic<LogLevel> lowestShown = LogLevel::Warning;
PerRun<std::atomic<bool>> switchedOff;
// Recursive, so that a listener can itself log without deadlocking.
std::recursive_mutex writing;
Log::Listener currentListener;

std::string_view prefixOf(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log::setThreshold(LogLevel level) { lowestShown = level; }
LogLevel Log::threshold() { return lowestShown; }
void Log::setEnabled(bool enabled) { switchedOff->store(!enabled); }

void Log::setListener(Listener listener) {
  // Waits for a line being delivered on another thread, so the old listener is no longer running
  // there afterwards.
  const std::lock_guard lock(writing);
  currentListener = std::move(listener);
}

void Log::always(LogLevel level, std::string_view line) {
  const std::lock_guard lock(writing);
  if (currentListener) {
    currentListener(level, line);
  } else {
    std::fputs(fmt::format("{}{}\n", prefixOf(level), line).c_str(), stderr);
  }
}

void Log::write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Formatting comes after both tests, so a dropped message never pays for it.
  if (level >= lowestShown && !switchedOff->load()) always(level, fmt::vformat(format, args));
}

}  // namespace lumbreck
