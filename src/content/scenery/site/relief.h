// The land as nature left it, before cuttings and banks: it follows the line loosely and rises toward the horizon.
#pragma once

#include <optional>

#include "content/scenery/palette.h"
#include "content/scenery/site/grid.h"
#include "content/scenery/site/layout.h"

namespace lumbreck {

/// How far the open sea begins from the spine where nothing else needs the room.
inline constexpr float kShoreOffset = 52;

class Relief {
 public:
  struct Sea {
    /// The side of the spine that it lies on: −1 or 1.
    float side = 1;
    float level = 0;
  };

  explicit Relief(const Layout& layout);

  /// All the land there is; its edge lies behind the hills and the haze.
  const Rect& area() const { return area_; }
  const std::optional<Sea>& sea() const { return sea_; }
  float heightAt(Vec2 point) const;
  /// The height of the nearest tracks, smoothed.
  float lineHeightAt(Vec2 point) const { return trends_.sample(point).x; }
  /// To the nearest track; true to some tens of metres.
  float remoteness(Vec2 point) const { return trends_.sample(point).y; }
  /// How far out to sea a point lies; negative on land.
  float seaward(Vec2 point) const { return trends_.sample(point).w; }

 private:
  float rolling(Vec2 point) const;
  float mountains(Vec2 point) const;
  float tunnelHills(Vec2 point) const;

  const Palette& palette_;
  std::uint32_t seed_;
  Rect area_;
  std::optional<Sea> sea_;
  /// What changes slowly: the line's height, remoteness, how freely the land may roll, and distance seaward.
  Grid<Vec4> trends_;
  std::vector<Vec2> hilltops_;
};

}  // namespace lumbreck
