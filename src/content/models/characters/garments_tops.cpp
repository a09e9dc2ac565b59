// What is worn on the upper body.
#include "content/models/characters/garments.h"

namespace lumbreck::garments {
namespace {

constexpr float kHem = 0.935f;
constexpr float kTopOfCollar = 1.52f;
// Measured along the arm, as alongArm gives it. Bands that end at 1 run past both lengths and so
// reach the edge of the sleeve.
constexpr float kShortSleeve = 0.15f;
constexpr float kLongSleeve = 0.485f;

constexpr Fit kShirtFit{.ease = 0.005f, .hemEase = 0.013f, .drapes = true};
constexpr Fit kCoatFit{.ease = 0.01f, .hemEase = 0.011f, .drapes = true, .sleeveRadius = 0.048f};

/// `scoop` lowers it at the front.
Field neckline(float height, float scoop = 0) {
  // Fields here are negative on the side to keep. Without a scoop the edge lies at height - 0.38
  // z, so it is 0.038 lower at z = 0.1. The scoop reaches its full depth at x = 0 from z = 0.06
  // on. Its last factor switches it off beyond 0.085, where the parabola turns negative and would
  // raise the edge.
  return [=](Vec3 p) {
    return p.y + 0.38f * p.z +
           scoop * smoothStep(-0.01f, 0.06f, p.z) * (1 - square(p.x / 0.085f)) * (std::abs(p.x) < 0.085f) - height;
  };
}

// The min is a union: a point is kept if it is short of `length` along the arm or lies on the
// trunk's side. With the first term alone, the trunk would be cut by its distance along an arm.
Field sleeve(Build build, float length) {
  return [=](Vec3 p) { return std::min(alongArm(p, build) - length, towardArm(p, build)); };
}

// Hem bands add this field so that a sleeve hanging as low as the band is not dyed with it.
Field onTrunk(Build build) {
  return [build](Vec3 p) { return towardArm(p, build); };
}

Field armhole(Build build) {
  const float strap = restingArm(build).position.x - 0.046f;
  return [=](Vec3 p) {
    return std::abs(p.x) - strap - 0.052f * square(fractionBetween(1.34f, 1.22f, p.y)) -
           0.36f * std::max(0.f, 1.22f - p.y);
  };
}

/// A band round both sleeves, between two distances from the shoulder.
Region armBand(Build build, float from, float to) {
  // Starts where a sleeve of length `from` would end and stops where one of length `to` would:
  // 0.134 to 1 on a sleeve of 0.15 gives a cuff 0.016 deep.
  return {outside(sleeve(build, from)), sleeve(build, to), outside(onTrunk(build))};
}

/// A V on the chest, open toward the neck.
Field vee(float point, float slope) {
  // vee(1.21, 0.25) reaches 0.05 to each side at a height of 1.41. Dividing by the root turns the
  // sideways gap into the distance square to the slanting edge.
  return [=](Vec3 p) { return (std::abs(p.x) - slope * (p.y - point)) / std::sqrt(1 + square(slope)); };
}

Region frontPanel(float left, float right, float bottom, float top) {
  return {above(bottom), below(top), inFront(), [left](Vec3 p) { return left - p.x; },
          [right](Vec3 p) { return p.x - right; }};
}

Tailor top(Build build, const Fit& fit, const Field& neck, const Field& sleeves, float hem = kHem) {
  return Tailor(build, fit, {above(hem), neck, sleeves}, hem, kTopOfCollar);
}

// Takes the strip under the neck's edge, 0.02 deep behind and 0.052 deep once z reaches 0.06. In
// front a gap opens downward from 1.442, so at 1.417 the two halves stand 0.04 apart; behind, the
// constant -1 passes everything.
void addCollar(Tailor& tailor, const Field& neck, Dye dye, float lift) {
  tailor.patch({[&](Vec3 p) { return -neck(p) - 0.02f - 0.032f * smoothStep(0, 0.06f, p.z); }, within(0.074f),
                [](Vec3 p) { return p.z < 0 ? -1 : 0.8f * (1.442f - p.y) - std::abs(p.x); }},
               dye, lift);
}

/// The shirt and tie that show in the V of a uniform.
void addShirtFront(Tailor& tailor, const Field& neck, const Field& opening) {
  tailor.patch({opening, inFront(), within(0.062f)}, Dye::Second);
  // The opening bounds the tie as well, so it ends with the V. Its sides start 0.008 from the
  // middle at 1.42 and spread by 0.07 of the drop, to 0.0227 at 1.21.
  Region tie = frontPanel(-0.03f, 0.03f, 1.1f, 1.44f);
  tie.push_back(opening);
  for (const float side : {1.f, -1.f})
    tie.push_back([side](Vec3 p) { return side * p.x - 0.008f - 0.07f * (1.42f - p.y); });
  tailor.patch(tie, Dye::Trim, 0.0035f).button({0, 1.425f}, Dye::Trim, {0.012f, 0.012f, 0.007f});
  addCollar(tailor, neck, Dye::Second, 0.005f);
}

}  // namespace

Garment tShirt(Build build) {
  const Field neck = neckline(1.45f, build == Build::Female ? 0.02f : 0.004f);
  Tailor tailor = top(build, kShirtFit, neck, sleeve(build, kShortSleeve));
  // Raglan sleeves, whose seam runs from the armpit to the neck.
  const float armpit = restingArm(build).position.x - 0.016f;
  // Negative outside a straight seam from the armpit at 1.28 to 0.052 from the middle at 1.44.
  // Unclamped, the line keeps its slant beyond both heights. The min in the patch below adds the
  // parts of the arm that lie inside the line.
  const Field raglan = [=](Vec3 p) { return lerpUnclamped(armpit, 0.052f, (p.y - 1.28f) / 0.16f) - std::abs(p.x); };
  tailor.print({0, 1.27f}, 0.125f)
      .patch({[&](Vec3 p) { return std::min(raglan(p), -towardArm(p, build)); }}, Dye::Trim);
  return tailor.binding(neck, 0.013f, Dye::Second, 0.003f)
      .patch(armBand(build, kShortSleeve - 0.016f, 1), Dye::Second, 0.003f)
      .finish();
}

Garment sleeveless(Build build) {
  const Field neck = neckline(1.446f, 0.05f);
  Tailor tailor = top(build, kShirtFit, neck, armhole(build));
  tailor.print({0, 1.26f}, 0.09f)
      .patch({above(1.15f), below(1.175f)}, Dye::Trim)
      .patch({above(1.115f), below(1.14f)}, Dye::Accent);
  return tailor.binding(neck, 0.012f, Dye::Trim)
      .patch({[&](Vec3 p) { return -armhole(build)(p) - 0.01f; }, above(1.2f)}, Dye::Trim)
      .finish();
}

Garment polo(Build build) {
  const Field neck = neckline(1.466f);
  Tailor tailor = top(build, kShirtFit, neck, sleeve(build, kShortSleeve));
  // The placket has the shirt's own dye, so it shows by its relief; both buttons lie on it.
  tailor.print({-0.072f, 1.335f}, 0.04f).patch(frontPanel(-0.013f, 0.013f, 1.32f, 1.46f), Dye::Main, 0.0025f);
  tailor.patch(armBand(build, kShortSleeve - 0.022f, 1), Dye::Trim)
      .button({0, 1.385f}, Dye::Second, Vec3(0.005f))
      .button({0, 1.345f}, Dye::Second, Vec3(0.005f));
  addCollar(tailor, neck, Dye::Trim, 0.006f);
  return tailor.finish();
}

Garment hoodie(Build build) {
  // The hood is part of the surface, so this garment hands Tailor a field of its own instead of a
  // Fit. Mirroring the point first lets one half describe both. The two pieces of the roll share
  // an end point and the radius 0.024 there, so they meet without a step.
  const Field cloth = [build](Vec3 point) {
    const Vec3 p = mirroredRight(point);
    const float roll = std::min(toLimb(p, {0.016f, 1.41f, 0.062f}, {0.074f, 1.458f, -0.02f}, 0.012f, 0.024f),
                                toLimb(p, {0.074f, 1.458f, -0.02f}, {0, 1.45f, -0.1f}, 0.024f, 0.032f));
    const float hood = joined(roll, toEllipsoid(p, {0, 1.39f, -0.104f}, {0.085f, 0.07f, 0.036f}), 0.02f);
    return joined(toBody(p, build, kCoatFit), hood, 0.008f);
  };
  // The hood rises above the neckline, and a plain neck cut would slice it off. The min also keeps
  // what stands more than 0.066 from an upright axis at z = -0.016, which leaves a round hole for
  // the neck.
  const Field neck = [](Vec3 p) { return std::min(neckline(1.455f)(p), 0.066f - length(Vec2(p.x, p.z + 0.016f))); };
  Tailor tailor(build, cloth, {above(kHem - 0.02f), neck, below(1.5f), sleeve(build, kLongSleeve)},
                {{-0.53f, 0.88f, -0.18f}, {0.53f, 1.53f, 0.2f}}, 0.012f);
  tailor.print({0, 1.235f}, 0.1f)
      .patch({above(0.985f), below(1.11f), inFront(),
              [](Vec3 p) { return std::abs(p.x) - 0.068f - 0.35f * (1.11f - p.y); }},
             Dye::Main, 0.004f);
  for (const float x : {-0.026f, 0.026f})
    tailor.patch(frontPanel(x - 0.003f, x + 0.003f, 1.3f, 1.4f), Dye::Second, 0.004f);
  return tailor.patch({below(kHem + 0.02f), onTrunk(build)}, Dye::Trim)
      .patch(armBand(build, kLongSleeve - 0.04f, 1), Dye::Trim)
      .finish();
}

Garment sweater(Build build) {
  const Field neck = neckline(1.462f);
  Tailor tailor = top(build, kCoatFit, neck, sleeve(build, kLongSleeve));
  // Trunk and sleeves share the spacing and the width. The last stripe ends at 1.312 on the trunk
  // and at 0.412 along the arm, short of the cuff that starts at 0.445.
  for (int stripe = 0; stripe < 6; ++stripe) {
    const float height = 1.01f + 0.056f * stripe;
    tailor.patch({above(height), below(height + 0.022f),
                  [build](Vec3 p) { return towardArm(p, build) + 0.012f * smoothStep(1.2f, 1.27f, p.y); }},
                 Dye::Trim, 0.001f);
    tailor.patch(armBand(build, 0.11f + 0.056f * stripe, 0.132f + 0.056f * stripe), Dye::Trim, 0.001f);
  }
  tailor.binding(neck, 0.018f, Dye::Trim, 0.003f).patch({below(kHem + 0.035f), onTrunk(build)}, Dye::Main, 0.002f);
  return tailor.patch(armBand(build, kLongSleeve - 0.04f, 1), Dye::Main, 0.002f).finish();
}

Garment jacket(Build build) {
  const Field neck = neckline(1.464f);
  const Field opening = [](Vec3 p) {
    return std::max(std::abs(p.x) - 0.034f - 0.12f * std::max(0.f, p.y - 1.28f), -p.z);
  };
  Tailor tailor = top(build, kCoatFit, neck, sleeve(build, kLongSleeve));
  // The edging is where the opening's field lies between 0 and 0.012. It needs inFront() because
  // that field is positive on the back as well.
  tailor.patch({opening}, Dye::Second, 0.001f)
      .patch({outside(opening), inFront(), [&](Vec3 p) { return opening(p) - 0.012f; }}, Dye::Accent, 0.005f);
  tailor.patch({outside(opening), [&](Vec3 p) { return -neck(p) - 0.026f; }, within(0.085f)}, Dye::Trim, 0.008f);
  tailor.patch({outside(opening), below(kHem + 0.045f), onTrunk(build)}, Dye::Trim, 0.003f)
      .patch(armBand(build, kLongSleeve - 0.04f, 1), Dye::Trim, 0.003f);
  return tailor.patch({above(1.03f), below(1.1f), inFront(), beyond(0.066f), within(0.118f)}, Dye::Main, 0.004f)
      .finish();
}

Garment driverJacket(Build build) {
  const Field neck = neckline(1.468f);
  const Field opening = vee(1.21f, 0.25f);
  Tailor tailor = top(build, kCoatFit, neck, sleeve(build, kLongSleeve), 0.89f);
  addShirtFront(tailor, neck, opening);
  // The lapels lie between two Vs: at a height of 1.36 they run from 0.0375 to 0.084 from the
  // middle. Above about 1.379 within() becomes the outer limit.
  tailor.patch({outside(opening), vee(1.16f, 0.42f), inFront(-0.01f), within(0.092f)}, Dye::Main, 0.007f);
  tailor.patch({above(1.f), below(1.022f), inFront(), beyond(0.058f), within(0.125f)}, Dye::Main, 0.004f);
  for (const float height : {1.14f, 1.07f, 1.f}) tailor.button({0, height}, Dye::Accent, {0.009f, 0.009f, 0.005f});
  for (const float along : {0.4f, 0.43f}) tailor.patch(armBand(build, along, along + 0.013f), Dye::Accent);
  const float shoulder = restingArm(build).position.x;
  tailor.patch({above(1.39f), beyond(0.098f), within(shoulder + 0.01f), inFront(-0.036f), behind(0.006f)}, Dye::Accent,
               0.004f);
  return tailor.button({-0.1f, 1.3f}, Dye::Accent, {0.019f, 0.008f, 0.008f}).finish();
}

Garment waistcoat(Build build) {
  const Field neck = neckline(1.468f);
  Tailor tailor = top(build, {.ease = 0.006f, .hemEase = 0.013f, .drapes = true, .sleeveRadius = 0.044f}, neck,
                      sleeve(build, kLongSleeve));
  addShirtFront(tailor, neck, vee(1.24f, 0.3f));
  // The garment is cut with long sleeves, and this patch dyes the shirt's part of it. Above 1.2
  // that is whatever lies outside the armhole; below, the arm alone, so the sides of the trunk
  // keep the main dye.
  tailor.patch({outside(armhole(build)), [build](Vec3 p) { return std::min(1.2f - p.y, -towardArm(p, build)); }},
               Dye::Second, 0.001f);
  tailor.patch(armBand(build, kLongSleeve - 0.045f, 1), Dye::Second, 0.0035f);
  tailor.patch({above(1.05f), below(1.062f), inFront(), beyond(0.05f), within(0.105f)}, Dye::Accent, 0.003f);
  // The row is spaced by hand between the V's point at 1.24 and the hem at 0.935; moving either
  // edge means moving the buttons.
  for (const float height : {1.21f, 1.15f, 1.09f, 1.03f, 0.97f}) tailor.button({0, height}, Dye::Accent);
  return tailor.finish();
}

Garment safetyVest(Build build) {
  const Field neck = neckline(1.46f);
  Tailor tailor = top(build, kCoatFit, neck, sleeve(build, kLongSleeve));
  tailor.patch({outside(armhole(build)), [build](Vec3 p) { return std::min(1.2f - p.y, -towardArm(p, build)); }},
               Dye::Trim, 0.001f);
  tailor.patch({vee(1.31f, 0.45f), inFront(), within(0.06f)}, Dye::Trim, 0.001f)
      .binding(neck, 0.014f, Dye::Trim, 0.003f);
  for (const float height : {1.02f, 1.12f})
    tailor.patch({above(height), below(height + 0.036f), onTrunk(build)}, Dye::Second);
  // The braces start at 1.15, just inside the upper band that ends at 1.156, so no gap shows.
  // Without inFront() they go over the back too. The fastening stops at 1.31, the point of the V.
  return tailor.patch({above(1.15f), beyond(0.07f), within(0.102f)}, Dye::Second)
      .patch(frontPanel(-0.003f, 0.003f, kHem, 1.31f), Dye::Trim, 0.003f)
      .finish();
}

}  // namespace lumbreck::garments
