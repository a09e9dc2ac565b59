/*
 * Paints the game's key picture, a train on a viaduct at sunset, and the round emblem. All shapes
 * are laid out in a space of 1600 by 900 units with y upwards, so the pixel density can change
 * without moving anything. The layers go from far to near: the lake comes after all that it
 * mirrors, and the near banks come last so that they are not mirrored. keyArt picks the density
 * from the screen and reuses the stored picture while its size still fits.
 */
#include "content/art/key_art.h"

#include <algorithm>

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/platform/screen.h"
#include "engine/ui/paint/painter.h"
#include "game/theme/icons.h"
#include "game/theme/palette.h"

namespace lumbreck {
namespace {

using ui::Painter;
using ui::Shape;

constexpr Vec2 kSize{1600, 900};
// Heights that several layers share: the lake lies below the shore line, and the train's wheels
// stand on the deck line.
constexpr float kShoreY = 176;
constexpr float kDeckY = 340;
constexpr Vec2 kSun{560, 468};
constexpr Color kSunlight = rgb(0xFFE9B0);
constexpr Color kStone = rgb(0x35294A);
constexpr Color kNight = rgb(0x120F24);

Color skyAt(float y) {
  constexpr Color kBands[] = {rgb(0xFFD68C), rgb(0xF9A263), rgb(0xD06A6E), rgb(0x6B4584), rgb(0x232A5C)};
  constexpr int kLastBand = std::size(kBands) - 1;
  const float place = fractionBetween(kDeckY, kSize.y, y) * kLastBand;
  // The cap keeps band + 1 inside the table. At y = 690 place is 2.5, halfway from the third
  // colour to the fourth; at the top edge place is 4, so band stays 3 and the blend reaches the
  // last colour.
  const int band = std::min(static_cast<int>(place), kLastBand - 1);
  return lerp(kBands[band], kBands[band + 1], place - static_cast<float>(band));
}

void paintSky(Painter& painter, Random& random) {
  const ui::Paint sky([](Vec2 point, const Rect&) {
    // A little grain keeps so wide a gradient from banding.
    const float grain = hashUnit(static_cast<int>(point.x), static_cast<int>(point.y)) * 6;
    // The sun's glow is 0.7 at its centre, 0.175 at 190 units and gone at 380.
    return lerp(skyAt(point.y + grain), kSunlight, 0.7f * square(clamp01(1 - distance(point, kSun) / 380)));
  });
  painter.fill(Shape::box({0, kDeckY - 40}, kSize), sky).fill(Shape::circle(kSun, 74), rgb(0xFFF6DA));
  for (int star = 0; star < 90; ++star) {
    const Vec2 place{random.range(0, kSize.x), random.range(700, kSize.y)};
    // Fades the stars out towards the bright sky: at y = 700 the first factor is about 0.09, at
    // the top edge 1.
    const float brightness = fractionBetween(680, kSize.y, place.y) * random.range(0.3f, 0.9f);
    painter.fill(Shape::circle(place, random.range(0.7f, 1.5f)), kWhite.withAlpha(brightness));
  }
}

void paintClouds(Painter& painter) {
  constexpr Vec3 kMiddleAndHalfWidth[] = {{190, 610, 150}, {420, 532, 120}, {1230, 590, 190}, {1480, 668, 110}};
  for (const Vec3& cloud : kMiddleAndHalfWidth) {
    // The ends are in half widths and the lift in units. The first cloud's main streak runs from x
    // = 40 to 295.
    const auto streak = [cloud](float left, float right, float lift) {
      return Shape::line({cloud.x + left * cloud.z, cloud.y + lift}, {cloud.x + right * cloud.z, cloud.y + lift}, 13);
    };
    // Joined before the fill, because the paint is translucent and separate fills would show
    // darker or lighter overlaps.
    const Shape shape = streak(-1, 0.7f, 0) | streak(-0.5f, 0.25f, 11) | streak(-0.1f, 1.1f, -10);
    painter.fill(shape, ui::Paint::vertical(rgb(0xF7A68F, 0.35f), rgb(0xFFE0A8, 0.7f)));
  }
}

/// Everything from `bottom` up to a skyline.
Shape landUnder(const std::function<float(float x)>& skyline, float bottom) {
  std::vector<float> heights;
  // One sample in the middle of each unit column, and one more: indices 0 to 1600, so a point
  // clamped to the right edge still finds its height.
  for (float x = 0.5f; x < kSize.x + 1; ++x) heights.push_back(skyline(x));
  const Rect bounds{{0, bottom}, {kSize.x, std::ranges::max(heights)}};
  return {bounds, [heights = std::move(heights)](Vec2 point) {
            // Negative below the skyline, as for a distance. On a slope the vertical gap is longer
            // than the shortest way to the line; 0.8 is the exact correction for a slope of 0.75.
            return 0.8f * (point.y - heights[static_cast<std::size_t>(std::clamp(point.x, 0.f, kSize.x))]);
          }};
}

void paintMountains(Painter& painter) {
  struct Range {
    float base;
    float height;
    float peakSpacing;
    Color top;
    Color foot;
  };
  // From the farthest to the nearest, since each range is painted over the one before.
  constexpr Range kRanges[] = {{372, 210, 430, rgb(0xB86A86), rgb(0xF6AE7E)},
                               {316, 170, 330, rgb(0x84507F), rgb(0xDD8C7C)},
                               {236, 130, 380, rgb(0x553C6E), rgb(0xB8707A)}};
  for (std::uint32_t index = 0; index < std::size(kRanges); ++index) {
    const Range& range = kRanges[index];
    const auto skyline = [&range, index](float x) {
      // Lowers the ridges to 0.3 of their height within 60 units of the sun and gives them back in
      // full from 620 on, which keeps the sun in a gap.
      const float valley = 0.3f + 0.7f * smoothStep(60, 620, std::abs(x - kSun.x));
      return range.base + range.height * valley * ridgedNoise({x / range.peakSpacing, 0.37f}, 4, index + 3);
    };
    // A range goes down only to the base of the next, or to the shore for the last. The 2 units of
    // overlap close the seam.
    const float bottom = index + 1 < std::size(kRanges) ? kRanges[index + 1].base : kShoreY;
    painter.fill(landUnder(skyline, bottom - 2), ui::Paint::vertical(range.top, range.foot));
  }
}

void paintPine(Painter& painter, Vec2 foot, float height, Color color) {
  constexpr int kTiers = 5;
  painter.fill(Shape::line(foot, foot + Vec2(0, height / 2), height / 30), color);
  for (int tier = 0; tier < kTiers; ++tier) {
    const float up = static_cast<float>(tier) / kTiers;
    // The first tier spans 0.1 to 0.44 of the height and the last 0.74 to 1, so the tree ends
    // exactly at its height. Each tier starts below the tip of the one under it.
    const Vec2 base = foot + Vec2(0, height * (0.1f + 0.8f * up));
    const Vec2 half{height * 0.21f * (1 - 0.85f * up), 0};
    painter.fill(Shape::polygon({base - half, base + half, base + Vec2(0, height * (0.34f - 0.1f * up))}), color);
  }
}

void paintViaduct(Painter& painter) {
  constexpr float kSpan = 128;
  constexpr float kArchRadius = 51;
  constexpr float kSpringY = kDeckY - 26 - kArchRadius;
  const Shape arches({{0, kShoreY - 2}, {kSize.x, kDeckY}}, [](Vec2 point) {
    // Measures from the middle of the nearest bay, at x = 32, 160 and so on. Below the springing
    // at 263 the height counts as 0, so the round arch continues as a straight opening.
    const Vec2 inBay{wrap(point.x + 32, kSpan) - kSpan / 2, std::max(point.y - kSpringY, 0.f)};
    // Narrows the opening towards the ground, so that the piers widen from 26 units at the
    // springing to about 32 at the shore.
    const float taper = 0.035f * std::max(kSpringY - point.y, 0.f);
    // Positive in the opening or above the deck, which leaves the stone between them.
    return std::max(kArchRadius - taper - length(inBay), point.y - kDeckY);
  });
  painter.fill(arches, ui::Paint::vertical(kStone, rgb(0x4B3559)));
  painter.fill(Shape::box({0, kDeckY - 13}, {kSize.x, kDeckY - 9}), kStone.shaded(0.75f));
  painter.fill(Shape::box({0, kDeckY - 2}, {kSize.x, kDeckY}), rgb(0xF2A56F, 0.8f));
  // Starts at 96, midway between two arches, so the caps sit on the piers. It must follow any
  // change to the shift of 32 above.
  for (float x = kSpan - 32; x < kSize.x; x += kSpan) {
    painter.fill(Shape::box({x - 16, kSpringY - 5}, {x + 16, kSpringY}), kStone.shaded(0.8f));
  }
}

void paintCar(Painter& painter, float left, float length, bool leads) {
  constexpr float kFloor = kDeckY + 9;
  constexpr float kRoof = kFloor + 38;
  const float right = left + length;
  // The leading car's last 74 units are its nose, and the windows have to end before it.
  const float shoulder = leads ? right - 74 : right;
  Shape body = Shape::box({left, kFloor}, {shoulder + (leads ? 8.f : 0.f), kRoof}, 6);
  if (leads)
    body = body | (Shape::ellipse({shoulder, kFloor + 4}, {74, 34}) & Shape::box({left, kFloor}, {right, kRoof}));
  // The wheels come before the body, which hides their tops: they reach from 340 to 352 and the
  // body starts at 349.
  for (const float x : {20.f, 36.f, length - 46, length - 30}) {
    painter.fill(Shape::circle({left + x, kDeckY + 6}, 6), kNight);
  }
  // Bridges the gap of 5 units to the car behind.
  painter.fill(Shape::box({left - 6, kFloor + 4}, {left + 2, kRoof - 6}), kNight);
  // The clip trims the stripes, drawn up to the full length, to the curve of the nose.
  painter.fill(body, ui::Paint::vertical(rgb(0xFBEBD8), rgb(0xC9A9B0))).clip(body);
  painter.fill(Shape::box({left, kFloor}, {right, kFloor + 4}), kStone);
  painter.fill(Shape::box({left, kFloor + 7}, {right, kFloor + 13}), theme::kAccent);
  painter.fill(Shape::box({left + 9, kFloor + 17}, {shoulder - 9, kFloor + 31}, 4), kStone);
  for (float x = left + 13; x + 28 < shoulder; x += 21) {
    painter.fill(Shape::box({x, kFloor + 19}, {x + 16, kFloor + 29}, 2), rgb(0xFFD36B));
  }
  if (leads) painter.fill(Shape::box({shoulder + 16, kFloor + 21}, {right, kRoof}, 4), kStone);
  // Without this the lamp's beam and all later layers would stay cut to the last car.
  painter.clip(std::nullopt);
}

void paintTrain(Painter& painter) {
  constexpr float kCarLength = 170;
  constexpr float kTail = 236;
  constexpr int kCoaches = 3;
  for (int car = 0; car <= kCoaches; ++car) {
    const bool leads = car == kCoaches;
    paintCar(painter, kTail + static_cast<float>(car) * (kCarLength + 5), kCarLength + (leads ? 40.f : 0.f), leads);
  }
  // Fits the leading car, which runs from 761 to 971, so the lamp sits 7 units behind its tip. It
  // has to move with kTail, kCarLength or kCoaches.
  constexpr Vec2 kLamp{964, kDeckY + 20};
  const Shape beam = Shape::polygon({kLamp, kLamp + Vec2(280, 34), kLamp + Vec2(280, -20)});
  painter.fill(beam, ui::Paint::horizontal(kSunlight.withAlpha(0.6f), kSunlight.withAlpha(0)));
  painter.shadow(Shape::circle(kLamp, 5), kSunlight, 9).fill(Shape::circle(kLamp, 3), kWhite);
}

/// Mirrors what has been painted, foreshortened and rippled.
void paintLake(Painter& painter) {
  // A copy, so the water reads the finished scene and not its own pixels as they are painted.
  const Bitmap above = painter.bitmap();
  const float pixelsPerUnit = static_cast<float>(above.width()) / kSize.x;
  const ui::Paint water([&above, pixelsPerUnit](Vec2 point, const Rect&) {
    const float depth = kShoreY - point.y;
    // The noise is stretched along x, which gives flat ripples, and its strength grows from 1.5
    // units at the shore to about 11 at the bottom.
    const float ripple = smoothNoise(Vec2(point.x / 110, point.y / 2.2f)) * (1.5f + depth / 18);
    // A factor of 2.1 squeezes the reflection: the sun at 468 appears near y = 38.
    const Vec2 mirrored{point.x + ripple, kShoreY + 2 + depth * 2.1f};
    const Vec2 last = Vec2(above.width(), above.height()) - 1.f;
    const auto x = static_cast<int>(std::clamp(mirrored.x * pixelsPerUnit, 0.f, last.x));
    // The lower limit lies one unit above the shore, so no sample comes from the strip that the
    // lake is about to fill.
    const auto y = static_cast<int>(std::clamp(mirrored.y * pixelsPerUnit, (kShoreY + 1) * pixelsPerUnit, last.y));
    return lerp(unpack(above.at(x, y)), rgb(0x2A2858), 0.3f + 0.4f * depth / kShoreY).withAlpha(1);
  });
  painter.fill(Shape::box({-2, -2}, {kSize.x + 2, kShoreY}), water);
}

void paintFarShore(Painter& painter, Random& random) {
  for (int pine = 0; pine < 240; ++pine) {
    const float x = random.range(0, kSize.x);
    const float height = random.range(16, 34) * (1.2f + smoothNoise(Vec2(x / 170, 0.5f)));
    // The feet stand 4 units below the shore line, where the lake later covers them.
    paintPine(painter, {x, kShoreY - 4}, height, rgb(0x59406B));
  }
}

void paintNearBanks(Painter& painter, Random& random) {
  const auto bank = [](float x) {
    // Distance from the right edge counts 1.15 times, so that bank ends after about 409 units and
    // the left one after 470. Beyond that the ground sinks to 12 below the picture, apart from the
    // noise.
    const float fromEdge = std::min(x, (kSize.x - x) * 1.15f);
    return 150 * (1 - smoothStep(-60, 470, fromEdge)) - 12 + 7 * smoothNoise(Vec2(x / 45, 0.5f));
  };
  painter.fill(landUnder(bank, -2), kNight);
  // The wide break between 312 and 1352 keeps the train in view.
  for (const float x : {14.f, 78.f, 140.f, 196.f, 258.f, 312.f, 1352.f, 1412.f, 1470.f, 1528.f, 1586.f}) {
    paintPine(painter, {x, bank(x) - 14}, (90 + 2.3f * bank(x)) * random.range(0.8f, 1.1f), kNight);
  }
}

Bitmap paintKeyArt(float pixelsPerUnit) {
  // A fixed seed repeats the picture at any density. The layers draw from this one generator in
  // turn, so an extra draw in the sky shifts every pine after it.
  Random random(7);
  Painter painter(kSize, pixelsPerUnit);
  paintSky(painter, random);
  paintClouds(painter);
  paintMountains(painter);
  paintFarShore(painter, random);
  paintViaduct(painter);
  paintTrain(painter);
  paintLake(painter);
  paintNearBanks(painter, random);
  return painter.bitmap();
}

ui::SpritePtr paintEmblem() {
  constexpr Vec2 kMiddle{100, 100};
  Painter painter(2.f * kMiddle, 1.5f);
  const Shape disc = Shape::circle(kMiddle, 86);
  painter.shadow(disc, kNight.withAlpha(0.45f), 8, {0, -4});
  painter.fill(disc, ui::Paint::vertical(theme::kAccent, theme::kAccentDeep)).border(disc, 6, theme::kText);
  // At 1.16 an icon of 100 units is 116 wide, and half of that, 58, centres it.
  return painter.fill(theme::iconShape(theme::Icon::Train).scaled(1.16f).moved(kMiddle - 58.f), theme::kText).sprite();
}

}  // namespace

ui::SpritePtr keyArt() {
  constexpr std::string_view kPath = "Art/KeyArt";
  // It covers the screen, so it needs no more pixels than the screen has in the direction that it fills.
  const float pixelsPerUnit = std::clamp(std::max(Screen::width() / kSize.x, Screen::height() / kSize.y), 0.f, 1.f);
  // A screen of 1280x800 gives 0.889 and a picture of 1422x800, which covers it. A screen without
  // a size yet gives 0, and the full 1600x900 is used.
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(kSize * (pixelsPerUnit > 0 ? pixelsPerUnit : 1))), 1);
  ui::SpritePtr art = Resources::load<Sprite>(kPath);
  if (art && art->texture->width() == pixels.x && art->texture->height() == pixels.y) return art;
  // A screen of another size gets its own, and the old one goes with the last scene that shows it.
  art =
      ui::spriteOf(Texture::paintedLater(pixels.x, pixels.y, [pixelsPerUnit = static_cast<float>(pixels.x) / kSize.x] {
        return paintKeyArt(pixelsPerUnit);
      }));
  // Its sky and lake fill it, so a loading screen that shows it spares the cameras behind.
  art->texture->isOpaque = true;
  // The function holds the sprite, so the picture stays alive between the scenes that show it.
  Resources::add<Sprite>(kPath, [art] { return art; });
  return art;
}

ui::SpritePtr gameEmblem() { return Resources::cached<Sprite>("Art/Emblem", paintEmblem); }

}  // namespace lumbreck
