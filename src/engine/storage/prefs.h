// The preference store: integers, floats and strings by key, kept between runs.
#pragma once

#include <string>
#include <string_view>

namespace lumbreck {

/// A key holds one value of one type; an absent key, or one of another type, reads as the fallback. Changes reach the
/// disk within a second. Until a file is opened, as in most tests, the values live in memory for the run.
struct Prefs {
  static int getInt(std::string_view key, int fallback = 0);
  static float getFloat(std::string_view key, float fallback = 0);
  static std::string getString(std::string_view key, std::string_view fallback = {});
  static bool has(std::string_view key);

  static void setInt(std::string_view key, int value);
  static void setFloat(std::string_view key, float value);
  static void setString(std::string_view key, std::string_view value);
  /// Adds `amount` to the key's integer, stopping at the ends of its range, and returns the sum.
  static int addInt(std::string_view key, int amount);
  static void remove(std::string_view key);
  static void clear();

  /// Writes any changes now.
  static void flush();
  /// Every key and value as a JSON object on one line.
  static std::string toJson();

  /// Reads the file at `path` and saves there from now on. A damaged file is set aside and its last good copy used.
  static void open(std::string path);
  /// The engine's side: flushes once a change has waited long enough.
  static void flushIfDue();
};

}  // namespace lumbreck
