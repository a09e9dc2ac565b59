// A self-contained shop of characters at one price, with a coin balance of its own.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lumbreck {

/// Not the game's balance, which is "ScoreDB".
inline constexpr std::string_view kShopCoinsKey = "Coins";

class NewManager final : public Component {
 public:
  Ref<ui::Text> coinsText;
  /// Each shows once its character has been bought.
  std::vector<Ref<SceneObject>> characterPanels;
  int characterCost = 1000;
  int coins = 0;
  std::vector<bool> characterUnlocks;

  void onStart() override;
  void PurchaseCharacter(int characterIndex);
  void OnPurchaseButtonClicked(int characterIndex) { PurchaseCharacter(characterIndex); }
  void SaveCharacterStates() const;

 private:
  void show() const;
};

/// Shows that shop's balance in the text on its object.
class GetCoins final : public Component {
 public:
  void onEnable() override;
  void DisplayCoins();
};

}  // namespace lumbreck
