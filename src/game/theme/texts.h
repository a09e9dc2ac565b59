// The interface in Chinese. Screens are written in English; each file in data/texts pairs the texts of one area:
//
//     { "Resume": "继续", "Level {}": "第 {} 关" }
//
// While the language is Chinese, every `ui::Text` found there is shown translated. "{}" stands for any run of
// characters, which is carried over, itself translated if it is in the table. Other texts show as they are.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lumbreck::theme {

class TextTable {
 public:
  void add(std::string english, std::string translation);
  std::string translate(const std::string& english) const;

 private:
  std::unordered_map<std::string, std::string> phrases_;
  /// Longest first, so that the most particular one is used.
  std::vector<std::pair<std::string, std::string>> patterns_;
};

/// Whether the preference "LanguageSet" is anything but 0.
bool isChinese();
/// The text in the player's language, for what is not shown by a `ui::Text`.
std::string translated(const std::string& english);
/// Makes all interface texts follow the language for this run.
void installTexts();

}  // namespace lumbreck::theme
