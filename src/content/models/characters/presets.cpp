/*
 * Builds the tables of ready-made characters that a customizer can load. Each look is written as a
 * compact `Preset`, the male and female lists are joined in one fixed order, and `recordOf`
 * expands an entry into the named shapes, numbers, textures and colours of a full record.
 * `presetsOf` pairs entries with names by index and keeps those of the build asked for, so the
 * order of the lists has to agree with both `kPresetNames` and `isMalePreset`.
 */
#include "content/models/characters/presets.h"

#include <algorithm>
#include <iterator>

#include "content/models/characters/body_shapes.h"
#include "content/models/characters/skin_maps.h"
#include "game/customizer/character_customization_manager.h"

namespace lumbreck {
namespace {

/// Presets wear only what is free.
struct Preset {
  // One name for each hair table of the wardrobe, in its order: hairstyle, eyebrows and, for the
  // male build only, a beard. Hence three names in a male preset and two in a female one.
  std::vector<std::string> hair;
  std::vector<std::string> apparel;
  // Runs parallel to `apparel`: with {1, 0, 1, 1} the second piece, the jeans, takes variant 0 and
  // the others take variant 1.
  std::vector<int> variants;
  std::uint32_t skin, hairColor, eyes, lips;
  float lipOpacity, height;
  // Unchecked indices into the lists of `skin_maps`, so both must stay within 0 to 3. `eyeStyle`
  // picks from `kEyeMakeups` and `kIrises` alike.
  int complexion, eyeStyle;
  std::vector<std::pair<std::string, float>> shapes;
};

/// The first half of `kPresetNames`.
std::vector<Preset> malePresets() {
  const std::vector<std::string> jeansAndTee{"TShirt_01", "Jeans_Blue_01", "Socks_01", "Sneaker_01"};
  // Values meet the fields of `Preset` by position alone. In the first look, the 0, 1, 0, 0 after
  // the four colours are lip opacity, height, complexion and eye style.
  return {{{"Side Part", "Natural", "Stubble"},
           jeansAndTee,
           {0, 0, 0, 0},
           0xe8b79b,
           0x6b4226,
           0x4a7fb0,
           0xb8625c,
           0,
           1,
           0,
           0,
           {{"Face_Square", 0.3f}, {"Nose_Long", 0.25f}, {"Mouth_Smile", 1}, {"Body_Muscle", 0.2f}}},
          {{"Fringe", "Rounded", "Clean Shave"},
           jeansAndTee,
           {1, 0, 1, 1},
           0xe3b496,
           0x201b1c,
           0x4a2c1a,
           0xb8625c,
           0,
           0.99f,
           0,
           0,
           {{"Face_Heart", 0.25f},
            {"Eyes_Almond", 0.55f},
            {"Nose_Wide", 0.15f},
            {"Lips_Full", 0.2f},
            {"Mouth_Smile", 1},
            {"Body_Slim", 0.2f}}},
          {{"Short Curls", "Natural", "Stubble"},
           jeansAndTee,
           {0, 0, 1, 1},
           0x8f5c3c,
           0x1d1716,
           0x4e2e18,
           0x8a4640,
           0,
           1.02f,
           0,
           0,
           {{"Face_Square", 0.4f},
            {"Nose_Wide", 0.45f},
            {"Lips_Full", 0.45f},
            {"Mouth_Wide", 0.25f},
            {"Mouth_Smile", 1},
            {"Body_Muscle", 0.5f}}}};
}

/// The second half of `kPresetNames`.
std::vector<Preset> femalePresets() {
  const std::vector<std::string> joggersAndTee{"TShirt_01", "Jogging_Pants_01", "Socks_01", "Sneaker_01"};
  const std::vector<std::string> joggersAndTank{"Sleeveless_01", "Jogging_Pants_01", "Socks_01", "Sneaker_01"};
  return {
      {{"Long Waves", "Natural"},
       joggersAndTee,
       {0, 1, 0, 0},
       0xefc0a6,
       0x964e28,
       0x4f8a58,
       0xd2605e,
       0.55f,
       0.965f,
       2,
       1,
       {{"Face_Heart", 0.2f}, {"Eyes_Large", 0.2f}, {"Mouth_Smile", 1}}},
      {{"Bob", "Rounded"},
       joggersAndTee,
       {1, 0, 0, 1},
       0xeabfa4,
       0x211b1f,
       0x4a2c1a,
       0xcf5560,
       0.6f,
       0.955f,
       1,
       1,
       {{"Face_Round", 0.15f}, {"Eyes_Almond", 0.5f}, {"Eyes_Large", 0.2f}, {"Lips_Full", 0.15f}, {"Mouth_Smile", 1}}},
      {{"Curly Puff", "Arched"},
       joggersAndTank,
       {0, 1, 0, 1},
       0x96613f,
       0x241a17,
       0x5a3418,
       0x9c3c44,
       0.6f,
       0.975f,
       0,
       1,
       {{"Eyes_Large", 0.25f}, {"Nose_Wide", 0.4f}, {"Lips_Full", 0.45f}, {"Mouth_Wide", 0.2f}, {"Mouth_Smile", 1}}}};
}

/// In the order of `kPresetNames`.
std::vector<Preset> presets() {
  std::vector<Preset> all = malePresets();
  // Appending keeps the male looks in front, which the indices in `presetsOf` rely on.
  std::ranges::move(femalePresets(), std::back_inserter(all));
  return all;
}

// A property is a name, a text and a number. Colours and textures fill the text, while shapes and
// float settings leave it empty and fill the number.
CC_Property colorSetting(const char* name, std::uint32_t color) { return {name, colorText(rgb(color))}; }

CC_CharacterData recordOf(const Preset& preset, std::string_view name) {
  CC_CharacterData record{.CharacterName = std::string(name),
                          .HairNames = preset.hair,
                          .ApparelNames = preset.apparel,
                          .ApparelMaterials = preset.variants};
  // Every shape is listed first, so that the record also names those that the preset leaves out.
  for (const std::string_view shape : bodyShapeNames()) record.Blendshapes.push_back({std::string(shape)});
  for (const auto& [shape, weight] : preset.shapes) saveProperty(record.Blendshapes, {shape, {}, weight});
  // One entry per hair name, all alike, so that brows and beard match the hair.
  record.HairColor.assign(preset.hair.size(), colorSetting("_HairColor", preset.hairColor));
  record.FloatProperties = {{"Height", {}, preset.height}, {"Width", {}, 1}, {"_LipOpacity", {}, preset.lipOpacity}};
  record.TextureProperties = {{"_Complexion", std::string(skin_maps::kComplexions[preset.complexion])},
                              {"_EyeMakeup", std::string(skin_maps::kEyeMakeups[preset.eyeStyle])},
                              {"_IrisMap", std::string(skin_maps::kIrises[preset.eyeStyle])}};
  record.ColorProperties = {colorSetting("_SkinColor", preset.skin), colorSetting("_EyeColor", preset.eyes),
                            colorSetting("_LipColor", preset.lips)};
  return record;
}

}  // namespace

std::shared_ptr<const scrObj_Presets> presetsOf(Build build) {
  auto table = std::make_shared<scrObj_Presets>();
  const std::vector<Preset> all = presets();
  for (int index = 0; index < std::ssize(all); ++index) {
    // Comparing the two truth values keeps male entries for `Build::Male` and the rest otherwise,
    // while `index` still counts over both builds.
    if (isMalePreset(index) == (build == Build::Male))
      table->Presets.push_back(recordOf(all[index], kPresetNames[index]));
  }
  // Both builds get all twelve paths, four from each list, and not just those that their presets
  // use.
  for (const auto& paths : {skin_maps::kComplexions, skin_maps::kEyeMakeups, skin_maps::kIrises}) {
    table->TexturePaths.insert(table->TexturePaths.end(), paths.begin(), paths.end());
  }
  return table;
}

}  // namespace lumbreck
