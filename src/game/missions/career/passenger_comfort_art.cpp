// The comfort display's drawn sprites.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/missions/career/passenger_comfort_ui.h"

namespace lumbreck {
namespace {

using ui::Paint;
using ui::Painter;

constexpr float kPixelsPerUnit = 2;

/// Six lamps from red to green, parted by thin lines.
Color barColorAt(Vec2 point, const Rect& bar) {
  constexpr std::array kSegments{rgb(0xF55349), rgb(0xF79B42), rgb(0xF9D245),
                                 rgb(0xDDE941), rgb(0x94ED41), rgb(0x3DEA5E)};
  constexpr float kDividerShare = 0.045f;
  constexpr float kGlossHeight = 2;
  // Measures the place in lamps, from 0 to 6, taking the bar to start at x = 0. Halfway along is
  // 3, the left edge of the fourth lamp.
  const float along = clamp01(point.x / bar.max.x) * kSegments.size();
  // At the very right end `along` is 6, one past the last index, so it is held to 5.
  const std::size_t segment = std::min(static_cast<std::size_t>(along), kSegments.size() - 1);
  // The line takes up the start of a lamp: 3.02 falls on it, 3.1 does not. The first lamp has no
  // neighbour to be parted from.
  if (segment > 0 && along - segment < kDividerShare) return rgb(0x69673A);
  const Color shaded = kSegments[segment].shaded(lerp(0.8f, 1.f, point.y / bar.max.y));
  return point.y > bar.max.y - kGlossHeight ? lerp(shaded, kWhite, 0.28f) : shaded;
}

ui::SpritePtr drawBar() {
  Painter painter({268, 12}, kPixelsPerUnit);
  return painter.fill(painter.frame(3), Paint(&barColorAt)).sprite();
}

ui::SpritePtr drawPlate(Vec2 size, float radius, const Paint& body) {
  constexpr float kEdgeWidth = 1.6f;
  Painter painter(size, kPixelsPerUnit);
  const ui::Shape plate = painter.frame(radius);
  // Painted from the outside in, since each layer covers the middle of the one before: a 1.6 wide
  // edge, a rim of the same width, then the body.
  painter.fill(plate, rgb(0x3D4041)).fill(plate.grown(-kEdgeWidth), Paint::vertical(rgb(0xB4B9BA), rgb(0x5F6466)));
  return painter.fill(plate.grown(-2 * kEdgeWidth), body).sprite();
}

}  // namespace

ui::SpritePtr PassengerComfortUI::GetPillSprite() {
  return Resources::cached<Sprite>("PassengerComfort/Pill", [] {
    constexpr float kRadius = 10;
    Painter painter({32, 32});
    // The corner radius doubles as the sprite's border, which keeps the round corners out of the
    // part that stretches.
    return painter.fill(ui::Shape::box(Vec2(0.5f), painter.size() - 0.5f, kRadius), kWhite).sprite(kRadius);
  });
}

ui::SpritePtr PassengerComfortUI::GetHudSprite(std::string_view style) {
  return Resources::cached<Sprite>("PassengerComfort/" + std::string(style), [style] {
    if (style == "Fill") return drawBar();
    if (style == "Frame") return drawPlate({280, 24}, 9, rgb(0x282F32));
    // Any style not named above gets the title's size.
    const Vec2 size = style == "Timer" ? Vec2(92, 40) : Vec2(158, 30);
    return drawPlate(size, 7, Paint::vertical(rgb(0x656E71), rgb(0x3E4446)));
  });
}

}  // namespace lumbreck
