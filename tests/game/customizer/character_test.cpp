/*
 * Changes a small character's look, sends it through the save file and checks what comes back,
 * also when the file is broken or holds extreme values. Setters change the record in memory,
 * saving writes it to the file under the character's name, and loading looks that name up again.
 * The tests therefore compare three things: the record, the file and the objects the character
 * wears.
 */
#include "engine/core/resources.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "game/customizer/records/save_data.h"
#include "small_character.h"

namespace lumbreck {
namespace {

class CharacterTest : public SmallCharacterTest {
 protected:
  // Reads the file anew at each call, so it shows what was written and not what the character
  // holds in memory.
  static CC_SaveData file() { return CC_SaveData::read(CC_SaveData::path()); }

  // The name comes first because loading takes no argument and goes by the character's current
  // name.
  void load(const std::string& name) {
    character.setCharacterName(name);
    character.LoadFromJSON();
  }
};

TEST(ColorText, ReadsTheFourLengthsAndNothingElse) {
  // The 2 is limited to 1 and gives FF; 0.5 × 255 = 127.5 rounds to 128, which is 80 in
  // hexadecimal.
  EXPECT_EQ(colorText({1, 0, 2, 0.5f}), "FF00FF80");
  for (const char* red : {"F00", "f00F", "FF0000", "FF0000FF"})
    EXPECT_EQ(parseColorText(red), (Color{1, 0, 0, 1})) << red;
  // The last four have a permitted length, so their characters alone must rule them out.
  for (const char* bad : {"", "FF000", "GG0000", "#F00", "-F0000", "F 0000"}) EXPECT_FALSE(parseColorText(bad)) << bad;
}

TEST_F(CharacterTest, ALookComesBackExactlyUnderAnyName) {
  // Quotes and the backslash need escaping in JSON, and the first two characters take several
  // bytes each.
  const std::string name = "司机 \"Bob\" \\ " + std::string(500, 'x');
  character.setCharacterName(name);
  character.SaveToJSON();
  character.setBlendshapeByName("Round", 0.9f, true);
  // Setting a shape again must replace its entry. A third has no short decimal form, so the file
  // must keep enough digits for the exact comparison below.
  character.setBlendshapeByName("Round", 1 / 3.f, true);
  character.setHairColor({"_HairColor"}, rgb(0x102030), CharacterCustomization::kEveryHairSlot, true);
  character.setApparel(0, 0, 1);
  character.SaveToJSON();
  // A copy, since the loads below overwrite the record that `record()` refers to.
  const CC_CharacterData saved = record();
  EXPECT_EQ(saved.Blendshapes.size(), 1U);
  EXPECT_EQ(saved.HairColor.at(1).stringValue, "102030FF");
  EXPECT_EQ(file().SavedCharacters.size(), 1U);

  // Not in the file, this name is found among the presets. The next one is in neither place and
  // gets the hair of the first preset, but keeps its own name.
  load("Second");
  EXPECT_EQ(character.hairIn(0), "Bald");
  EXPECT_EQ(character.MainMesh->blendShapeWeight(0), 0);
  load("Nobody");
  EXPECT_EQ(character.hairIn(0), "Short");
  EXPECT_EQ(record().CharacterName, "Nobody");
  load(name);
  EXPECT_EQ(record(), saved);
  EXPECT_EQ(character.ApparelObjects[0]->get<SkinnedRenderer>()->material->getColor("_Tint"), kBlack);
}

TEST_F(CharacterTest, ADamagedFileIsSetAsideAndSavingGoesOn) {
  for (const std::string text : {R"({"SavedCharacters": [{"CharacterName": "Mi)", "[]", R"({"SavedCharacters": 4})"}) {
    writeFile(CC_SaveData::path(), text);
    load("Second");
    EXPECT_EQ(character.hairIn(0), "Bald") << text;
    character.SaveToJSON();
    EXPECT_TRUE(file().find("Second")) << text;
    // The search goes by content, so the test depends on no particular name for the file set
    // aside.
    EXPECT_TRUE(std::ranges::any_of(listFiles(savedDataPath("")), [&](const std::string& path) {
      return readFile(path) == text;
    })) << text;
  }
}

TEST_F(CharacterTest, AbsurdValuesAreTamedAndCostNoOtherCharacter) {
  Resources::add<Texture>("Secret", [] { return std::make_shared<Texture>(Bitmap(1, 1)); });
  // Mixes wrong types with numbers too large for a float or an int. "Secret" does exist, but as a
  // texture, so naming it as the prefab must create nothing.
  writeFile(CC_SaveData::path(), R"({"SavedCharacters": [7, {"CharacterName": "Other", "HairNames": ["Long"]},
    {"CharacterName": "Mine", "CharacterPrefab": "Secret", "HairNames": ["Wig", 5, "Long", "Long"], "HairColor": "red",
     "ApparelNames": ["Shirt", "Shirt"], "ApparelMaterials": [-2000000000],
     "Blendshapes": [{"propertyName": "Round", "floatValue": 1e30}, {"floatValue": 1e300, "materialIndex": 1e20}],
     "FloatProperties": [{"propertyName": "Height", "floatValue": 0}],
     "TextureProperties": [{"propertyName": "_Map", "stringValue": "Secret"}]}]})");
  load("Mine");
  runFrames();
  // The 5 is no name but still takes its place, so the entries after it don't move to another
  // slot.
  EXPECT_EQ(record().HairNames.size(), 4U);
  EXPECT_EQ(record().Blendshapes[0].materialIndex, -1);
  EXPECT_EQ(character.MainMesh->blendShapeWeight(0), SkinnedRenderer::kFullWeight);
  // A stored height of 0 would flatten the body.
  EXPECT_GT(character.MainMesh->rootBone->localScale().z, 0.5f);
  EXPECT_FALSE(character.MainMesh->material->getTexture("_Map"));
  SceneObject& parent = SceneObject::create("Parent");
  CharacterCustomization::InstantiateCharacter("Mine", parent);
  EXPECT_EQ(parent.childCount(), 0);
  character.SaveToJSON();
  EXPECT_EQ(file().find("Other")->HairNames.at(0), "Long");
}

