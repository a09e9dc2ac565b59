/*
 * Paints the rounded panels of the driving controls from formulas instead of image files. Each
 * named panel passes its size and gradients through cached to Draw, which turns the distance from
 * the panel's outline into border, face and transparency for a pixel. fromPixels wraps that colour
 * function in a texture whose painting is put off, so the function has to outlive the call that
 * made it.
 */
#include "game/presentation/hud/train_control_art.h"

#include "engine/core/jobs.h"
#include "engine/core/resources.h"
#include "engine/ui/paint/shape.h"

namespace lumbreck {
namespace {

constexpr Color C(float r, float g, float b, float a = 255) { return TrainControlArt::C(r, g, b, a); }

constexpr int kPixelsPerUnit = 4;
constexpr int kBrakeWidth = 54;
constexpr int kBrakeHeight = 50;

struct Gradient {
  Color top;
  Color bottom;
};

// Sizes, radius and border are in units of four pixels. The 60 by 164 card becomes 240 by 656
// pixels, the same numbers as ThrottleSkin's CardW and CardH, so a change of proportions concerns
// both places.
struct Panel {
  const char* name;
  int w;
  int h;
  float radius;
  float border;
  Gradient edge;
  Gradient face;
};

constexpr Gradient kCardEdge{C(100, 98, 86), C(100, 98, 86)};
constexpr Gradient kCardFace{C(20, 19, 15, 175), C(35, 27, 24, 175)};
constexpr Gradient kTrackEdge{C(112, 109, 96), C(112, 109, 96)};
constexpr Gradient kTrackFace{C(43, 43, 39), C(38, 36, 32)};
constexpr Gradient kFillEdge{C(151, 45, 24), C(151, 45, 24)};
constexpr Gradient kFillFace{C(237, 82, 30), C(193, 35, 23)};
constexpr Gradient kKnobEdge{C(190, 190, 184), C(70, 69, 65)};
constexpr Gradient kKnobFace{C(197, 197, 193), C(127, 127, 124)};
constexpr Gradient kBrakeEdge{C(145, 144, 127), C(68, 68, 59)};
constexpr Gradient kBrakeFace{C(219, 72, 73), C(147, 36, 46)};
constexpr Gradient kBrakeRim{C(244, 139, 133), C(79, 25, 31)};
constexpr Gradient kButtonEdge{C(144, 141, 121), C(110, 107, 92)};
constexpr Gradient kButtonFace{C(38, 36, 28, 225), C(20, 19, 14, 235)};

// The name alone is the cache key, so it must be unique: a second panel with a used name would get
// the first one's sprite, whatever its own sizes and colours.
ui::SpritePtr cached(const Panel& panel) {
  return Resources::cached<Sprite>(std::string("TrainControlArt/") + panel.name, [&] {
    return TrainControlArt::Draw(panel.w, panel.h, panel.radius, panel.edge.top, panel.edge.bottom, panel.border,
                                 panel.face.top, panel.face.bottom);
  });
}

/// `depth` is how far inside the border the point lies.
Color withBrakeRim(Color color, float depth, bool isUpperHalf) {
  constexpr float kRimWidth = 1.3f;
  constexpr float kRimStrength = 0.65f;
  // The rim is strongest where the border ends, at 0.65, falls to half of that at a depth of 0.65
  // units and is gone from 1.3 units inward.
  return lerp(color, isUpperHalf ? kBrakeRim.top : kBrakeRim.bottom, kRimStrength * clamp01(1 - depth / kRimWidth));
}

}  // namespace

ui::SpritePtr TrainControlArt::Card() { return cached({"Card", 60, 164, 9, 1.2f, kCardEdge, kCardFace}); }
ui::SpritePtr TrainControlArt::SpeedCard() { return cached({"SpeedCard", 54, 98, 9, 1.2f, kCardEdge, kCardFace}); }
ui::SpritePtr TrainControlArt::Track() { return cached({"Track", 14, 128, 7, 1, kTrackEdge, kTrackFace}); }
ui::SpritePtr TrainControlArt::Fill() { return cached({"Fill", 10, 122, 4, 0.5f, kFillEdge, kFillFace}); }
ui::SpritePtr TrainControlArt::Knob() { return cached({"Knob", 37, 20, 4, 1, kKnobEdge, kKnobFace}); }

ui::SpritePtr TrainControlArt::Brake() {
  return cached({"Brake", kBrakeWidth, kBrakeHeight, 9, 2, kBrakeEdge, kBrakeFace});
}

ui::SpritePtr TrainControlArt::ActionButton() {
  return cached({"ActionButton", 56, 56, 10, 1, kButtonEdge, kButtonFace});
}

ui::SpritePtr TrainControlArt::DirectionButton() {
  return cached({"DirectionButton", 80, 44, 10, 1, kButtonEdge, kButtonFace});
}

ui::SpritePtr TrainControlArt::Draw(int w, int h, float radius, Color edgeTop, Color edgeBottom, float border,
                                    Color top, Color bottom) {
  const Rect panel{{}, Vec2(w, h)};
  // Brake() passes the same two constants, so both stay in step when the size changes. A panel of
  // equal size for another control would get the rim as well.
  const bool isBrake = w == kBrakeWidth && h == kBrakeHeight;
  // The values are captured by copy because the pixels are painted after Draw has returned.
  return fromPixels(w * kPixelsPerUnit, h * kPixelsPerUnit, [=](Vec2 pixel) {
    const Vec2 point = pixel / Vec2(kPixelsPerUnit);
    const float height = point.y / panel.max.y;
    // The distance is negative inside the panel. At 3 units inside a border 1 wide, outside is -3
    // and depth is 2.
    const float outside = ui::distanceToRoundedBox(point, panel, radius);
    const float depth = -outside - border;
    // Height runs from 0 at the bottom to 1 at the top. The blend from edge to face takes one
    // pixel: its weight is 0 at a depth of -0.125 units and 1 at 0.125.
    Color color = lerp(lerp(edgeBottom, edgeTop, height), lerp(bottom, top, height), kPixelsPerUnit * depth + 0.5f);
    if (isBrake && depth > 0) color = withBrakeRim(color, depth, height > 0.5f);
    // Smooths the outline over one pixel: full alpha from 0.125 units inside, half on the outline,
    // none from 0.125 units outside.
    return color.withAlpha(color.a * clamp01(0.5f - kPixelsPerUnit * outside));
  });
}

ui::Node TrainControlArt::Label(ui::Node parent, const std::string& text, Vec2 size, Vec2 position, int fontSize) {
  return parent.text(text + " Label", text, static_cast<float>(fontSize), C(224, 224, 220))
      .at(position, size)
      .bold()
      .shadow({0, -3});
}

ui::SpritePtr TrainControlArt::fromPixels(int width, int height, const std::function<Color(Vec2)>& colorAt) {
  const auto paint = [=] {
    Bitmap pixels(width, height);
    // Each job writes a row of its own, so the bitmap needs no lock. colorAt may run on several
    // threads at once and must not change shared state.
    Jobs::parallelFor(height, [&](int y) {
      for (int x = 0; x < width; ++x) pixels.at(x, y) = pack(colorAt(Vec2(x, y) + 0.5f));
    });
    return pixels;
  };
  return ui::spriteOf(Texture::paintedLater(width, height, paint, {.mipmaps = true}));
}

}  // namespace lumbreck
