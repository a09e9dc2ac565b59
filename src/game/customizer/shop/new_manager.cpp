/*
 * Sells characters for coins and keeps both the balance and the unlock flags in preferences.
 * Starting loads them into memory, and a purchase changes memory first, then the stored values,
 * then the display. Starting has to come first, because it creates the flags that purchases and
 * the display index by panel.
 */
#include "game/customizer/shop/new_manager.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace lumbreck {
namespace {

constexpr int kFirstCoins = 10000;
constexpr float kDisplayDelaySeconds = 0.2f;

std::string unlockKey(std::size_t character) { return "CharacterUnlocked_" + std::to_string(character); }

}  // namespace

void NewManager::onStart() {
  // The 10000 stands in while no balance is stored, and a purchase is what first writes one.
  coins = Prefs::getInt(kShopCoinsKey, kFirstCoins);
  for (std::size_t character = 0; character < characterPanels.size(); ++character) {
    characterUnlocks.push_back(Prefs::getInt(unlockKey(character)) == 1);
  }
  show();
}

void NewManager::PurchaseCharacter(int characterIndex) {
  // A balance equal to the cost is enough. With enough coins, a bad index throws from at() here,
  // before any are taken.
  if (coins < characterCost || characterUnlocks.at(characterIndex)) {
    return Log::info("Not enough coins or character already unlocked!");
  }
  coins -= characterCost;
  characterUnlocks[characterIndex] = true;
  Prefs::setInt(kShopCoinsKey, coins);
  Prefs::setInt(unlockKey(characterIndex), 1);
  show();
  Log::info("Character {} purchased successfully!", characterIndex);
}

void NewManager::SaveCharacterStates() const {
  for (std::size_t character = 0; character < characterUnlocks.size(); ++character) {
    Prefs::setInt(unlockKey(character), characterUnlocks[character] ? 1 : 0);
  }
  Log::info("Character unlock states saved!");
}

void NewManager::show() const {
  coinsText->text = "Coins: " + std::to_string(coins);
  for (std::size_t character = 0; character < characterPanels.size(); ++character) {
    characterPanels[character]->setActive(characterUnlocks[character]);
  }
}

// The text is filled once per enabling, after the delay, and does not follow later changes of the
// balance.
void GetCoins::onEnable() { invokeAfter(kDisplayDelaySeconds, &GetCoins::DisplayCoins); }

void GetCoins::DisplayCoins() { object().get<ui::Text>()->text = std::to_string(Prefs::getInt(kShopCoinsKey)); }

}  // namespace lumbreck
