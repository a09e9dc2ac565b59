// The character scene's shop: one thing at a time is on offer, for coins or for watching an advertisement.
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"
#include "game/customizer/controls/panel.h"
#include "game/customizer/shop/new_manager.h"
#include "game/services/ads_caller_manager.h"

namespace lumbreck {
namespace {

constexpr std::string_view kCoinsKey = "ScoreDB";

/// Switching it off first plays its entrance again.
void showAfresh(SceneObject& button) {
  button.setActive(false);
  button.setActive(true);
}

}  // namespace

// A new offer replaces the last one, whichever kind it was.
void characterCustomizationManager::offerItem(std::string lockKey, int cost) {
  presetIsOnOffer_ = false;
  ApparelName = std::move(lockKey);
  Cost = cost;
  showPurchaseButton(true);
}

void characterCustomizationManager::offerPreset(int cost) {
  offerItem({}, cost);
  // Must follow `offerItem`, which clears the flag. The key stays empty, so the flag alone tells
  // `hasOffer` that something is for sale.
  presetIsOnOffer_ = true;
  // Until the preset is bought or an owned one is chosen, it can be neither edited nor saved.
  setTabsInteractable(false);
  SaveBtn->setActive(false);
}

void characterCustomizationManager::acceptPreset() {
  // Cleared first, because `withdrawOffer` returns at once while a preset is on offer.
  presetIsOnOffer_ = false;
  withdrawOffer();
  showAfresh(*SaveBtn);
  setTabsInteractable(true);
}

void characterCustomizationManager::withdrawOffer() {
  if (presetIsOnOffer_) return;
  Cost = 0;
  ApparelName.clear();
  showPurchaseButton(false);
  if (!firstTime) customizer->takeOffLockedItems(genderWord(maleSelected));
}

void characterCustomizationManager::showPurchaseButton(bool shown) {
  PurchaseBtn->setActive(false);
  PurchaseBtn->setActive(shown);
  // Continue is shown only while nothing is for sale, which keeps the player from setting off for
  // the train with an offer open.
  continuebtn->setActive(!shown);
}

void characterCustomizationManager::showCoins() { Coins_Text->text = std::to_string(Prefs::getInt(kCoinsKey)); }

void characterCustomizationManager::AssignIconsAndLabels(const std::shared_ptr<Sprite>& icon,
                                                         const std::string& Label) {
  for (const Ref<ui::Image>& image : SelectedItemIcon) image->sprite = icon;
  for (const Ref<ui::Text>& text : SelectedItemLabels) text->text = Label;
}

void characterCustomizationManager::unlockcharacter_coins() {
  if (!hasOffer()) return;
  // A balance equal to the price is enough. With 500 coins, a price of 200 leaves 300, while a
  // price of 600 opens the panel and changes nothing.
  if (Prefs::getInt(kCoinsKey) < Cost) return NotEnoughCoins->setActive(true);
  Prefs::addInt(kCoinsKey, -Cost);
  showCoins();
  purchaseitem();
}

// Nothing is granted here. `onWake` subscribed `purchaseitem` to the reward event, and the grant
// is made when that is raised.
void characterCustomizationManager::unlockcharacter_Rward() { withAds(&AdsCallerManager::ShowRewardedAd, 0); }

void characterCustomizationManager::purchaseitem() {
  // The offer may have ended before the reward arrives; then there is nothing to grant.
  if (!hasOffer()) return;
  Log::info("LoadedCharValue = {}", LoadedCharValue);
  BuyConfirmation->setActive(false);
  PurchaseSuccesssfullPanel->setActive(true);
  if (presetIsOnOffer_) {
    ownPreset(LoadedCharValue);
    if (LoadedCharValue == 1) Log::info("PF set = {}", Prefs::getInt(kPresetNames[1]));
    // Ends the offer before the save below, since `SaveCharacter` stores nothing while a preset is
    // on offer.
    acceptPreset();
  } else {
    // A lock key of 0 means unlocked. It must be written before `SaveCharacter`, which clears
    // `ApparelName` and takes off whatever is still locked.
    Prefs::setInt(ApparelName, 0);
  }
  SaveCharacter();
  ccUIUtil->loadCharacter();
}

bool characterCustomizationManager::DeductCoins() {
  if (Prefs::getInt(kShopCoinsKey) < Cost) return false;
  Prefs::addInt(kShopCoinsKey, -Cost);
  // Only the button goes. `Cost` and `ApparelName` stay, so `purchaseitem` can still grant the
  // item after the payment.
  showPurchaseButton(false);
  return true;
}

void characterCustomizationManager::ownPreset(int index) {
  const bool isListed = index >= 0 && index < std::ssize(kPresetNames);
  // An index outside the list, such as -1 or 6, marks the last preset.
  Prefs::setInt(isListed ? kPresetNames[index] : kPresetNames.back(), 1);
}

}  // namespace lumbreck
