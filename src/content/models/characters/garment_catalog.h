// What the shop stocks: each garment's pattern, price and colours, by slot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/models/characters/tailor.h"
#include "game/theme/icons.h"

namespace lumbreck {

/// A colour for each `Dye`.
struct Colourway {
  const char* label;
  std::uint32_t main, trim, second, accent;
  std::optional<theme::Icon> print;
};

struct GarmentDesign {
  /// In saved looks and lock keys.
  const char* name;
  const char* displayName;
  Garment (*cut)(Build);
  int cost;
  std::vector<Colourway> colourways;
  bool isUniform = false;
  std::optional<Build> onlyFor;
};

/// The first garment of each is free in its first colours.
struct GarmentRack {
  const char* label;
  const char* maskProperty;
  std::vector<GarmentDesign> designs;
  /// Shoes keep bones of their own, and tell the feet how to stand.
  bool isFootwear = false;
  /// The racks, by their places in `garmentRacks`, whose garments lie over these wherever their masks hide the skin.
  std::vector<int> coveredBy;
};

std::vector<GarmentRack> garmentRacks();

}  // namespace lumbreck
