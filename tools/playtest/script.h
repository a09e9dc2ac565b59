// The command language of `playtest play`: one command a line. See docs/playtest.md.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "playtest/player.h"

namespace lumbreck {

class Script {
 public:
  using Print = std::function<void(const std::string& line)>;

  Script(SimulatedGame& game, int seed, Print print) : player_(game), monkeySeeds_(seed), print_(std::move(print)) {}

  /// Runs the next line. Blank lines and those that begin with # do nothing; an error names the line's number.
  void runLine(std::string_view line);

 private:
  struct Word {
    std::string text;
    bool quoted = false;

    int asInt() const;
    float asFloat() const;
    float asSeconds() const;
  };
  using Words = std::vector<Word>;

  static Words split(std::string_view line);
  static Vec2 pointOf(const Words& words);
  static void setPreference(const std::string& key, const Word& value);

  void run(const std::string& command, const Words& arguments);
  void holdKey(const Words& words);
  void printInterface();
  void printState();

  Player player_;
  Random monkeySeeds_;
  Print print_;
  int lineNumber_ = 0;
};

}  // namespace lumbreck
