/*
 * Holds the fixed table that ties each landmark's name and ground radius to the function that
 * builds it. Nothing is built until an entry's `build` is called.
 */
#include "content/models/landmarks/landmarks.h"

#include "content/models/landmarks/parts.h"

namespace lumbreck {

// The table is static, so the span stays valid after the return. Its entries are in alphabetical
// order of name.
std::span<const Landmark> landmarks() {
  using namespace landmark;
  // clang-format off
  static constexpr Landmark kLandmarks[] = {
      {"broadcastTower", 14, buildBroadcastTower},
      {"camp", 14, buildCamp},
      {"castle", 23, buildCastle},
      {"clockTower", 20, buildClockTower},
      {"fairground", 24, buildFairground},
      {"gasworks", 26, buildGasworks},
      {"glasshouse", 22, buildGlasshouse},
      {"lighthouse", 13, buildLighthouse},
      {"lookout", 10, buildLookout},
      {"observatory", 22, buildObservatory},
      {"oilField", 22, buildOilField},
      {"pyramids", 48, buildPyramids},
      {"rocket", 20, buildRocket},
      {"shipyard", 30, buildShipyard},
      {"snowmen", 13, buildSnowmen},
      {"stadium", 36, buildStadium},
      {"stoneCircle", 16, buildStoneCircle},
      {"windmill", 13, buildWindmill},
  };
  // clang-format on
  return kLandmarks;
}

}  // namespace lumbreck
