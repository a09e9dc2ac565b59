/*
 * Turns a position in a list into a garment slot, a hairstyle, a texture or a blend shape on the
 * character. Stepping and randomizing work out an index and pass it to the virtual `setOption`,
 * which applies it; the pickers' refresh goes the other way and finds the index from the
 * character. When a scene manager exists and its `firstTime` is false, choosing a hairstyle also
 * runs a lock check, which either saves the character or offers the item for sale.
 */
#include "game/customizer/controls/steppers.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"
#include "game/customizer/shop/shop_buttons.h"

namespace lumbreck {
namespace {

using Manager = characterCustomizationManager;

bool shopIsOpen() { return Manager::instance && !Manager::instance->firstTime; }

// True only when the manager exists, which `shownGender` needs, and the stored gender is one of
// the two known values.
bool garmentsHaveLocks() {
  const int gender = Prefs::getInt(Manager::kGenderKey);
  return shopIsOpen() && (gender == Manager::kMale || gender == Manager::kFemale);
}

/// Of the character on show, which need not be the one saved last.
std::string_view shownGender() { return genderWord(Manager::instance->maleSelected); }

template <class List, class Projection = std::identity>
int placeOf(const List& list, const std::string& value, Projection projection = {}) {
  const auto found = std::ranges::find(list, value, projection);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

// `<= 0` also covers the −1 of an unlisted value: with 5 options, both 0 and −1 lead to 4, while
// `navRight` takes −1 to 0.
void Stepper::navLeft() {
  if (optionsCount > 0) setOption(navIndex <= 0 ? optionsCount - 1 : navIndex - 1);
}

void Stepper::navRight() {
  if (optionsCount > 0) setOption((navIndex + 1) % optionsCount);
}

void Stepper::randomize() {
  if (optionsCount > 0) setOption(Random::shared().rangeInt(0, optionsCount));
}

void Stepper::updateOptionText() {
  if (OptionText) OptionText->text = fmt::format("{}/{}", navIndex + 1, optionsCount);
}

void Apparel_Menu::onEnable() {
  followManager();
  // Something may have been bought since the prices were put on the buttons.
  if (customizer) list(navIndex, listsUniforms_);
}

// Returns to the first slot but keeps the choice between uniforms and other garments. There must
// be at least one table, as `at` throws for a missing slot.
void Apparel_Menu::RefreshUIElement() {
  optionsCount = static_cast<int>(customizer->ApparelTables.size());
  list(0, listsUniforms_);
}

void Apparel_Menu::list(int slot, bool uniforms) {
  const scrObj_Apparel& table = *customizer->ApparelTables.at(slot);
  navIndex = slot;
  listsUniforms_ = uniforms;
  if (OptionText) OptionText->text = table.Label;
  clear(*Container);
  for (const Apparel& item : table.Items) {
    Log::info("i {}", slot);
    if (item.isUniform != uniforms) continue;
    // A garment without materials gets a single button as variant 0, and the loop below then adds
    // none; one with 3 materials gets variants 0 to 2.
    if (item.Materials.empty()) addButton(item, slot, 0);
    for (int variant = 0; variant < std::ssize(item.Materials); ++variant) {
      Log::info("j {}", variant);
      addButton(item, slot, variant);
    }
  }
}

void Apparel_Menu::addButton(const Apparel& item, int slot, int variant) {
  SceneObject& button = ButtonPrefab();
  button.setParent(Container, Keep::Local);
  button.setName(item.caption(variant));
  button.findInTree<ui::Text>(Include::Inactive)->text = item.caption(variant);
  const bool hasLock = garmentsHaveLocks();
  // Whether a lock applies is settled when the button is made; a later change counts only once the
  // list is made again.
  button.get<ui::Button>()->onClick.subscribe(this, [this, name = item.Name, slot, variant, hasLock] {
    customizer->setApparelByName(name, slot, variant);
    if (hasLock) customizer->checkifLocked(name, slot, variant, shownGender());
  });
  if (const Ref<ClothingItem> look = button.get<ClothingItem>()) {
    if (hasLock) customizer->CheckCost(item.Name, slot, variant, button, shownGender());
    // Compares name and variant, since variants share a name, and reads the record at each call,
    // so the answer follows later choices.
    look->isChosen = [wearer = customizer, name = item.Name, slot, variant] {
      return wearer->apparelIn(slot) == name && wearer->StoredCharacterData.ApparelMaterials[slot] == variant;
    };
  }
  button.setActive(true);
}

void Option_Picker::RefreshUIElement() {
  const bool lacksSlot = CustomizationType == Type::Hair && Slot >= std::ssize(customizer->HairTables);
  // Must come before the count and `storedOption`, which both index HairTables by Slot; the picker
  // keeps its former position and text.
  if (lacksSlot) return;
  const std::size_t count =
      CustomizationType == Type::Hair ? customizer->HairTables[Slot]->Hairstyles.size() : Options.size();
  optionsCount = static_cast<int>(count);
  navIndex = storedOption();
  updateOptionText();
}

// An unknown hairstyle and a texture setting that was never stored both give 0, but a stored path
// missing from Options gives −1, shown as "0/n". If no listed blend shape has weight, the position
// stays as it is.
int Option_Picker::storedOption() const {
  const CC_CharacterData& stored = customizer->StoredCharacterData;
  if (CustomizationType == Type::Hair) {
    return std::max(0, indexByName(customizer->HairTables[Slot]->Hairstyles, customizer->hairIn(Slot)));
  }
  if (CustomizationType == Type::Texture) {
    const CC_Property* texture = findSetting(stored.TextureProperties, Property);
    return texture ? placeOf(Options, texture->stringValue, &CC_Property::stringValue) : 0;
  }
  // Every option is stored, the ones not chosen with no weight.
  for (const CC_Property& shape : stored.Blendshapes) {
    const int option = placeOf(Options, shape.propertyName, &CC_Property::propertyName);
    if (option >= 0 && shape.floatValue > 0) return option;
  }
  return navIndex;
}

void Option_Picker::setOption(int index) {
  navIndex = index;
  updateOptionText();
  if (CustomizationType == Type::Hair) {
    customizer->setHair(index, Slot);
    if (shopIsOpen()) CheckifLocked(index, Slot);
  } else if (CustomizationType == Type::Texture) {
    customizer->setTextureProperty(Options.at(index), true);
  } else {
    // Clears all the weights before setting one, so that only the chosen shape has weight: of
    // three options, index 1 ends as 0, 1, 0.
    for (const CC_Property& option : Options) customizer->setBlendshapeByName(option.propertyName, 0, true);
    customizer->setBlendshapeByName(Options.at(index).propertyName, 1, true);
  }
}

void Option_Picker::CheckifLocked(int option, int slot) {
  if (!Manager::instance) return;
  Manager& manager = *Manager::instance;
  const std::string key = hairLockKey(shownGender(), option, slot);
  Log::info("{} {} {}", key, manager.maleSelected ? "==" : "=", Prefs::getInt(key));
  if (!isItemLocked(key)) {
    Log::info("unLocked");
    return manager.SaveCharacter();
  }
  Log::info("Locked");
  manager.offerItem(key, hairPrice(option));
  object().get<CustomizationButtonReferences>()->showInPurchasePanels(option);
}

// Uses the same key as `CheckifLocked`, so the lock on the button and the check on choosing agree.
void Option_Picker::DisplayPrice(int option, int slot, SceneObject& Button, int Cost) {
  if (!Manager::instance) return;
  Button.get<ClothingItem>()->showLock(isItemLocked(hairLockKey(shownGender(), option, slot)), Cost);
}

void Option_MultiPicker::RefreshUIElement() {
  optionsCount = static_cast<int>(Properties.at(0).Objects.size());
  getSavedOption(customizer->StoredCharacterData.TextureProperties);
}

// The first property stands for all of them, as `setOption` moves them together.
void Option_MultiPicker::getSavedOption(const std::vector<CC_Property>& savedProps) {
  const MultiPicker& first = Properties.at(0);
  const CC_Property* saved = findSetting(savedProps, first.Property);
  navIndex = saved ? placeOf(first.Objects, saved->stringValue) : 0;
  updateOptionText();
}

void Option_MultiPicker::setOption(int index) {
  navIndex = index;
  updateOptionText();
  // Each Objects list needs an entry at this index, though the count comes from the first list
  // alone; `at` throws on a shorter one.
  for (MultiPicker& picker : Properties) {
    picker.Property.stringValue = picker.Objects.at(index);
    customizer->setTextureProperty(picker.Property, true);
  }
}

}  // namespace lumbreck
