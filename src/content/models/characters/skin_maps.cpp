/*
 * Paints the small face, eye and skin textures by formula and registers each under its path. A
 * painting is a function from a place to a colour: `addMap` samples it over a unit square, and
 * `addFaceMap` first turns that square into face coordinates. Most face paintings start from white
 * and multiply or blend soft spots into it, so that untouched places leave the skin alone.
 */
#include "content/models/characters/skin_maps.h"

#include "content/models/characters/anatomy.h"
#include "content/models/characters/face.h"
#include "content/models/characters/hair.h"
#include "engine/core/noise.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace lumbreck::skin_maps {
namespace {

using Painting = std::function<Color(Vec2)>;

/// The face's maps are painted as if on a cylinder this wide, on which x is close to the true x near the front.
constexpr float kFaceRadius = 0.096f;

void addMap(std::string_view path, int pixels, const Painting& paint) {
  // The lambda holds its own copy of `paint`, which often refers to a temporary made in
  // `registerAll`.
  Resources::add<Texture>(path, [=] {
    Bitmap bitmap(pixels, pixels);
    for (int y = 0; y < pixels; ++y) {
      // Sampling at pixel centres keeps both coordinates strictly between 0 and 1, on which
      // `skinTone` depends.
      for (int x = 0; x < pixels; ++x) bitmap.at(x, y) = pack(paint((Vec2(x, y) + 0.5f) / static_cast<float>(pixels)));
    }
    return std::make_shared<Texture>(std::move(bitmap));
  });
}

void addFaceMap(std::string_view path, int pixels, const Painting& paint) {
  addMap(path, pixels, [=](Vec2 uv) {
    // The width spans half the cylinder, from 0 to about 0.30, so face paintings see only x from
    // the middle outward and describe one side.
    return paint({uv.x * kPi * kFaceRadius, lerp(kFaceMapBottom, kFaceMapTop, uv.y)});
  });
}

// Is 1 at the center and fades to 0 on the ellipse whose half-axes are `reach`.
float spot(Vec2 point, Vec2 center, Vec2 reach) { return smoothStep(1, 0, length((point - center) / reach)); }

Color blushed(Vec2 point, float strength) {
  const float flush =
      spot(point, {0.052f, -0.036f}, {0.036f, 0.028f}) + 0.6f * spot(point, {0, kNoseHeight}, {0.018f, 0.016f});
  return lerp(kWhite, Color{1, 0.8f, 0.8f}, flush * strength);
}

Color freckled(Vec2 point) {
  constexpr float kSpacing = 0.006f;
  const glm::ivec2 cell(glm::floor(point / kSpacing));
  // Each grid cell holds at most one freckle, its center kept between 0.28 and 0.72 of the cell.
  // It thus hardly crosses the border, and a pixel need only look at its own cell.
  const Vec2 center =
      (Vec2(cell) + 0.28f + 0.44f * Vec2(hashUnit(cell.x, cell.y, 1), hashUnit(cell.x, cell.y, 2))) * kSpacing;
  // Tested at the freckle's center and not at the pixel, so that a freckle is either whole or
  // absent. They thin out away from the cheek.
  const bool isThere = hashUnit(cell.x, cell.y) < 1.05f * spot(center, {0.03f, -0.026f}, {0.058f, 0.02f});
  return blushed(point, 0.55f) *
         lerp(kWhite, Color{0.86f, 0.77f, 0.68f}, isThere ? spot(point, center, Vec2(0.0019f)) : 0);
}

Color weathered(Vec2 point) {
  const float brow = spot(point, {0, 0.056f}, {0.06f, 0.0022f}) + spot(point, {0, 0.067f}, {0.05f, 0.0022f});
  // Shifting x with height slants the fold: its middle is at x 0.03 where y is -0.055, and at
  // 0.019 where y is -0.035.
  const float fold = spot({point.x + 0.55f * (point.y + 0.055f), point.y}, {0.03f, -0.055f}, {0.004f, 0.022f});
  // Subtracting a parabola bends the line upward at its ends, by 0.0056 at 0.02 from its middle.
  const float bags = spot({point.x, point.y - 14 * square(point.x - 0.041f)}, {0.041f, -0.018f}, {0.02f, 0.003f});
  return blushed(point, 0.4f) * lerp(kWhite, Color{0.86f, 0.8f, 0.78f}, brow + fold + bags);
}

Painting eyeShadow(Color color) {
  return [color](Vec2 point) { return lerp(kWhite, color, 1.5f * spot(point, {0.044f, 0.009f}, {0.032f, 0.019f})); };
}

/// See the shader for what the channels mean.
Painting iris(float radius, float pupil, float rays, float secondGlint) {
  return [=](Vec2 uv) {
    const Vec2 point = (uv - 0.5f) * kIrisMapSize;
    const float out = length(point) / radius;
    // The noise depends on direction alone, so each streak runs straight from the pupil to the
    // rim.
    const float fibres = smoothNoise(directionOf(point) * 5.f) * rays;
    const float glowBelow = 0.3f * smoothStep(0.2f, -0.8f, point.y / radius);
    const float light = (0.5f + glowBelow + fibres) * lerp(1.f, 0.3f, smoothStep(0.76f, 0.97f, out));
    const float glint = smoothStep(0.0026f, 0.002f, distance(point, Vec2(0.0036f, 0.0036f))) +
                        secondGlint * smoothStep(0.0015f, 0.001f, distance(point, Vec2(-0.004f, -0.0042f)));
    // Red is the iris's light with the pupil cut out, green rises to 1 outside the iris, and blue
    // holds the glints. A pupil of 0.46 fades in from 0.42 to 0.5 of the radius.
    return Color{light * smoothStep(pupil - 0.04f, pupil + 0.04f, out), smoothStep(0.97f, 1.04f, out), glint};
  };
}

Color scalp(Vec2 point) {
  // Dividing x by the radius gives the angle around the head, from which the hairline's height on
  // the skull follows.
  const float hairline = kSkullCenter.y + kSkullRadii.y * cosDegrees(hairlineAt(toDegrees(point.x / kFaceRadius)));
  return kWhite.shaded(1 - 0.8f * smoothStep(-0.005f, 0.004f, point.y - hairline));
}

Color stubble(Vec2 point) {
  const float cheekLine =
      lerp(-0.042f - 0.012f * smoothStep(0.02f, 0.055f, point.x), -0.02f, smoothStep(0.07f, 0.13f, point.x));
  const float neckLine = lerp(-0.135f, -0.095f, smoothStep(0.06f, 0.15f, point.x));
  // Three soft limits multiplied: below the cheek line, in front of the ear and above the neck
  // line.
  const float covered = smoothStep(0.008f, -0.016f, point.y - cheekLine) * smoothStep(0.148f, 0.125f, point.x) *
                        smoothStep(-0.008f, 0.008f, point.y - neckLine);
  return kWhite.shaded(1 - covered * (0.24f + 0.05f * smoothNoise(point * 700.f)));
}

Color skinTone(Vec2 uv) {
  constexpr Color kTones[] = {rgb(0xf8dcc6), rgb(0xedbf9c), rgb(0xd49e72), rgb(0xa8704a), rgb(0x7a4c30), rgb(0x503020)};
  const float place = uv.x * (std::size(kTones) - 1);
  // `uv.x` must stay below 1, or `lighter + 1` would pass the last tone. At 64 pixels the last
  // column gives a place of about 4.96, which blends tones 4 and 5.
  const int lighter = static_cast<int>(place);
  return lerp(kTones[lighter], kTones[lighter + 1], place - lighter) *
         lerp(Color{1, 0.95f, 1.02f}, Color{1, 1.03f, 0.93f}, uv.y);
}

}  // namespace

