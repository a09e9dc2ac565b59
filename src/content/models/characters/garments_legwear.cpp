// Trousers, skirts, socks and shoes.
#include "content/models/characters/garments.h"

namespace lumbreck::garments {
namespace {

constexpr float kWaist = 1.015f;
constexpr float kTrouserHem = 0.092f;
// How far each foot's middle lies from the body's; shoes, laces and side seams all measure from
// it.
constexpr float kFootX = 0.148f;
// The tallest shaft here, 0.16, rises to 0.17 at the front and stays under the box's top of 0.21.
// A taller shoe needs a taller box.
constexpr Bounds kAroundFeet{{-0.225f, -0.02f, -0.09f}, {0.225f, 0.21f, 0.22f}};

// Cloth that follows the body with 6 mm of ease, kept between hem and waist and off the arms. The
// callers add the details and then call `finish`.
Tailor trousers(Build build, float hem, float legRadius) {
  const Field offArms = [build](Vec3 p) { return towardArm(p, build); };
  return Tailor(build, {.ease = 0.006f, .legRadius = legRadius}, {above(hem), below(kWaist), offArms}, hem, kWaist);
}

/// A strip down the outside of each leg.
Region sideSeam(float z, float halfWidth) {
  // A point belongs to a region when all its functions are negative. The last one follows the leg
  // inward as it rises: the strip begins 148 mm from the middle at the floor and 119 mm at a
  // height of 0.45.
  return {inFront(z - halfWidth), behind(z + halfWidth),
          [](Vec3 p) { return lerp(kFootX, 0.09f, p.y / 0.9f) - std::abs(p.x); }};
}

// The belt spans 0.981 to 1.009, and the buckle sits at its centre, 0.995. It suits garments that
// reach up to `kWaist`.
void addBelt(Tailor& tailor) {
  tailor.patch({above(kWaist - 0.034f), below(kWaist - 0.006f)}, Dye::Second, 0.0025f);
  tailor.button({0, kWaist - 0.02f}, Dye::Accent, {0.018f, 0.014f, 0.003f});
}

Tailor hose(Build build, float height) {
  // Subtracting moves the surface 2.8 mm outward from the skin.
  const Field cloth = [build](Vec3 p) { return toBody(p, build) - 0.0028f; };
  Tailor tailor(build, cloth, {below(height)}, {{-0.21f, -0.02f, -0.09f}, {0.21f, height + 0.03f, 0.19f}}, 0.014f);
  tailor.patch({inFront(0.12f)}, Dye::Trim, 0.0006f).patch({behind(-0.018f), below(0.05f)}, Dye::Trim, 0.0006f);
  return tailor;
}

/// A last with a flat sole, whose shaft ends at `height`.
Tailor shoe(Build build, float height, float toeHeight) {
  const Field last = [toeHeight](Vec3 point) {
    // Folds both feet onto one, so a single last serves left and right.
    const Vec3 p(std::abs(point.x) - kFootX, point.y, point.z);
    // Scaling x by 0.7 makes the front of the shoe wider than it is high, by a factor of about
    // 1.4.
    const float vamp = toLimb({p.x * 0.7f, p.y, p.z}, {0, 0.03f, 0.04f}, {0, 0.022f, 0.146f}, 0.036f, toeHeight);
    const float instep = toLimb(p, {0, 0.078f, 0.012f}, {0, 0.034f, 0.105f}, 0.038f, 0.03f);
    const float shaft = toLimb(p, {0, 0.026f, -0.014f}, {0, 0.2f, -0.004f}, 0.043f, 0.047f);
    // Cuts everything below the floor away, which makes the sole flat with a slightly rounded
    // edge.
    return carved(joined(joined(vamp, instep, 0.02f), shaft, 0.015f), p.y, 0.005f);
  };
  // The opening slopes: 4 mm lower at the heel and up to 10 mm higher over the instep.
  return Tailor(build, last, {[height](Vec3 p) { return p.y - height - 0.2f * std::clamp(p.z, -0.02f, 0.05f); }},
                kAroundFeet, 0.0105f);
}

Field nearLaces(float halfWidth) {
  return [halfWidth](Vec3 p) { return std::abs(std::abs(p.x) - kFootX) - halfWidth; };
}

void addLaces(Tailor& tailor, Dye dye) {
  for (const float x : {-kFootX, kFootX}) {
    // With the last argument true the point gives x and z, as seen from above; the belt's buckle
    // gives x and y.
    for (const float z : {0.062f, 0.079f, 0.097f, 0.115f}) tailor.button({x, z}, dye, {0.02f, 0.003f, 0.004f}, true);
  }
}

void addTrainerParts(Tailor& tailor) {
  tailor.patch({below(0.022f)}, Dye::Second, 0.004f).patch({inFront(0.14f)}, Dye::Second, 0.002f);
  // The stripe is the 22 mm band behind this leaning line: at a height of 0.05 it runs from z =
  // 0.018 to 0.04. `outside` keeps it off the lacing.
  const Field slant = [](Vec3 p) { return p.z + 0.9f * p.y - 0.085f; };
  tailor.patch({slant, [&](Vec3 p) { return -slant(p) - 0.022f; }, outside(nearLaces(0.024f))}, Dye::Trim);
  addLaces(tailor, Dye::Second);
}

}  // namespace

Garment jeans(Build build) {
  Tailor tailor = trousers(build, kTrouserHem, build == Build::Male ? 0.058f : 0.054f);
  tailor.patch(sideSeam(0, 0.002f), Dye::Trim, 0.001f).patch({below(kTrouserHem + 0.035f)}, Dye::Trim, 0.004f);
  // The back pockets have the colour of the cloth and show by standing 2.5 mm proud of it.
  tailor.patch({behind(), above(0.83f), below(0.93f), beyond(0.036f), within(0.118f)}, Dye::Main, 0.0025f);
  addBelt(tailor);
  return tailor.finish();
}

Garment joggers(Build build) {
  constexpr float kCuff = 0.17f;
  // The legs end at 0.17, above the ankle, and the lowest 4 cm become the cuff.
  Tailor tailor = trousers(build, kCuff, 0.051f);
  tailor.patch(sideSeam(0, 0.013f), Dye::Trim).patch({below(kCuff + 0.04f)}, Dye::Second, 0.003f);
  return tailor.patch({above(kWaist - 0.035f)}, Dye::Second, 0.0025f).finish();
}

Garment chinos(Build build) {
  Tailor tailor = trousers(build, kTrouserHem, 0.06f);
  tailor.patch(sideSeam(0, 0.003f), Dye::Trim, 0.001f)
      .patch({behind(), above(0.9f), below(0.912f), beyond(0.04f), within(0.115f)}, Dye::Trim);
  addBelt(tailor);
  return tailor.finish();
}

Garment shorts(Build build) {
  constexpr float kHem = 0.56f;
  Tailor tailor = trousers(build, kHem, 0.072f);
  Region pocket = sideSeam(0, 0.042f);
  // Adding functions narrows a region, so the side strip becomes a patch pocket 12 cm high.
  pocket.insert(pocket.end(), {above(0.64f), below(0.76f)});
  tailor.patch(pocket, Dye::Main, 0.007f).patch({below(kHem + 0.028f)}, Dye::Trim, 0.004f);
  addBelt(tailor);
  return tailor.finish();
}

Garment boxers(Build build) {
  return trousers(build, 0.7f, 0.066f)
      .patch({above(kWaist - 0.03f)}, Dye::Second, 0.002f)
      .patch(sideSeam(0, 0.01f), Dye::Second)
      .finish();
}

Garment skirt(Build build) {
  constexpr float kHem = 0.56f;
  constexpr float kPleats = 14;
  const Field cloth = [build](Vec3 p) {
    // 0 at the hips and 1 at the hem, so both the width and the depth of the pleats grow downward.
    const float flare = fractionBetween(0.92f, kHem, p.y);
    const Vec2 radii = lerp(Vec2(0.178f, 0.112f), Vec2(0.235f, 0.16f), flare);
    // The number of pleats must be whole, or the folds would not meet at the back, where `atan2`
    // jumps from π to −π.
    const float pleat = 0.006f * flare * std::cos(kPleats * std::atan2(p.x, p.z));
    // An approximate distance to an ellipse, scaled by its shorter radius.
    const float bell = (length(Vec2(p.x, p.z + 0.008f) / radii) - 1) * radii.y + pleat;
    // Fits the body above 0.93 and hangs free of the legs below 0.84, with a smooth change
    // between.
    return lerp(toBody(p, build, {.ease = 0.006f}), bell, smoothStep(0.93f, 0.84f, p.y));
  };
  Tailor tailor(build, cloth, {above(kHem), below(kWaist), within(0.27f)},
                {{-0.27f, kHem - 0.03f, -0.2f}, {0.27f, kWaist + 0.03f, 0.19f}}, 0.0125f);
  return tailor.patch({above(kHem + 0.025f), below(kHem + 0.045f)}, Dye::Trim)
      .patch({above(kWaist - 0.03f)}, Dye::Second, 0.002f)
      .finish(0.14f);
}

Garment socks(Build build) {
  return hose(build, 0.25f).patch({above(0.215f), below(0.23f)}, Dye::Trim, 0.0006f).finish();
}

Garment ankleSocks(Build build) { return hose(build, 0.135f).patch({above(0.122f)}, Dye::Trim, 0.0006f).finish(); }

Garment stripedSocks(Build build) {
  Tailor tailor = hose(build, 0.29f);
  // The top stripe ends at 0.284, just under the sock's edge at 0.29.
  for (const float height : {0.11f, 0.16f, 0.21f, 0.26f})
    tailor.patch({above(height), below(height + 0.024f)}, Dye::Trim, 0.0006f);
  return tailor.finish();
}

Garment kneeSocks(Build build) {
  Tailor tailor = hose(build, 0.44f);
  for (const float height : {0.375f, 0.405f}) tailor.patch({above(height), below(height + 0.014f)}, Dye::Trim, 0.0006f);
  return tailor.finish();
}

Garment sneakers(Build build) {
  Tailor tailor = shoe(build, 0.098f, 0.033f);
  addTrainerParts(tailor);
  return tailor.finish();
}

Garment highTops(Build build) {
  Tailor tailor = shoe(build, 0.155f, 0.034f);
  addTrainerParts(tailor);
  // The collar stops at z = 0.025 and leaves the front to the laces.
  return tailor.patch({above(0.135f), behind(0.025f)}, Dye::Trim, 0.002f).finish();
}

Garment boots(Build build) {
  Tailor tailor = shoe(build, 0.16f, 0.037f);
  tailor.gloss(70).patch({below(0.024f)}, Dye::Second, 0.005f).patch({above(0.138f), behind(0.03f)}, Dye::Trim, 0.002f);
  // `patch` returns the tailor itself, so the laces go onto the same boot after its toe cap.
  addLaces(tailor.patch({inFront(0.135f)}, Dye::Main, 0.002f), Dye::Accent);
  return tailor.finish();
}

Garment dressShoes(Build build) {
  Tailor tailor = shoe(build, 0.088f, 0.031f);
  tailor.gloss(190).patch({below(0.013f)}, Dye::Second, 0.003f).patch({inFront(0.132f)}, Dye::Trim);
  addLaces(tailor, Dye::Second);
  return tailor.finish();
}

}  // namespace lumbreck::garments
