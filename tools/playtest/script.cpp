/*
 * Runs a script one line at a time: a line is split into words, the first is looked up in a table
 * of commands, and the matching action drives the game through the player. Errors from any of
 * these steps come out of `runLine` as a `PlayError` with the line's number. Between lines the
 * script keeps its player, its line count and its source of monkey seeds, so the order of the
 * lines matters. Points go in and out in pixels from the top left, and are flipped here to suit
 * the engine.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/fault.h"
#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json_writer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"
#include "game/levels/level_identity.h"
#include "playtest/bot.h"
#include "playtest/monkey/monkey.h"

namespace lumbreck {
namespace {

// The carriage return lets lines with Windows endings through.
constexpr std::string_view kBlanks = " \t\r";
// Indexed by the number of the `Outcome` in `printState`, so the order must follow that enum.
constexpr std::array kOutcomeNames{"none", "won", "lost"};

template <class Number>
Number parsed(const std::string& text, std::string_view description) {
  Number number{};
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "12px" stops at the p and is refused. The last test turns away
  // "inf" and "nan", which `from_chars` accepts for a float.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) {
    throw PlayError(fmt::format("\"{}\" is not {}", text, description));
  }
  return number;
}

std::string stateOf(const ui::VisibleElement& element) {
  if (!element.isControl) return "";
  if (!element.interactable) return " disabled";
  // Whatever else is hit at the middle, nothing included, counts as covered.
  return ui::controlAt(element.rect.center()) == element.object ? "" : " covered";
}

std::string inQuotes(std::string_view text) { return JsonWriter().value(text).text(); }

}  // namespace

int Script::Word::asInt() const { return parsed<int>(text, "a whole number"); }
float Script::Word::asFloat() const { return parsed<float>(text, "a number"); }

float Script::Word::asSeconds() const {
  if (asFloat() < 0) throw PlayError("a time cannot be negative");
  return asFloat();
}

Script::Words Script::split(std::string_view line) {
  Words words;
  // The line `tap "Play now" # go` gives the words tap and Play now, the second marked as quoted.
  // A # ends the line only where a word would begin, so a#b is one word. On a blank line `at` is
  // npos and the loop never starts.
  for (std::size_t at = line.find_first_not_of(kBlanks); at < line.size() && line[at] != '#';) {
    const bool quoted = line[at] == '"';
    const std::size_t start = quoted ? at + 1 : at;
    // A bare word may run to the end of the line, so npos becomes the line's size. For a quoted
    // word npos is kept, and means that the closing quote is missing.
    const std::size_t end = quoted ? line.find('"', start) : std::min(line.find_first_of(kBlanks, at), line.size());
    if (end == std::string_view::npos) throw PlayError("a quote is not closed");
    words.push_back({std::string(line.substr(start, end - start)), quoted});
    // Steps over the closing quote or the blank. Beyond the end of the line the search gives npos,
    // which ends the loop.
    at = line.find_first_not_of(kBlanks, end + 1);
  }
  return words;
}

void Script::runLine(std::string_view line) {
  // Counted before anything can fail, and for blank lines too, so the number stays that of the
  // line in the script.
  ++lineNumber_;
  try {
    const Words words = split(line);
    if (!words.empty()) run(words.front().text, Words(words.begin() + 1, words.end()));
  } catch (const std::exception& error) {
    throw PlayError(fmt::format("line {}: {}", lineNumber_, error.what()));
  }
}

void Script::run(const std::string& command, const Words& arguments) {
  struct Command {
    std::string_view name;
    std::vector<std::string_view> parameters;
    std::function<void()> action;
  };
  SimulatedGame& game = player_.game();
  // Built anew for each line, because the actions refer to this call's arguments. They index those
  // arguments unchecked, relying on the loop below to compare the counts first. Each `monkey` line
  // draws a further seed, so several in one script do not share one.
  const Command commands[] = {
      {"set", {"KEY", "VALUE"}, [&] { setPreference(arguments[0].text, arguments[1]); }},
      {"boot", {}, [&] { game.boot(); }},
      {"load", {"ID"}, [&] { enterLevel(player_, arguments[0].asInt()); }},
      {"wait", {"SECONDS"}, [&] { game.wait(arguments[0].asSeconds()); }},
      {"tap", {"\"NAME\""}, [&] { player_.tap(arguments[0].text); }},
      {"press", {"X", "Y"}, [&] { player_.press(pointOf(arguments)); }},
      {"move", {"X", "Y"}, [&] { player_.move(pointOf(arguments)); }},
      {"release", {}, [&] { player_.release(); }},
      {"key", {"NAME", "SECONDS"}, [&] { holdKey(arguments); }},
      {"background", {}, [&] { game.application().setInBackground(true); }},
      {"foreground", {}, [&] { game.application().setInBackground(false); }},
      {"solve", {}, [&] { solveCurrentLevel(player_); }},
      {"monkey", {"SECONDS"}, [&] { playLikeAMonkey(player_, arguments[0].asSeconds(), monkeySeeds_.next()); }},
      {"ui", {}, [&] { printInterface(); }},
      {"state", {}, [&] { printState(); }},
      {"shot", {"FILE.png"}, [&] { game.saveScreenshot(arguments[0].text); }},
  };
  for (const auto& [name, parameters, action] : commands) {
    if (name != command) continue;
    if (parameters.size() == arguments.size()) return action();
    std::string usage = "expected: " + command;
    for (const std::string_view parameter : parameters) usage.append(" ").append(parameter);
    throw PlayError(usage);
  }
  throw PlayError("unknown command " + inQuotes(command));
}

/// Scripts count pixels from the top left, as a picture viewer does.
Vec2 Script::pointOf(const Words& words) {
  // The halves aim at the middle of a pixel. On a screen 720 high, row 0 becomes 719.5 and row 719
  // becomes 0.5, both within the screen.
  return {words[0].asFloat() + 0.5f, Screen::size().y - words[1].asFloat() - 0.5f};
}

void Script::setPreference(const std::string& key, const Word& value) {
  // The way a value is written decides its type: "5" in quotes is stored as a string, 5 as an int
  // and 5.0 as a float. A bare word with no dot must be a whole number, so 1e3 is an error.
  if (value.quoted) {
    Prefs::setString(key, value.text);
  } else if (value.text.find('.') == std::string::npos) {
    Prefs::setInt(key, value.asInt());
  } else {
    Prefs::setFloat(key, value.asFloat());
  }
}

void Script::holdKey(const Words& words) {
  const std::optional<Key> key = keyNamed(words[0].text);
  if (!key) throw PlayError("unknown key " + inQuotes(words[0].text));
  player_.holdKey(*key, words[1].asSeconds());
}

void Script::printInterface() {
  for (const ui::VisibleElement& element : ui::visibleElements()) {
    const Rect& rect = element.rect;
    // The upper edge is `max.y` in the engine's upward count: at 700 on a screen 720 high, it is
    // printed as y=20.
    print_(fmt::format("{} {} {} x={:.0f} y={:.0f} w={:.0f} h={:.0f}{}", element.isControl ? "control" : "text",
                       inQuotes(element.object->name()), inQuotes(element.caption), rect.min.x,
                       Screen::size().y - rect.max.y, rect.size().x, rect.size().y, stateOf(element)));
  }
}

void Script::printState() {
  // There may be no bot for the current level. The speed is then null and the outcome "none"; the
  // speed is also null if a bot has none to give.
  const std::unique_ptr<Bot> bot = botForCurrentLevel();
  const std::optional<float> speed = bot ? bot->trainSpeed() : std::nullopt;
  JsonWriter json;
  json.beginObject().field("level", LevelIdentity::CurrentId()).field("scene", Scenes::active().name());
  json.field("timeScale", Time::scale()).key("speed");
  speed ? json.value(*speed) : json.null();
  json.field("outcome", kOutcomeNames.at(static_cast<int>(bot ? bot->outcome() : Outcome::None)));
  json.field("faults", Faults::count()).field("objects", Scenes::objectCount());
  print_(json.key("prefs").raw(Prefs::toJson()).end().text());
}

}  // namespace lumbreck