void registerAll() {
  addFaceMap(kComplexions[0], 128, [](Vec2 point) { return blushed(point, 0.45f); });
  addFaceMap(kComplexions[1], 128, [](Vec2 point) { return blushed(point, 1); });
  // Freckles need the finer map: one 0.0038 wide covers about five pixels here, but fewer than two
  // at 128.
  addFaceMap(kComplexions[2], 384, freckled);
  addFaceMap(kComplexions[3], 256, weathered);
  addFaceMap(kEyeMakeups[0], 128, eyeShadow({0.94f, 0.9f, 0.89f}));
  addFaceMap(kEyeMakeups[1], 128, eyeShadow({0.88f, 0.76f, 0.72f}));
  addFaceMap(kEyeMakeups[2], 128, eyeShadow({0.58f, 0.57f, 0.62f}));
  addFaceMap(kEyeMakeups[3], 128, eyeShadow({0.78f, 0.58f, 0.86f}));
  addMap(kIrises[0], 96, iris(0.0108f, 0.46f, 0.08f, 0.35f));
  addMap(kIrises[1], 96, iris(0.0116f, 0.5f, 0.06f, 0.55f));
  addMap(kIrises[2], 96, iris(0.0108f, 0.36f, 0.2f, 0.35f));
  addMap(kIrises[3], 96, iris(0.0122f, 0.5f, 0.14f, 1));
  addFaceMap(kScalp, 192, scalp);
  addFaceMap(kStubble, 256, stubble);
  addMap(kSkinTones, 64, skinTone);
  addMap(kNoPrint, 1, [](Vec2) { return kClear; });
}

}  // namespace lumbreck::skin_maps
