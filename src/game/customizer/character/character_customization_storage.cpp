// The customizer's loading and saving.
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/storage/files.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/records/save_data.h"

namespace lumbreck {
namespace {

/// Beyond these a character would vanish or burst the scene.
constexpr float kSmallestBodyScale = 0.8f;
constexpr float kLargestBodyScale = 1.2f;

/// Holds a record from the file to what the content could have made.
void sanitize(CC_CharacterData& record, const std::vector<std::string>& texturePaths) {
  // Clamps rather than rejects: a shape of 1.7 becomes 1, and a height of 1.5 becomes 1.2. Floats
  // other than height and width pass unchanged.
  for (CC_Property& shape : record.Blendshapes) shape.floatValue = clamp01(shape.floatValue);
  for (CC_Property& property : record.FloatProperties) {
    if (property.propertyName != "Height" && property.propertyName != "Width") continue;
    property.floatValue = std::clamp(property.floatValue, kSmallestBodyScale, kLargestBodyScale);
  }
  // Paths from the file go to the resource loader later, so only those listed with the presets are
  // kept.
  std::erase_if(record.TextureProperties, [&](const CC_Property& property) {
    return std::ranges::find(texturePaths, property.stringValue) == texturePaths.end();
  });
}

}  // namespace

// The file is created even when there is no name to load, so that it exists for later reads.
void CharacterCustomization::LoadFromJSON() {
  if (!fileExists(SavePath)) createSaveFile();
  if (CharacterName.empty()) return;
  CC_CharacterData record = recordToLoad();
  // A shape that the new record does not mention must not linger from the old one.
  for (const CC_Property& shape : StoredCharacterData.Blendshapes) setBlendshapeByName(shape.propertyName, 0, false);
  ApplyCharacterVars(std::move(record), true);
  // Taken after applying, as the state to which takeOffLockedItems() returns.
  lastKept_ = StoredCharacterData;
}

// Only a record from the file is sanitized; presets are used as they are. `Presets` must be set in
// either case, and at(0) throws if its list is empty.
CC_CharacterData CharacterCustomization::recordToLoad() const {
  CC_SaveData file = CC_SaveData::read(SavePath);
  if (CC_CharacterData* saved = file.find(CharacterName)) {
    sanitize(*saved, Presets->TexturePaths);
    return *saved;
  }
  const auto preset = std::ranges::find(Presets->Presets, CharacterName, &CC_CharacterData::CharacterName);
  CC_CharacterData record = preset == Presets->Presets.end() ? Presets->Presets.at(0) : *preset;
  // A record that fell back on the first preset takes this character's name, so saving it makes an
  // entry of its own.
  record.CharacterName = CharacterName;
  return record;
}

void CharacterCustomization::SaveToJSON() {
  if (!fileExists(SavePath)) createSaveFile();
  if (CharacterName.empty()) return;
  // The whole file is read and written back, so the entries of other characters survive.
  CC_SaveData file = CC_SaveData::read(SavePath);
  // InstantiateCharacter() loads the template by this name, so the object must be named after its
  // template.
  StoredCharacterData.CharacterPrefab = object().name();
  if (CC_CharacterData* saved = file.find(CharacterName)) {
    *saved = StoredCharacterData;
  } else {
    file.SavedCharacters.push_back(StoredCharacterData);
  }
  file.write(SavePath);
  lastKept_ = StoredCharacterData;
}

void CharacterCustomization::createSaveFile() const { CC_SaveData().write(SavePath); }

void CharacterCustomization::setCharacterName(std::string newName) {
  // Copied before the move below, which would leave nothing to copy. Both names must agree: one
  // finds the entry in the file, the other is written into it.
  StoredCharacterData.CharacterName = newName;
  CharacterName = std::move(newName);
}

void CharacterCustomization::CopyCharacterData(std::string_view CharacterName1, std::string_view CharacterName2) {
  const std::string path = CC_SaveData::path();
  if (!fileExists(path)) return Log::info("Save file does not exist.");  // as on every first visit
  CC_SaveData file = CC_SaveData::read(path);
  const CC_CharacterData* source = file.find(CharacterName1);
  if (!source) return Log::info("CharacterName1 not found in save data.");
  if (CC_CharacterData* target = file.find(CharacterName2)) {
    Log::info("Copying Data");
    *target = *source;
    // The copy brought the source's name along; without this line two entries would answer to it
    // and the target's name would be gone.
    target->CharacterName = CharacterName2;
  }
  file.write(path);
}

void CharacterCustomization::InstantiateCharacter(std::string_view name, SceneObject& parent) {
  CC_SaveData file = CC_SaveData::read(CC_SaveData::path());
  const CC_CharacterData* saved = file.find(name);
  // Without a saved record, or without a template of that name, nothing is built.
  const auto source = saved ? Resources::load<const CharacterTemplate>(saved->CharacterPrefab) : nullptr;
  if (!source) return;
  SceneObject& character = source->build();
  character.setParent(parent, Keep::Local);
  CharacterCustomization& customizer = *character.get<CharacterCustomization>();
  // Must precede Initialize(), which loads nothing while the name is empty.
  customizer.CharacterName = name;
  customizer.Initialize();
  character.setActive(true);
}

}  // namespace lumbreck
