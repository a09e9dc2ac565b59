/*
 * Keeps shop buttons showing the right price, picture and label. Enabling a page refreshes it by
 * its kind: uniforms go through the apparel menu, hairstyles through the customizer's hair tables,
 * and presets through their own preference keys. Pressing a preset either accepts it or offers it
 * for sale, and the purchase panels then copy what the button is showing. The parallel lists are
 * read by button index with at(), so a list shorter than the buttons throws.
 */
#include "game/customizer/shop/shop_buttons.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"
#include "game/customizer/controls/steppers.h"

namespace lumbreck {
namespace {

constexpr int kLabelChild = 2;

using Manager = characterCustomizationManager;

}  // namespace

void ClothingItem::showLock(bool locked, int cost) {
  Locked = locked;
  Costparent->setActive(locked);
  if (locked) CostText->text = std::to_string(cost);
}

void ClothingItem::showIcon(ui::SpritePtr sprite) {
  // Tested before the next line moves the pointer away.
  Icon->setEnabled(sprite != nullptr);
  Icon->sprite = std::move(sprite);
}

ui::Text& ClothingItem::label() const { return *object().child(kLabelChild).get<ui::Text>(); }

// Asked again after every frame. The first test matters because calling an empty std::function
// throws.
void ClothingItem::onAfterFrame() { setActiveIfSet(chosenMark, isChosen && isChosen()); }

void CustomizationButtonReferences::onEnable() {
  // The uniform flag is tested before the hair reference, so it wins if both are set.
  if (UniformPanel) {
    Apparel_Menu& menu = *object().get<Apparel_Menu>();
    if (menu.customizer) menu.setOptionUniforms(0);
  } else if (HairScript) {
    HairPriceDisplay();
  } else {
    GenderSelectionPriceDisplay();
  }
}

void CustomizationButtonReferences::CheckifPresetLocked(int PressedBtn) {
  const int owned = Prefs::getInt(PresetNames.at(PressedBtn));
  Log::info("MaleAsian = {}", Prefs::getInt("MaleAsian"));
  Log::info("selectedPreset {}", owned);
  if (owned != 0) return Manager::instance->acceptPreset();
  Manager::instance->offerPreset(Cost.at(PressedBtn));
  showInPurchasePanels(PressedBtn);
}

void CustomizationButtonReferences::GenderSelectionPriceDisplay() {
  for (int button = 0; button < std::ssize(Buttons); ++button) {
    // The preset's name is itself the preference key. Here 1 means bought, the reverse of the item
    // lock keys, where 1 means locked.
    itemOf(button).showLock(Prefs::getInt(PresetNames.at(button)) != 1, Cost.at(button));
  }
}

void CustomizationButtonReferences::HairPriceDisplay() {
  // Without a manager there is no gender or table to read, so the buttons stay as they are.
  if (!Manager::instance) return;
  const int slot = HairScript->Slot;
  const auto& tables = Manager::instance->customizer->HairTables;
  for (int button = 0; button < std::ssize(Buttons); ++button) {
    Option_Picker::DisplayPrice(button, slot, *Buttons[button], Cost.at(button));
    SetSprites(Manager::instance->maleSelected, slot, button);
    // The two characters share these buttons but not their hairstyles.
    if (slot < std::ssize(tables)) itemOf(button).label().text = tables[slot]->Hairstyles.at(button).Name;
  }
}

void CustomizationButtonReferences::SetSprites(bool male, int HairType, int buttonNo) {
  Log::info("Hair type = {}", HairType);
  // Eyebrows, and the beard slot for the female character, match neither branch and leave the
  // picture alone.
  if (HairType == kScalpSlot) {
    itemOf(buttonNo).showIcon((male ? MaleHairSprites : FemaleHairSprites).at(buttonNo));
    Log::info("icons Assigned");
  } else if (HairType == kBeardSlot && male) {
    itemOf(buttonNo).showIcon(MaleBeardSprites.at(buttonNo));
  }
}

void CustomizationButtonReferences::showInPurchasePanels(int button) const {
  // Reads the button's current picture and label, so the page must have filled them in before.
  Manager::instance->AssignIconsAndLabels(itemOf(button).Icon->sprite, itemOf(button).label().text);
}

}  // namespace lumbreck
