// The fixture for tests of the whole game, played by touches.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/folders.h"
#include "playtest/bot.h"
#include "playtest/player.h"

namespace lumbreck {

namespace ui {
class Text;
}  // namespace ui

/// Starts the game with its content and a fresh data folder, but no scene; the test fails if there is a fault.
///
///     game().load(10);
///     player().tap("Pause");
class PlayTest : public testing::Test {
 protected:
  PlayTest();
  ~PlayTest() override;

  SimulatedGame& game() { return *game_; }
  Player& player() { return *player_; }

  /// Quits and starts again with the same saved data, and with `options` as they are now.
  void restart();
  /// From the splash to the menu, giving that answer if the consent form appears.
  void bootToMenu(std::string_view consent = "Decline");
  /// Of the current level.
  static Outcome outcome();
  bool logged(std::string_view text) const;
  /// What is wrong with a text that outgrows its box, or that is still in English while Chinese is chosen.
  static std::optional<std::string> textFault(const ui::Text& text);
  static void checkText(const ui::Text& text) { EXPECT_EQ(textFault(text), std::nullopt); }
  /// The faults of every text that shows in the active scene.
  static std::vector<std::string> textFaultsShown();

  TemporaryFolder dataFolder;
  SimulationOptions options{.dataFolder = dataFolder.path()};
  std::vector<std::string> logLines;

 private:
  void quit();

  std::optional<SimulatedGame> game_;
  std::optional<Player> player_;
};

}  // namespace lumbreck
