/*
 * Owns the running game and its player for a test, and turns faults and bad texts into test
 * failures. Construction, restart() and destruction all go through quit(), which checks the fault
 * count before the game is torn down. The data folder and the log lines belong to the fixture and
 * not to the game, so they outlast a restart.
 */
#include "play/play_test.h"

#include <algorithm>
#include <cctype>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "playtest/menu_route.h"

namespace lumbreck {
namespace {

/// Numbers, units and the L and R of the junction buttons are the same in either language.
bool hasLatinWord(const std::string& text) {
  // Two neighbouring letters of the same case make a word: "Level" is found by its "ev", while a
  // lone "L" is not. The parameters are unsigned because islower() and isupper() are undefined for
  // negative values, which the bytes of Chinese text can be.
  const auto bothLetters = [](unsigned char a, unsigned char b) { return std::islower(a) && std::islower(b); };
  const auto bothCapitals = [](unsigned char a, unsigned char b) { return std::isupper(a) && std::isupper(b); };
  return std::adjacent_find(text.begin(), text.end(), bothLetters) != text.end() ||
         std::adjacent_find(text.begin(), text.end(), bothCapitals) != text.end();
}

}  // namespace

PlayTest::PlayTest() {
  // The log is connected before the first start, so that lines written during startup are kept
  // too.
  Log::setThreshold(LogLevel::Info);
  Log::setListener([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
  restart();
}

PlayTest::~PlayTest() {
  // The game quits while the listener is still in place. The listener holds a pointer to this
  // fixture and must be removed before the fixture is gone.
  quit();
  Log::setListener({});
  Log::setThreshold(LogLevel::Warning);
}

void PlayTest::quit() {
  // There is no game yet on the call from the constructor, so nothing is checked then.
  if (game_) EXPECT_EQ(Faults::count(), 0) << testing::PrintToString(logLines);
  game_.reset();
}

void PlayTest::restart() {
  quit();
  // The player is built from the new game, so the two are replaced together.
  player_.emplace(game_.emplace(options));
}

void PlayTest::bootToMenu(std::string_view consent) { menu_route::bootToMenu(player(), consent); }

Outcome PlayTest::outcome() {
  // Scenes without a bot have no outcome and report None.
  const std::unique_ptr<Bot> bot = botForCurrentLevel();
  return bot ? bot->outcome() : Outcome::None;
}

bool PlayTest::logged(std::string_view text) const {
  return std::any_of(logLines.begin(), logLines.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::optional<std::string> PlayTest::textFault(const ui::Text& text) {
  // Allows one unit more than the box in each direction: in a box 100 wide, 100.8 still fits and
  // 101.5 does not.
  const Vec2 room = text.box().rect().size() + 1.f;
  const Vec2 taken = text.layout().bounds.size();
  if (taken.x > room.x || taken.y > room.y) return text.shownText() + " does not fit";
  const bool isChinese = Prefs::getInt("LanguageSet") == 1;
  if (isChinese && text.translates && hasLatinWord(text.shownText())) return text.text + " has no Chinese";
  return std::nullopt;
}

std::vector<std::string> PlayTest::textFaultsShown() {
  std::vector<std::string> faults;
  for (const ui::VisibleElement& element : ui::visibleElements()) {
    // What is left after this is taken to carry a Text, which is used below without a check.
    if (&element.object->scene() != &Scenes::active() || element.isControl) continue;
    if (std::optional<std::string> fault = textFault(*element.object->get<ui::Text>())) faults.push_back(*fault);
  }
  return faults;
}

}  // namespace lumbreck
