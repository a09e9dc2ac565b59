/*
 * Draws button icons by testing points against simple shapes. `Get` asks the resource cache for a
 * sprite under the icon's name; the function it passes along samples every pixel through `Inside`,
 * which picks the shape test for that name. The shapes are built from `Line` and `Arc` and from
 * plain comparisons, all in the 100 × 100 box, so the pixel size can change without touching them.
 */
#include "game/presentation/hud/hud_button_icons.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/resources.h"
#include "engine/ui/paint/shape.h"
#include "game/presentation/hud/train_control_art.h"

namespace lumbreck {
namespace {

using Icons = HudButtonIcons;

constexpr int kIconPixels = 256;
constexpr float kDesignSize = 100;
// In design units. A pixel is 100 / 256 ≈ 0.39 units wide, so the four samples stand about a
// quarter of a pixel off the point on both axes.
constexpr std::array<Vec2, 4> kSampleOffsets{{{-0.1f, -0.1f}, {0.1f, -0.1f}, {-0.1f, 0.1f}, {0.1f, 0.1f}}};

bool between(float low, float value, float high) { return low <= value && value <= high; }

// The radius counts to both sides of a line, so the bars cover x from 24 to 40 and from 60 to 76.
bool inPause(Vec2 p) { return Icons::Line(p, 32, 24, 32, 76, 8) || Icons::Line(p, 68, 24, 68, 76, 8); }

bool inLeftArrow(Vec2 p) {
  const bool shaft = between(38, p.x, 92) && between(35, p.y, 65);
  // The head's half-height grows from 0 at x = 5 to 36.1 at x = 43. The shaft starts at 38, inside
  // the head, so no gap shows between them.
  const bool head = between(5, p.x, 43) && std::abs(p.y - 50) <= 0.95f * (p.x - 5);
  return shaft || head;
}

bool inHorn(Vec2 p) {
  // The half-height flares with the square of x, from 6 at the mouthpiece to 23 at the rim.
  const bool bell = between(18, p.x, 66) && std::abs(p.y - 50) < 17 * square((p.x - 18) / 48) + 6;
  return bell || Icons::Line(p, 16, 35, 16, 65, 3) || Icons::Line(p, 66, 29, 66, 71, 3) ||
         Icons::Arc(p, 58, 50, 23, -42, 42, 2.5f) || Icons::Arc(p, 58, 50, 36, -42, 42, 2.5f);
}

bool inCamera(Vec2 p) {
  constexpr float kStroke = 2.6f;
  constexpr std::array<Vec4, 8> kBody{{{18, 42, 82, 42},
                                       {16, 44, 16, 78},
                                       {84, 44, 84, 78},
                                       {18, 80, 35, 80},
                                       {65, 80, 82, 80},
                                       {35, 80, 40, 89},
                                       {40, 89, 60, 89},
                                       {60, 89, 65, 80}}};
  const bool body = std::any_of(kBody.begin(), kBody.end(), [p](const Vec4& line) {
    return Icons::Line(p, line.x, line.y, line.z, line.w, kStroke);
  });
  const bool lens = std::abs(distance(p, Vec2(50, 61)) - 13) < kStroke;
  return body || lens || Icons::Arc(p, 49, 47, 34, 226, 310, 3.6f) || Icons::Line(p, 70, 21, 66, 10, 3) ||
         Icons::Line(p, 70, 21, 58, 24, 3);
}

}  // namespace

ui::SpritePtr HudButtonIcons::Get(std::string_view name) {
  return Resources::cached<Sprite>("HUD " + std::string(name), [name] {
    return TrainControlArt::fromPixels(kIconPixels, kIconPixels, [name = std::string(name)](Vec2 pixel) {
      const Vec2 point = pixel * (kDesignSize / kIconPixels);
      const auto inside = std::count_if(kSampleOffsets.begin(), kSampleOffsets.end(),
                                        [&](const Vec2& offset) { return Inside(name, point + offset); });
      // The colour is constant and the share of samples inside becomes the alpha, which smooths
      // the edges: 2 of 4 gives 127.
      return TrainControlArt::C(239, 237, 225, std::floor(255.f * static_cast<float>(inside) / kSampleOffsets.size()));
    });
  });
}

bool HudButtonIcons::Inside(std::string_view name, Vec2 p) {
  if (name == "Pause") return inPause(p);
  if (name == "Left") return inLeftArrow(p);
  // Mirrors the point instead of the shape: x = 95 is tested as 5, the arrow's tip.
  if (name == "Right") return inLeftArrow({kDesignSize - p.x, p.y});
  if (name == "Horn") return inHorn(p);
  return inCamera(p);
}

bool HudButtonIcons::Line(Vec2 p, float ax, float ay, float bx, float by, float radius) {
  return ui::distanceToSegment(p, {ax, ay}, {bx, by}) <= radius;
}

bool HudButtonIcons::Arc(Vec2 p, float x, float y, float radius, float start, float end, float width) {
  const Vec2 offset = p - Vec2(x, y);
  if (std::abs(length(offset) - radius) >= width) return false;
  const float angle = toDegrees(std::atan2(offset.y, offset.x));
  // `atan2` gives −180 to 180. For the camera's arc from 226 to 310, −90 becomes 270 and lies
  // inside; the horn's arcs from −42 to 42 take the angle as it is.
  return between(start, start > 180 && angle < 0 ? angle + 360 : angle, end);
}

}  // namespace lumbreck