TEST_F(CharacterTest, CopyingNeedsBothEntriesAndKeepsTheTargetsName) {
  character.SaveToJSON();
  load("Second");
  character.SaveToJSON();
  CharacterCustomization::CopyCharacterData("Missing", "Mine");
  EXPECT_TRUE(logged("CharacterName1 not found in save data."));
  // An unknown target must not become a new entry, so the count stays at two.
  CharacterCustomization::CopyCharacterData("Second", "Missing");
  CharacterCustomization::CopyCharacterData("Second", "Mine");
  EXPECT_EQ(file().SavedCharacters.size(), 2U);
  // Found under "Mine" with the other's hair: had the name been copied too, this lookup would find
  // nothing.
  EXPECT_EQ(file().find("Mine")->HairNames.at(0), "Bald");
}

TEST_F(CharacterTest, WornThingsReplaceEachOtherAndFollowTheBody) {
  character.setBlendshapeByName("Round", 0.25f, true);
  character.setFloatProperty({"Height", {}, 1.1f}, true);
  character.setFloatProperty({"Width", {}, 0.9f}, true);
  character.setHairByName("Long", 0);
  // Putting the same record on again must not pile up things: one body, one shirt and one head of
  // hair make three renderers.
  character.ApplyCharacterVars(record(), false);
  runFrames(2);
  EXPECT_EQ(character.object().findAllInTree<SkinnedRenderer>().size(), 3U);
  const SkinnedRenderer& shirt = *character.ApparelObjects[0]->get<SkinnedRenderer>();
  // The shirt came with a bone of its own and has to use the body's instead, or it wouldn't move
  // with it.
  EXPECT_EQ(shirt.bones[0], character.MainMesh->rootBone);
  EXPECT_EQ(shirt.blendShapeWeight(0), 25);
  const Vec3 copiedScale = character.HairObjects[0]->findChild("Hips")->localScale();
  // This hair keeps its own bone, which takes over the body's scale: height 1.1 along z, and 1.1 ×
  // 0.9 = 0.99 across.
  EXPECT_LT(distance(copiedScale, Vec3(0.99f, 0.99f, 1.1f)), 1e-5f);

  character.setHair(2, 0);
  // The table ends at index 2, so 3 must leave the bald head as it is.
  character.setHair(3, 0);
  EXPECT_FALSE(character.HairObjects[0]);
  EXPECT_EQ(character.hairIn(0), "Bald");
}

}  // namespace
}  // namespace lumbreck
