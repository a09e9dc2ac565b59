// A character's look as a plain record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace lumbreck {

/// One blend-shape or material setting.
struct CC_Property {
  static constexpr int kEveryMaterial = -1;

  std::string propertyName;
  /// A colour text or a texture's resource path.
  std::string stringValue;
  float floatValue = 0;
  int materialIndex = kEveryMaterial;
  /// Narrows it to the renderers under objects with this tag.
  std::string meshTag;

  bool isSameSetting(const CC_Property& other) const {
    return materialIndex == other.materialIndex && propertyName == other.propertyName && meshTag == other.meshTag;
  }
  bool operator==(const CC_Property&) const = default;
};

/// The hair and apparel lists have an entry for each slot.
struct CC_CharacterData {
  std::string CharacterName;
  std::string CharacterPrefab;
  std::vector<CC_Property> Blendshapes;
  std::vector<std::string> HairNames;
  std::vector<std::string> ApparelNames;
  std::vector<int> ApparelMaterials;
  std::vector<CC_Property> HairColor;
  std::vector<CC_Property> FloatProperties;
  std::vector<CC_Property> TextureProperties;
  std::vector<CC_Property> ColorProperties;

  /// Lengthens the lists that are too short for these numbers of slots.
  void pad(std::size_t hairSlots, std::size_t apparelSlots);
  bool operator==(const CC_CharacterData&) const = default;
};

/// The entry that is the same setting, or null.
const CC_Property* findSetting(const std::vector<CC_Property>& properties, const CC_Property& setting);
/// Replaces the same setting, or appends.
void saveProperty(std::vector<CC_Property>& properties, const CC_Property& property);

/// RRGGBBAA in upper-case hexadecimal.
std::string colorText(Color color);
/// From 3, 4, 6 or 8 hexadecimal digits.
std::optional<Color> parseColorText(std::string_view text);

}  // namespace lumbreck
