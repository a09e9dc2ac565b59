// Where the local advertising kits get their ads: the game's own cards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lumbreck {

class Texture;
struct Sprite;

/// The content registers these among the resources, under `kFolder`.
struct HouseCard {
  static constexpr std::string_view kFolder = "HouseAds";

  std::string headline;
  std::string tip;
  /// A square illustration.
  std::shared_ptr<Sprite> picture;
  /// The whole card as one picture, for the boards in the world.
  std::function<std::shared_ptr<Texture>()> poster;
};

/// One kit's supply. Tests make it slow or failing through its fields.
class HouseSupply {
 public:
  float loadSeconds = 0.4f;
  bool starts = true;
  bool shows = true;
  /// Asked at every load.
  std::function<bool(const std::string& unitId)> fills = [](const std::string&) { return true; };

  /// Whether the player's consent stands.
  static bool isAllowed();
  /// The next card in turn; null without consent or cards.
  static std::shared_ptr<HouseCard> nextCard();

  /// Calls back later with a card, or with null when there is none for that unit or the device is offline.
  void fetch(const std::string& unitId, std::function<void(std::shared_ptr<HouseCard>)> done) const;
};

}  // namespace lumbreck
