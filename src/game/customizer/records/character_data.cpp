/*
 * Keeps a character's record: fills up its slot lists, finds and replaces settings, and converts
 * colours to and from text.
 */
#include "game/customizer/records/character_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace lumbreck {
namespace {

template <class T>
void padTo(std::vector<T>& list, std::size_t length) {
  // Never shortens, so entries past the wanted number are kept.
  if (list.size() < length) list.resize(length);
}

}  // namespace

void CC_CharacterData::pad(std::size_t hairSlots, std::size_t apparelSlots) {
  padTo(HairNames, hairSlots);
  padTo(HairColor, hairSlots);
  padTo(ApparelNames, apparelSlots);
  padTo(ApparelMaterials, apparelSlots);
}

// The result points into the list, so it holds only until the list is changed.
const CC_Property* findSetting(const std::vector<CC_Property>& properties, const CC_Property& setting) {
  const auto found = std::ranges::find_if(properties, [&](const CC_Property& p) { return p.isSameSetting(setting); });
  return found == properties.end() ? nullptr : &*found;
}

void saveProperty(std::vector<CC_Property>& properties, const CC_Property& property) {
  if (const CC_Property* same = findSetting(properties, property)) {
    properties[same - properties.data()] = property;
  } else {
    properties.push_back(property);
  }
}

std::string colorText(Color color) {
  const Color32 bytes = pack(color);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::optional<Color> parseColorText(std::string_view text) {
  const bool isShort = text.size() == 3 || text.size() == 4;
  if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;
  const std::size_t digits = isShort ? 1 : 2;
  // Alpha stays 1 when the text has only three channels.
  float channels[] = {0, 0, 0, 1};
  for (std::size_t channel = 0; channel * digits < text.size(); ++channel) {
    const char* first = text.data() + channel * digits;
    unsigned value = 0;
    // Checking where the parse ended rejects a group with a character that is not a hexadecimal
    // digit, as in "#FFF".
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // One digit spans 0 to 15 and two span 0 to 255, so "F" and "FF" both give 1.
    channels[channel] = value / (isShort ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace lumbreck
