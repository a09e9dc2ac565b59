// The customizer's side of the shop.
#include "engine/core/log.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"
#include "game/customizer/shop/shop_buttons.h"

namespace lumbreck {

// An unknown name gives null, but a slot beyond the tables makes at() throw. The pointer leads
// into the table's own list and holds only as long as that does.
const Apparel* CharacterCustomization::findApparel(std::string_view name, int slot) const {
  const std::vector<Apparel>& items = ApparelTables.at(slot)->Items;
  const int index = indexByName(items, name);
  Log::info("index {}", index);
  return index < 0 ? nullptr : &items[index];
}

void CharacterCustomization::CheckCost(std::string_view name, int slot, int materialSelection, SceneObject& Button,
                                       std::string_view Gender) const {
  const Apparel* item = findApparel(name, slot);
  if (!item) return;
  const CC_Apparel_Material_Collection* variant = item->variant(materialSelection);
  ClothingItem& look = *Button.get<ClothingItem>();
  // The variant's price goes before the item's, which counts only when the selection names no
  // variant. The icon below follows the same rule.
  look.showLock(isItemLocked(apparelLockKey(Gender, *item, materialSelection)), variant ? variant->Cost : item->Cost);
  if (variant && variant->Icon) Log::info("Assigning Icon");
  look.showIcon(variant ? variant->Icon : item->Icon);
}

// A garment that is not locked is saved at once. A locked one is offered and not saved here, so it
// stays a trial that takeOffLockedItems() can undo.
void CharacterCustomization::checkifLocked(std::string_view name, int slot, int materialSelection,
                                           std::string_view Gender) const {
  Log::info("Name {}", name);
  Log::info("slot {}", slot);
  Log::info("materialSelection {}", materialSelection);
  const Apparel* item = findApparel(name, slot);
  const Ref<characterCustomizationManager> manager = characterCustomizationManager::instance;
  if (!item || !manager) return;
  const std::string key = apparelLockKey(Gender, *item, materialSelection);
  if (!isItemLocked(key)) {
    Log::info("PurchaseBtn not showing");
    return manager->SaveCharacter();
  }
  Log::info("PurchaseBtn Showing");
  const CC_Apparel_Material_Collection* variant = item->variant(materialSelection);
  manager->offerItem(key, variant ? variant->Cost : item->Cost);
  manager->AssignIconsAndLabels(variant ? variant->Icon : item->Icon, item->caption(materialSelection));
}

void CharacterCustomization::takeOffLockedItems(std::string_view gender) {
  const CC_CharacterData& worn = StoredCharacterData;
  // Before the first load or save this record may have fewer entries than there are tables;
  // padding it makes the indexing below valid.
  lastKept_.pad(HairTables.size(), ApparelTables.size());
  for (int slot = 0; slot < std::ssize(HairTables); ++slot) {
    const int option = indexByName(HairTables[slot]->Hairstyles, hairIn(slot));
    if (!isItemLocked(hairLockKey(gender, option, slot))) continue;
    const int kept = indexByName(HairTables[slot]->Hairstyles, lastKept_.HairNames[slot]);
    // A style not found among the hairstyles has index -1, which max() turns into 0, the first
    // style.
    setHair(std::max(kept, 0), slot);
  }
  for (int slot = 0; slot < std::ssize(ApparelTables); ++slot) {
    const std::vector<Apparel>& items = ApparelTables[slot]->Items;
    const int index = indexByName(items, apparelIn(slot));
    // The lock belongs to garment and material together, so one garment can be locked in one
    // colour and free in another.
    if (index < 0 || !isItemLocked(apparelLockKey(gender, items[index], worn.ApparelMaterials[slot]))) continue;
    const int kept = indexByName(items, lastKept_.ApparelNames[slot]);
    // A kept material means something only for the kept garment. If that is not found, -1 becomes
    // item 0 and the material falls back to 0 as well.
    setApparel(std::max(kept, 0), slot, kept < 0 ? 0 : lastKept_.ApparelMaterials[slot]);
  }
}

}  // namespace lumbreck
