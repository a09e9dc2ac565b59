#include "play/play_test.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "playtest/menu_route.h"

namespace lumbreck {

PlayTest::PlayTest() {
  Log::setThreshold(LogLevel::Info);
  Log::setListener([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
  restart();
}

PlayTest::~PlayTest() {
  quit();
  Log::setListener({});
  Log::setThreshold(LogLevel::Warning);
}

void PlayTest::quit() {
  if (game_) EXPECT_EQ(Faults::count(), 0) << testing::PrintToString(logLines);
  game_.reset();
}

void PlayTest::restart() {
  quit();
  player_.emplace(game_.emplace(options));
}

void PlayTest::bootToMenu(std::string_view consent) { menu_route::bootToMenu(player(), consent); }

Outcome PlayTest::outcome() {
  const std::unique_ptr<Bot> bot = botForCurrentLevel();
  return bot ? bot->outcome() : Outcome::None;
}

bool PlayTest::logged(std::string_view text) const {
  return std::any_of(logLines.begin(), logLines.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace lumbreck
