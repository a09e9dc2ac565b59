/*
 * Dresses a character from its record and writes changes back into that record. Changes made by
 * name are turned into table indices, and a new hair or garment object is parented, shaped and
 * tied to the skeleton in wear() before its textures and colours are set. Material properties
 * reach the renderers through getRelevantMaterials(), and a change of mask also makes coverSkin()
 * work out again which triangles are hidden. The slots of tables, worn objects and record entries
 * share their indices, so prepare() must bring the lists to equal length before anything is worn.
 */
#include "game/customizer/character/character_customization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "game/customizer/character/body_shapers.h"
#include "game/customizer/character/skin_cover.h"
#include "game/customizer/character_customization_manager.h"
#include "game/customizer/controls/panel.h"
#include "game/customizer/records/save_data.h"

namespace lumbreck {
namespace {

// Negative indices fail here, which is how a failed name lookup ends in no change.
template <class List>
bool hasIndex(const List& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

/// A character is dressed while it is still hidden too; what it has just taken off no longer counts.
template <class T>
std::vector<Ref<T>> partsOf(const SceneObject& character) {
  std::vector<Ref<T>> parts = character.findAllInTree<T>(Include::Inactive);
  std::erase_if(parts, [](const Ref<T>& part) { return part->isDestroying(); });
  return parts;
}

// Reuses a manager that is already there and reads the names afresh, so calling it repeatedly is
// harmless.
BlendshapeManager& manageBlendshapes(const SkinnedRenderer& renderer) {
  BlendshapeManager& manager = renderer.object().getOrAdd<BlendshapeManager>();
  manager.parseBlendshapes();
  return manager;
}

/// A renderer has one material, which the variant's first definition colours.
void dye(const SceneObject& garment, const Apparel& item, int materialSelection) {
  const CC_Apparel_Material_Collection* variant = item.variant(materialSelection);
  // A garment whose first variant defines no colours keeps the colours of its mesh, whichever
  // variant is selected.
  if (!variant || variant->MaterialDefinitions.empty() || item.Materials.front().MaterialDefinitions.empty()) return;
  const CC_Apparel_Material_Definition& colours = variant->MaterialDefinitions.front();
  for (const Ref<SkinnedRenderer>& renderer : partsOf<SkinnedRenderer>(garment)) {
    colours.applyTo(renderer->ownMaterial());
  }
}

}  // namespace

CharacterCustomization::CharacterCustomization() : SavePath(CC_SaveData::path()) {}

void CharacterCustomization::onWake() { prepare(); }

void CharacterCustomization::onEnable() {
  if (characterCustomizationManager::instance) characterCustomizationManager::instance->customizer = this;
}

void CharacterCustomization::onStart() {
  if (Autoload) Initialize();
}

// The order matters: the slots must exist before the record is applied, and the panel is set up
// again only once the character wears the loaded look.
void CharacterCustomization::Initialize() {
  prepare();
  LoadFromJSON();
  if (UI) UI->get<CC_UI_Util>()->InitilaizeAgain();
}

// Runs on waking, on initializing and before a record is applied. Resizing to an unchanged count
// keeps the objects already worn.
void CharacterCustomization::prepare() {
  for (const Ref<SkinnedRenderer>& renderer : partsOf<SkinnedRenderer>(object())) manageBlendshapes(*renderer);
  HairObjects.resize(HairTables.size());
  ApparelObjects.resize(ApparelTables.size());
  StoredCharacterData.pad(HairTables.size(), ApparelTables.size());
}

// `characterData` is a copy, padded to the table counts so that the loops below can index it
// without checks. Without `replaceData`, shapes and properties leave the stored record alone, but
// hair and apparel still enter it through setHair() and setApparel().
void CharacterCustomization::ApplyCharacterVars(CC_CharacterData characterData, bool replaceData) {
  characterData.pad(HairTables.size(), ApparelTables.size());
  // Must come before the clothes: wear() takes the blend shapes, and setHair() the hair colour,
  // from the stored record and not from `characterData`.
  if (replaceData) StoredCharacterData = characterData;
  prepare();
  for (const CC_Property& shape : characterData.Blendshapes) {
    setBlendshapeByName(shape.propertyName, shape.floatValue, false);
  }
  for (int slot = 0; slot < std::ssize(HairTables); ++slot) {
    Log::info("i = {}", slot);
    setHairByName(characterData.HairNames[slot], slot);
  }
  for (int slot = 0; slot < std::ssize(ApparelTables); ++slot) {
    setApparelByName(characterData.ApparelNames[slot], slot, characterData.ApparelMaterials[slot]);
  }
  // Properties follow hair and apparel so that they reach the materials of the objects just put
  // on, and so that they win over the values those set.
  for (const CC_Property& property : characterData.TextureProperties) setTextureProperty(property, false);
  for (const CC_Property& property : characterData.FloatProperties) setFloatProperty(property, false);
  for (const CC_Property& property : characterData.ColorProperties) {
    // Text that does not parse as a colour is skipped, leaving the material as it is.
    if (const auto color = parseColorText(property.stringValue)) setColorProperty(property, *color, false);
  }
  DisableDefaultCloths();
}

// Goes to the managers of the body and of what it wears alike, so that garments change shape with
// the body. Meshes that lack the name ignore it.
void CharacterCustomization::setBlendshapeByName(std::string_view name, float value, bool save) {
  if (name.empty()) return;
  for (const Ref<BlendshapeManager>& manager : partsOf<BlendshapeManager>(object()))
    manager->setBlendshape(name, value);
  if (save) saveProperty(StoredCharacterData.Blendshapes, {.propertyName = std::string(name), .floatValue = value});
}

void CharacterCustomization::setHairByName(std::string_view name, int slot) {
  if (hasIndex(HairTables, slot)) setHair(indexByName(HairTables[slot]->Hairstyles, name), slot);
}

// Replaces the slot's hair, then its shadow map, then its colour. The colour comes from the
// record, so a new style keeps the tint chosen for the old one; it can only be set after wear()
// has put the new material in place.
void CharacterCustomization::setHair(int selection, int slot) {
  if (!hasIndex(HairTables, slot) || !hasIndex(HairTables[slot]->Hairstyles, selection)) return;
  const Hairstyle& style = HairTables[slot]->Hairstyles[selection];
  wear(HairObjects[slot], style.Mesh, style.AddCopyPoseScript);
  setTextureProperty({HairTables[slot]->ShadowMapProperty}, false, style.ShadowMap);
  const CC_Property& storedColor = StoredCharacterData.HairColor[slot];
  if (const auto color = parseColorText(storedColor.stringValue)) setHairColor(storedColor, *color, slot, false);
  StoredCharacterData.HairNames[slot] = style.Name;
}

void CharacterCustomization::setApparelByName(std::string_view name, int slot, int materialSelection) {
  if (hasIndex(ApparelTables, slot)) setApparel(indexByName(ApparelTables[slot]->Items, name), slot, materialSelection);
}

// The material selection is stored as given, next to the item's name, because the two together
// identify what is worn when the record is applied again or its lock is looked up.
void CharacterCustomization::setApparel(int selection, int slot, int materialSelection) {
  if (!hasIndex(ApparelTables, slot) || !hasIndex(ApparelTables[slot]->Items, selection)) return;
  const Apparel& item = ApparelTables[slot]->Items[selection];
  wear(ApparelObjects[slot], item.Mesh, item.AddCopyPoseScript);
  if (ApparelObjects[slot]) dye(*ApparelObjects[slot], item, materialSelection);
  // A negative height offset marks an item with no say over the feet: putting on a shirt with -1
  // leaves the offsets that the shoes have set.
  if (item.FootOffset.HeightOffset >= 0) {
    for (const Ref<TransformBone>& bone : partsOf<TransformBone>(object())) bone->SetOffset(item.FootOffset);
  }
  // The mask comes after wear(), since it can set off coverSkin(), which must find the new garment
  // in its slot.
  setTextureProperty({ApparelTables[slot]->MaskProperty}, false, item.Mask);
  StoredCharacterData.ApparelNames[slot] = item.Name;
  StoredCharacterData.ApparelMaterials[slot] = materialSelection;
}

// The old object goes first, even when `mesh` is empty, so an option without a mesh clears the
// slot. The new one is activated last, when its shapes and bones are ready.
void CharacterCustomization::wear(Ref<SceneObject>& worn, const Template& mesh, bool copiesPose) {
  if (worn) worn->destroy();
  worn = mesh ? &mesh() : nullptr;
  if (!worn) return;
  // The parent is needed before CopyPose is added, because that looks for the source skeleton in
  // its parent. It also brings the renderers within reach of the property setters.
  worn->setParent(object(), Keep::Local);
  worn->setLayerOfTree(object().layer());
  for (const Ref<SkinnedRenderer>& renderer : partsOf<SkinnedRenderer>(*worn)) {
    BlendshapeManager& shapes = manageBlendshapes(*renderer);
    // A new mesh knows nothing of the sliders moved so far, so the stored shapes are applied to it
    // here.
    for (const CC_Property& shape : StoredCharacterData.Blendshapes)
      shapes.setBlendshape(shape.propertyName, shape.floatValue);
    // A garment follows the body in one of two ways: its renderers use the body's bones directly,
    // or it keeps its own bones and CopyPose moves them.
    if (!copiesPose) bindToSkeleton(*renderer);
  }
  if (copiesPose) worn->add<CopyPose>();
  worn->setActive(true);
}

// Swaps the garment's bones for those of the same name under the body's root bone, keeping their
// positions in the list, which skinning relies on. A bone without a namesake becomes empty.
// `MainMesh` must be set.
void CharacterCustomization::bindToSkeleton(SkinnedRenderer& renderer) const {
  for (Ref<SceneObject>& bone : renderer.bones) {
    if (bone) bone = FindChildByName(bone->name(), *MainMesh->rootBone);
  }
}

void CharacterCustomization::setTextureProperty(const CC_Property& property, bool save,
                                                std::shared_ptr<Texture> texture) {
  // A texture passed in wins over the property's path, but only the property itself is saved.
  if (!texture) texture = Resources::load<Texture>(property.stringValue);
  for (Material* material : getRelevantMaterials(property.materialIndex, property.meshTag)) {
    material->setTexture(property.propertyName, texture);
  }
  // Only a mask changes what clothes hide; working that out reads every mask's pixels.
  const auto setsMask = [&](const std::shared_ptr<const scrObj_Apparel>& table) {
    return table->MaskProperty == property.propertyName;
  };
  // Comes after the materials are set, because coverSkin() reads the masks back from the body's
  // material.
  if (std::ranges::any_of(ApparelTables, setsMask)) coverSkin();
  if (save) saveProperty(StoredCharacterData.TextureProperties, property);
}

void CharacterCustomization::coverSkin() {
  if (!MainMesh) return;
  std::vector<std::shared_ptr<Texture>> masks;
  // One entry is added for each table, so that a position in `masks` is an apparel slot. Leaving
  // out a slot would shift the lookups through `CoveredBy` below.
  for (const std::shared_ptr<const scrObj_Apparel>& table : ApparelTables) {
    masks.push_back(MainMesh->ownMaterial().getTexture(table->MaskProperty));
  }
  MainMesh->setCover(skinCoverOf(masks));
  if (!OnBodyMap) return;
  for (int slot = 0; slot < std::ssize(ApparelTables) && slot < std::ssize(ApparelObjects); ++slot) {
    if (!ApparelObjects[slot]) continue;
    std::vector<std::shared_ptr<Texture>> over;
    // For a garment whose table has `CoveredBy` {2}, only the mask of slot 2 hides parts of it.
    // Slots beyond the tables are ignored.
    for (const int above : ApparelTables[slot]->CoveredBy) {
      if (hasIndex(masks, above)) over.push_back(masks[above]);
    }
    for (const Ref<SkinnedRenderer>& renderer : partsOf<SkinnedRenderer>(*ApparelObjects[slot])) {
      renderer->setCover(coverOf(over, OnBodyMap));
    }
  }
}

void CharacterCustomization::setFloatProperty(const CC_Property& property, bool save) {
  for (Material* material : getRelevantMaterials(property.materialIndex, property.meshTag)) {
    material->setFloat(property.propertyName, property.floatValue);
  }
  // Height and width are bone scales as well as material floats, so the ScaleCharacter bones get
  // them here; they take effect after the frame.
  for (const Ref<ScaleCharacter>& bone : partsOf<ScaleCharacter>(object())) {
    if (property.propertyName == "Height") bone->SetHeight(property.floatValue);
    if (property.propertyName == "Width") bone->SetWidth(property.floatValue);
  }
  if (save) saveProperty(StoredCharacterData.FloatProperties, property);
}

void CharacterCustomization::setColorProperty(CC_Property property, Color color, bool save) {
  for (Material* material : getRelevantMaterials(property.materialIndex, property.meshTag)) {
    material->setColor(property.propertyName, color);
  }
  // The record keeps colours as text, so the text is rewritten from the colour given, whatever the
  // property held before.
  property.stringValue = colorText(color);
  if (save) saveProperty(StoredCharacterData.ColorProperties, property);
}

// Sets both the property named by the caller and the tint of the hair table. With kEveryHairSlot
// the first table stands for all: its tint property is used, and saving writes the property to
// every entry, whereas slot 1 writes only to entry 1.
void CharacterCustomization::setHairColor(CC_Property property, Color color, int slot, bool save) {
  const bool everySlot = slot == kEveryHairSlot;
  if (!hasIndex(HairTables, everySlot ? 0 : slot)) return;
  setColorProperty(property, color, false);
  setColorProperty({HairTables[everySlot ? 0 : slot]->TintProperty}, color, false);
  if (!save) return;
  property.stringValue = colorText(color);
  for (int each = 0; each < std::ssize(StoredCharacterData.HairColor); ++each) {
    if (everySlot || each == slot) StoredCharacterData.HairColor[each] = property;
  }
}

void CharacterCustomization::DisableDefaultCloths() {
  const Ref<DefaultCloth> cloth = object().findInParents<DefaultCloth>();
  if (!cloth) return;
  Log::info("DefaultCloths = false");
  setActiveIfSet(cloth->DefaultCloths, false);
}

std::vector<Material*> CharacterCustomization::getRelevantMaterials(int materialIndex, std::string_view meshTag) const {
  std::vector<Material*> materials;
  // A renderer has one material, so only the first index names any.
  if (materialIndex != CC_Property::kEveryMaterial && materialIndex != 0) return materials;
  // No tag means all renderers under the character, hidden ones included.
  for (const auto& renderer : meshTag.empty() ? partsOf<SkinnedRenderer>(object()) : getMeshByTag(meshTag)) {
    materials.push_back(&renderer->ownMaterial());
  }
  return materials;
}

std::vector<Ref<SkinnedRenderer>> CharacterCustomization::getMeshByTag(std::string_view tag) const {
  std::vector<Ref<SkinnedRenderer>> renderers;
  object().forEachInTree(Include::Inactive, [&](SceneObject& part) {
    // Takes the whole tree under a tagged object, so tagging a parent is enough. A tagged object
    // inside another lists its renderers twice, which merely repeats an assignment.
    if (part.hasTag(tag)) std::ranges::copy(partsOf<SkinnedRenderer>(part), std::back_inserter(renderers));
  });
  return renderers;
}

// The view points into the record, so copy it if it must outlive a change of hair.
std::string_view CharacterCustomization::hairIn(int slot) const {
  if (!hasIndex(StoredCharacterData.HairNames, slot)) return {};
  return StoredCharacterData.HairNames[slot];
}

std::string_view CharacterCustomization::apparelIn(int slot) const {
  if (!hasIndex(StoredCharacterData.ApparelNames, slot)) return {};
  return StoredCharacterData.ApparelNames[slot];
}

}  // namespace lumbreck
