/*
 * Turns a key's written name into its enumerator: a letter by arithmetic, any other by its place
 * in a table.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>

#include "engine/core/text.h"

namespace lumbreck {
namespace {

constexpr int kLetterCount = static_cast<int>(Key::Z) + 1;
// Must keep the enumerators' order from Escape on, since position alone links a name to its key.
constexpr std::array<std::string_view, kKeyCount - kLetterCount> kNamesAfterLetters{
    "escape", "space", "enter", "tab", "backspace", "delete", "home",
    "end",    "left",  "right", "up",  "down",      "shift",  "control"};

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
  const std::string lower = lowerCase(name);
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
  const auto* found = std::find(kNamesAfterLetters.begin(), kNamesAfterLetters.end(), lower);
  if (found == kNamesAfterLetters.end()) return std::nullopt;
  // "space" is at index 1, so 26 + 1 = 27, which is Key::Space.
  return static_cast<Key>(kLetterCount + (found - kNamesAfterLetters.begin()));
}

}  // namespace lumbreck
