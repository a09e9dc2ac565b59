/*
 * Records in preferences which garments and hairstyles are still locked. A key joins the gender
 * word, the item and the colour label or hair slot, and the same two key functions serve the code
 * that writes locks and any that looks them up. The first write works in two passes: it locks what
 * the tables and the hair options name, then sets the starter items back to 0, so the second pass
 * depends on running last.
 */
#include "game/customizer/records/item_locks.h"

#include <fmt/core.h>

#include "engine/storage/prefs.h"
#include "game/customizer/records/wardrobe_tables.h"

namespace lumbreck {
namespace {

constexpr std::string_view kNeverLocked = "None";
// Covers options 0 to 9. The number is fixed here and is not taken from the hair tables.
constexpr int kLockedHairOptions = 10;

// Whole keys, spelled exactly as the key functions build them: "Male02Locked" is male hair option
// 0 in slot 2, the beard. When a garment or colour label is renamed, its entry here has to follow,
// or the item stays locked at the start.
constexpr std::string_view kFreeItems[] = {"MaleTShirt_01GrayLocked",
                                           "MaleTShirt_01BlackLocked",
                                           "MaleUnderwear_01Locked",
                                           "MaleJeans_Blue_01RegularLocked",
                                           "MaleSocks_01WhiteLocked",
                                           "MaleSocks_01BlackLocked",
                                           "MaleSneaker_01RedLocked",
                                           "MaleSneaker_01WhiteLocked",
                                           "Male00Locked",
                                           "Male10Locked",
                                           "Male02Locked",
                                           "Male12Locked",
                                           "FeMaleSleeveless_01GrayLocked",
                                           "FeMaleSleeveless_01BlackLocked",
                                           "FeMaleTShirt_01GrayLocked",
                                           "FeMaleTShirt_01BlackLocked",
                                           "FeMaleJogging_Pants_01WhiteLocked",
                                           "FeMaleJogging_Pants_01BlackLocked",
                                           "FeMaleSocks_01WhiteLocked",
                                           "FeMaleSocks_01BlackLocked",
                                           "FeMaleSneaker_01RedLocked",
                                           "FeMaleSneaker_01WhiteLocked",
                                           "FeMale00Locked"};

void lockGarment(std::string_view gender, const Apparel& item) {
  // A garment without variants gets a single key with no label in it, since variant 0 does not
  // exist: "Male", "Underwear_01" and "Locked" make "MaleUnderwear_01Locked". With variants, the
  // label is compared with "None" instead of the name.
  if (item.Materials.empty() && item.Name != kNeverLocked) Prefs::setInt(apparelLockKey(gender, item, 0), 1);
  for (int variant = 0; variant < std::ssize(item.Materials); ++variant) {
    if (item.Materials[variant].Label != kNeverLocked) Prefs::setInt(apparelLockKey(gender, item, variant), 1);
  }
}

void lockGarments(std::string_view gender, const ApparelTableList& tables) {
  for (const auto& table : tables) {
    for (const Apparel& item : table->Items) lockGarment(gender, item);
  }
}

}  // namespace

std::string apparelLockKey(std::string_view gender, const Apparel& item, int variant) {
  const CC_Apparel_Material_Collection* colours = item.variant(variant);
  return fmt::format("{}{}{}Locked", gender, item.Name, colours ? colours->Label : "");
}

std::string hairLockKey(std::string_view gender, int option, int slot) {
  // Option and slot digits run together, so option 1 in slot 0 gives "Male10Locked". Slots are
  // single digits, which keeps two different pairs from sharing a key.
  return fmt::format("{}{}{}Locked", gender, option, slot);
}

bool isItemLocked(std::string_view key) { return Prefs::getInt(key) == 1; }

// Overwrites whatever the keys held, so a later call would lock bought items again.
void writeFirstItemLocks(const ApparelTableList& male, const ApparelTableList& female) {
  lockGarments(kMaleWord, male);
  lockGarments(kFemaleWord, female);
  for (int option = 0; option < kLockedHairOptions; ++option) {
    Prefs::setInt(hairLockKey(kMaleWord, option, kScalpSlot), 1);
    Prefs::setInt(hairLockKey(kMaleWord, option, kBeardSlot), 1);
    Prefs::setInt(hairLockKey(kFemaleWord, option, kScalpSlot), 1);
  }
  // Has to follow the loops above, which put 1 on these same keys.
  for (const std::string_view key : kFreeItems) Prefs::setInt(key, 0);
}

}  // namespace lumbreck
