// A fixture with a character small enough to reason about: one bone, one blend shape, two hair slots and a shirt.
#pragma once

#include "engine/render/renderers/skinned_renderer.h"
#include "game/customizer/character/body_shapers.h"
#include "game/customizer/character/character_customization.h"
#include "support/engine_test.h"

namespace lumbreck {

// `character` is created by its member initialiser, so it exists before the constructor fills it.
class SmallCharacterTest : public EngineTest {
 protected:
  SmallCharacterTest() {
    // The skin comes first because the scaling component is put on the bone it creates.
    character.MainMesh = addSkin(character.object());
    character.MainMesh->rootBone->add<ScaleCharacter>();
    // Both slots share this table. `worn` is passed as a function that creates the object, "Long"
    // has an extra flag set, and "Bald" has nothing to create.
    const auto hair = std::make_shared<scrObj_Hair>(
        scrObj_Hair{{{worn, "Short"}, {worn, "Long", {}, true}, {{}, "Bald"}}, "_Shadow", "_HairTint"});
    character.HairTables = {hair, hair};
    Apparel shirt{.Mesh = worn, .Name = "Shirt"};
    shirt.Materials = {{"White", {{kWhite}}}, {"Black", {{kBlack}}}};
    character.ApparelTables = {std::make_shared<scrObj_Apparel>(scrObj_Apparel{{shirt}, "_Mask"})};
    character.Presets = std::make_shared<scrObj_Presets>(
        scrObj_Presets{{{.CharacterName = "First", .HairNames = {"Short"}, .ApparelNames = {"Shirt"}},
                        {.CharacterName = "Second", .HairNames = {"Bald"}}},
                       {"Freckles"}});
    character.CharacterName = "Mine";
    // Comes last, when the tables, presets and name it draws on are in place.
    character.Initialize();
  }

  // Gives the object a mesh with the shape "Round" and a single bone that is also the root.
  static SkinnedRenderer& addSkin(SceneObject& object) {
    SkinnedRenderer& renderer =
        object.add<SkinnedRenderer>(std::make_shared<Mesh>(MeshData{.blendShapes = {{"Round"}}}));
    renderer.rootBone = object.addChild("Hips");
    renderer.bones = {renderer.rootBone};
    return renderer;
  }
  // Each call makes a new inactive object with its own bone.
  static SceneObject& worn() { return addSkin(SceneObject::createInactive("Worn")).object(); }
  // The shape must already be in the record, as the result of the search is used unchecked.
  float storedWeight(const std::string& shape) const { return findSetting(record().Blendshapes, {shape})->floatValue; }
  const CC_CharacterData& record() const { return character.StoredCharacterData; }

  CharacterCustomization& character = SceneObject::create("Hero").add<CharacterCustomization>();
};

}  // namespace lumbreck
