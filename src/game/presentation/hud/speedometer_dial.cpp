#include <array>

#include "engine/core/resources.h"
#include "game/presentation/hud/speedometer_skin.h"
#include "game/presentation/hud/train_control_art.h"

namespace lumbreck {
namespace {

using Art = TrainControlArt;

/// Some 2.5 times the size at which a screen 720 pixels high shows it, so it stays sharp on one twice as high.
constexpr int kDialPixels = 400;
constexpr float kRadiusPixels = kDialPixels / 2.f;

/// A part of a ring. Radii are shares of the dial's; its colour runs from the dial's bottom to its top.
struct Band {
  float inner;
  float outer;
  float fromDegrees;
  float toDegrees;
  Color bottom;
  Color top;
};

constexpr Band zone(float fromDegrees, float toDegrees, Color bottom, Color top) {
  return {0.76f, 0.885f, fromDegrees, toDegrees, bottom, top};
}

constexpr Color kTick = Art::C(231, 231, 227);
constexpr Color kGreen = Art::C(76, 183, 56);
constexpr Color kGrey = Art::C(86, 83, 88);
constexpr Color kLowRed = Art::C(163, 44, 48);
constexpr Color kHighRed = Art::C(193, 56, 57);
/// The first that holds a point colours it.
constexpr std::array kBands{Band{0.67f, 0.94f, 83.5f, 85.5f, kTick, kTick},
                            zone(184, 226, kGreen, kGreen),
                            zone(137, 176, kGrey, kGrey),
                            zone(94, 134, kGrey, kGrey),
                            zone(46, 88, kLowRed, kHighRed),
                            zone(2, 43, kLowRed, kHighRed),
                            zone(315, 358, kLowRed, kHighRed)};

/// `p` runs from −1 to 1 across the picture.
Color dialColor(Vec2 p, bool bands) {
  const float radius = length(p);
  const float height = (p.y + 1) / 2;
  if (radius > 0.955f) return Art::C(83, 79, 75).withAlpha(clamp01((1 - radius) * kRadiusPixels));
  if (bands && radius > kBands.front().inner) {
    const float angle = wrap(toDegrees(std::atan2(p.y, p.x)), 360);
    for (const Band& band : kBands) {
      const bool inRing = radius > band.inner && radius < band.outer;
      if (inRing && angle > band.fromDegrees && angle < band.toDegrees) return lerp(band.bottom, band.top, height);
    }
  }
  return radius > 0.91f ? Art::C(44, 39, 37) : lerp(Art::C(48, 43, 41, 248), Art::C(62, 53, 49, 248), height);
}

/// A wedge at nine o'clock that points inward.
Color pointerColor(Vec2 p) {
  constexpr float kBase = -0.96f;
  constexpr float kTip = -0.72f;
  constexpr float kSpread = 0.36f;
  const bool inside = p.x >= kBase && std::abs(p.y) < (kTip - p.x) * kSpread;
  return Art::C(242, 242, 237, inside ? 255 : 0);
}

ui::SpritePtr cached(const char* path, bool marker, bool bands) {
  return Resources::cached<Sprite>(path, [=] { return SpeedometerSkin::Texture(marker, bands); });
}

}  // namespace

ui::SpritePtr SpeedometerSkin::Dial() { return cached("Speedometer Dial", false, true); }
ui::SpritePtr SpeedometerSkin::Pointer() { return cached("Speedometer Pointer", true, true); }
ui::SpritePtr SpeedometerSkin::DistanceDial() { return cached("Distance Dial", false, false); }

ui::SpritePtr SpeedometerSkin::Texture(bool marker, bool bands) {
  return Art::fromPixels(kDialPixels, kDialPixels, [=](Vec2 pixel) {
    const Vec2 p = pixel / kRadiusPixels - 1.f;
    return marker ? pointerColor(p) : dialColor(p, bands);
  });
}

}  // namespace lumbreck
