// The file in which characters are kept by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/customizer/records/character_data.h"

namespace lumbreck {

struct CC_SaveData {
  /// In this run's data folder.
  static std::string path();
  /// A missing file holds no characters, and so does a damaged one, which is set aside. A field of the wrong type
  /// reads as its default, so that one bad value costs no other.
  static CC_SaveData read(const std::string& path);
  /// Replaces the file whole or not at all.
  bool write(const std::string& path) const;

  /// The first of that name, or null.
  CC_CharacterData* find(std::string_view name);

  std::vector<CC_CharacterData> SavedCharacters;
};

}  // namespace lumbreck
