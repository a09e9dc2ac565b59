/*
 * Changes case, searches, trims and splits texts byte by byte. The case functions return new
 * strings, while trimmed and split return views into the caller's text, which must outlive them.
 */
#include "engine/core/text.h"

#include <algorithm>

namespace lumbreck {
namespace {

std::string withLettersMoved(std::string_view text, char fromA, char toA) {
  std::string changed(text);
  for (char& letter : changed) {
    if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter = static_cast<char>(letter - fromA + toA);
  }
  return changed;
}

}  // namespace

std::string lowerCase(std::string_view text) { return withLettersMoved(text, 'A', 'a'); }
std::string upperCase(std::string_view text) { return withLettersMoved(text, 'a', 'A'); }

bool containsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  // An empty word is found in any text, and an empty list gives false.
  return std::ranges::any_of(words, [text](std::string_view word) { return text.find(word) != text.npos; });
}

std::string_view trimmed(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  // With the first kept character at 2 and the last at 4, the length is 4 − 2 + 1 = 3.
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Each turn cuts off the piece and its separator: "a,,b" gives "a", "" and "b", the last one
  // added after the loop.
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace lumbreck
