/*
 * Turns the list of saved characters into JSON and back. One field list for each record type
 * drives both directions, so the names written and the names read cannot drift apart. The reader
 * and the writer choose a branch by type at compile time and call themselves for list items and
 * nested records. Errors inside a character are handled at the value concerned, while errors in
 * the file as a whole reach the outer handler, which sets the file aside.
 */
#include "game/customizer/records/save_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "engine/storage/json_writer.h"

namespace lumbreck {
namespace {

// The fields of each record, in the order they are written.

template <class Property, class Visit>
  requires std::is_same_v<std::remove_const_t<Property>, CC_Property>
void forEachField(Property& property, Visit visit) {
  visit("propertyName", property.propertyName);
  visit("stringValue", property.stringValue);
  visit("floatValue", property.floatValue);
  visit("materialIndex", property.materialIndex);
  visit("meshTag", property.meshTag);
}

// Character is deduced as const when writing and as mutable when reading, so one list serves both.
// A new field has to be added here to be saved at all.
template <class Character, class Visit>
  requires std::is_same_v<std::remove_const_t<Character>, CC_CharacterData>
void forEachField(Character& character, Visit visit) {
  visit("CharacterName", character.CharacterName);
  visit("CharacterPrefab", character.CharacterPrefab);
  visit("Blendshapes", character.Blendshapes);
  visit("HairNames", character.HairNames);
  visit("ApparelNames", character.ApparelNames);
  visit("ApparelMaterials", character.ApparelMaterials);
  visit("HairColor", character.HairColor);
  visit("FloatProperties", character.FloatProperties);
  visit("TextureProperties", character.TextureProperties);
  visit("ColorProperties", character.ColorProperties);
}

// A string has no emplace_back, so it does not count as a list.
template <class T>
constexpr bool kIsList = requires(T list) { list.emplace_back(); };

// The handler wraps the whole body at every level of the recursion, so a failure costs the
// innermost value and its neighbours are still read.
template <class T>
void readValue(const Json& json, T& value) try {
  if constexpr (std::is_same_v<T, std::string>) {
    value = json.asString(value);
  } else if constexpr (std::is_same_v<T, int>) {
    value = json.asInt(value);
  } else if constexpr (std::is_same_v<T, float>) {
    // An infinity or NaN is dropped, and the field keeps the value it had.
    if (std::isfinite(json.asFloat(value))) value = json.asFloat(value);
  } else if constexpr (kIsList<T>) {
    // The element is appended before it is read. If the second of three is bad, a default stays in
    // its place and the third keeps its index, which matters to lists that are matched by
    // position.
    for (const Json& item : json.items()) readValue(item, value.emplace_back());
  } else {
    forEachField(value, [&](std::string_view key, auto& field) { readValue(json[key], field); });
  }
} catch (const JsonError& error) {
  Log::warning("{}", error.what());
}

template <class T>
void writeValue(JsonWriter& json, const T& value) {
  if constexpr (requires { json.value(value); }) {
    json.value(value);
  } else if constexpr (kIsList<T>) {
    json.beginArray();
    for (const auto& item : value) writeValue(json, item);
    json.end();
  } else {
    json.beginObject();
    forEachField(value, [&](std::string_view key, const auto& field) { writeValue(json.key(key), field); });
    json.end();
  }
}

}  // namespace

std::string CC_SaveData::path() { return savedDataPath("CharacterCustomizer.json"); }

CC_SaveData CC_SaveData::read(const std::string& path) {
  CC_SaveData data;
  if (!fileExists(path)) return data;
  try {
    const Json root = Json::load(path);
    if (!root.isObject()) root.fail("must be an object");
    for (const Json& entry : root["SavedCharacters"].items()) {
      // An entry that is not an object is skipped and adds no blank character: an object, a 5 and
      // another object give two characters.
      if (entry.isObject()) readValue(entry, data.SavedCharacters.emplace_back());
    }
  } catch (const JsonError& error) {
    Log::error("{}", error.what());
    setFileAside(path);
  }
  return data;
}

bool CC_SaveData::write(const std::string& path) const {
  JsonWriter json(JsonWriter::Layout::Indented);
  // The list closes its own array, so the end() below closes the root object.
  writeValue(json.beginObject().key("SavedCharacters"), SavedCharacters);
  return writeFile(path, json.end().text());
}

// The pointer leads into SavedCharacters and is good until that list is resized or reordered.
CC_CharacterData* CC_SaveData::find(std::string_view name) {
  const auto found = std::ranges::find(SavedCharacters, name, &CC_CharacterData::CharacterName);
  return found == SavedCharacters.end() ? nullptr : &*found;
}

}  // namespace lumbreck
