// Where the natural land is cut away or banked up: for tracks, stations, roads, yards, rivers and tunnels.
#pragma once

#include <vector>

#include "content/scenery/site/grid.h"
#include "content/scenery/site/layout.h"

namespace lumbreck {

/// The ground covers a tunnel at least this high above its rails, from this far inside each portal.
inline constexpr float kTunnelCover = 10;
inline constexpr float kPortalDepth = 7;
/// The level ground on either side of a track's centre line.
inline constexpr float kFormationHalfWidth = 6;
/// The level ground at a station, outward from the centre line.
inline constexpr float kStationGroundsWidth = 62;

/// Level strips along some paths, from whose edges the ground slopes back to what it was.
struct Earthwork {
  /// A `Cut` only lowers the ground. A `Cover` only raises it, and stops dead at the ends of its paths.
  enum class Kind { CutAndBank, Cut, Cover };

  /// At the height of the finished ground. Where several are near, the nearest counts.
  std::vector<std::vector<Vec3>> paths;
  float halfWidth = 0;
  /// Rise over run at the foot of the slope.
  float slope = 0.5f;
  Kind kind = Kind::CutAndBank;

  void applyTo(Grid<float>& heights) const;
};

/// In the order in which they apply.
std::vector<Earthwork> earthworksFor(const Layout& layout);

}  // namespace lumbreck
