// Small operations on texts. Case and white space are ASCII's; other UTF-8 passes through untouched.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);
bool containsAny(std::string_view text, std::initializer_list<std::string_view> words);
/// Without those characters at either end.
std::string_view trimmed(std::string_view text, std::string_view characters = kWhiteSpace);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace lumbreck
