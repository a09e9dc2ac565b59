// The log: one line a message, on standard error unless a listener takes it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace lumbreck {

enum class LogLevel { Info, Warning, Error, Silent };

/// Safe on any thread. Formats are fmt's: `Log::error("Missing level prefab: {}", path)`.
struct Log {
  using Listener = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void info(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  /// Messages under this level are dropped. It starts at `Warning` and lasts for the process.
  static void setThreshold(LogLevel level);
  static LogLevel threshold();
  /// The game's own switch for all logging, on at the start of every run. Faults are logged regardless.
  static void setEnabled(bool enabled);
  /// Sends the lines to `listener` instead of standard error; an empty one undoes that.
  static void setListener(Listener listener);
  /// Writes a line that neither the threshold nor the switch holds back.
  static void always(LogLevel level, std::string_view line);

 private:
  static void write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace lumbreck
