/*
 * Translates interface texts from a table read out of the JSON files in the texts folder.
 * `translated` returns the English unchanged unless Chinese is set, and otherwise loads the table
 * on first need and keeps it for the run. The table tries whole phrases first, then patterns with
 * gaps, whose fillers are carried over into the translation.
 */
#include "game/theme/texts.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"

namespace lumbreck::theme {
namespace {

constexpr std::string_view kGap = "{}";

PerRun<std::optional<TextTable>> chinese;

/// Whether `text` fits `pattern`; if so, `fillers` has gained what stands in its gaps, none of it empty.
bool match(std::string_view pattern, std::string_view text, std::vector<std::string_view>& fillers) {
  const std::size_t gap = pattern.find(kGap);
  if (gap == std::string_view::npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, gap))) return false;
  // Tries the shortest filler first and lengthens it until the rest fits too. For "Level {}" and
  // "Level 12", the filler "1" leaves "2" over and is dropped again, then "12" fits.
  for (std::size_t end = gap + 1; end <= text.size(); ++end) {
    fillers.push_back(text.substr(gap, end - gap));
    if (match(pattern.substr(gap + kGap.size()), text.substr(end), fillers)) return true;
    fillers.pop_back();
  }
  return false;
}

TextTable loadTable() {
  TextTable table;
  for (const std::string& path : listFiles(contentPath("texts"), ".json")) {
    // Caught file by file, so that one broken file is logged and the others still load.
    try {
      const Json file = Json::load(path);
      for (const auto& [english, translation] : file.members()) table.add(english, translation.asString());
    } catch (const JsonError& error) {
      Log::error("{}", error.what());
    }
  }
  return table;
}

}  // namespace

void TextTable::add(std::string english, std::string translation) {
  if (english.find(kGap) == std::string::npos) {
    phrases_.insert_or_assign(std::move(english), std::move(translation));
    return;
  }
  // Goes in before the first shorter pattern, which keeps the list longest first. Among patterns
  // of equal length the one added earlier stays ahead and is tried first.
  const auto shorter = std::find_if(patterns_.begin(), patterns_.end(),
                                    [&](const auto& pattern) { return pattern.first.size() < english.size(); });
  patterns_.emplace(shorter, std::move(english), std::move(translation));
}

std::string TextTable::translate(const std::string& english) const {
  if (const auto phrase = phrases_.find(english); phrase != phrases_.end()) return phrase->second;
  std::vector<std::string_view> fillers;
  for (const auto& [pattern, translation] : patterns_) {
    // A failed match takes back the fillers it added, so the same vector serves the next pattern.
    if (!match(pattern, english, fillers)) continue;
    std::string result = translation;
    std::size_t at = 0;
    for (const std::string_view filler : fillers) {
      at = result.find(kGap, at);
      if (at == std::string::npos) break;
      const auto known = phrases_.find(std::string(filler));
      const std::string_view shown = known == phrases_.end() ? filler : known->second;
      result.replace(at, kGap.size(), shown);
      // Moves past the inserted text, so that a "{}" inside a filler is not taken for the next
      // gap.
      at += shown.size();
    }
    return result;
  }
  return english;
}

bool isChinese() { return Prefs::getInt("LanguageSet") != 0; }

std::string translated(const std::string& english) {
  if (!isChinese()) return english;
  std::optional<TextTable>& table = *chinese;
  if (!table) table = loadTable();
  return table->translate(english);
}

void installTexts() { ui::Text::setTranslator(&translated); }

}  // namespace lumbreck::theme
