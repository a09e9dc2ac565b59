/*
 * Describes the body as distance fields, negative inside, by blending ellipsoids and tapering
 * limbs. Points are first folded onto the right side, so one half is modelled and the left
 * follows. The body works in metres from the ground and the head about `kHeadCenter`, while arm
 * and hand are measured in a frame that runs down the resting arm. Head and hand blend in the neck
 * and arm that the body itself uses, so that separately made skins meet. Clothes come from the
 * same body field, pushed outward by a `Fit`.
 */
#include "content/models/characters/anatomy.h"

namespace lumbreck {
namespace {

/// Radii in metres.
struct Physique {
  // Half extents along x, y and z, except `chestCenter`, which is a place on the right side of the
  // body.
  Vec3 ribs, waist, pelvis;
  Vec3 chestCenter, chest;
  float neck, shoulder, elbow, forearm, wrist;
  float thigh, knee, calf, ankle;
  /// The jaw's and the chin's half widths, and the size of the nose and of the hands.
  float jaw, chin, nose, hand;
};

constexpr Physique kFemale{.ribs = {0.124f, 0.16f, 0.092f},
                           .waist = {0.102f, 0.15f, 0.078f},
                           .pelvis = {0.148f, 0.125f, 0.098f},
                           .chestCenter = {0.054f, 1.272f, 0.058f},
                           .chest = {0.056f, 0.056f, 0.054f},
                           .neck = 0.04f,
                           .shoulder = 0.045f,
                           .elbow = 0.032f,
                           .forearm = 0.034f,
                           .wrist = 0.0225f,
                           .thigh = 0.082f,
                           .knee = 0.05f,
                           .calf = 0.054f,
                           .ankle = 0.03f,
                           .jaw = 0.075f,
                           .chin = 0.022f,
                           .nose = 0.86f,
                           .hand = 0.92f};
constexpr Physique kMale{.ribs = {0.154f, 0.17f, 0.108f},
                         .waist = {0.134f, 0.16f, 0.096f},
                         .pelvis = {0.144f, 0.115f, 0.1f},
                         .chestCenter = {0.062f, 1.305f, 0.048f},
                         .chest = {0.078f, 0.062f, 0.056f},
                         .neck = 0.051f,
                         .shoulder = 0.056f,
                         .elbow = 0.04f,
                         .forearm = 0.043f,
                         .wrist = 0.0275f,
                         .thigh = 0.08f,
                         .knee = 0.054f,
                         .calf = 0.058f,
                         .ankle = 0.033f,
                         .jaw = 0.08f,
                         .chin = 0.033f,
                         .nose = 1.08f,
                         .hand = 1.05f};

const Physique& physiqueOf(Build build) { return build == Build::Male ? kMale : kFemale; }

/// A point in the resting arm's frame: x is outward, y down the arm.
Vec3 inArm(Vec3 point, Build build) {
  // Indexed by the value of `build`, so the order here must match the enum.
  static const Pose kArms[] = {restingArm(Build::Female), restingArm(Build::Male)};
  // Taken from the female arm but used for both builds, so both must rest at the same angle.
  static const Vec3 kDown = -kArms[0].up();
  const Vec3 offset = mirroredRight(point) - kArms[static_cast<int>(build)].position;
  // Turns the offset within the x-y plane and leaves z alone. For an arm hanging straight down,
  // `kDown` is (0, -1, 0) and the result is (offset.x, -offset.y, offset.z).
  return {offset.y * kDown.x - offset.x * kDown.y, dot(offset, kDown), offset.z};
}

// Shared by the trunk and the head, so that both have the same neck where their skins meet.
float toNeck(Vec3 point, const Physique& body) {
  return toLimb(point, {0, 1.4f, -0.02f}, {0, 1.57f, -0.006f}, body.neck, body.neck);
}

float toTrunk(Vec3 point, Build build, const Fit& fit) {
  const Physique& body = physiqueOf(build);
  float trunk = toEllipsoid(point, {0, 1.265f, -0.003f}, body.ribs);
  // Draping cloth takes a waist more than halfway out to the ribs: 0.134 and 0.154 give 0.145 for
  // the male. The tall 0.22 m half height lets it hang without following the hollow.
  const Vec3 waist =
      fit.drapes ? Vec3(lerp(body.waist.x, body.ribs.x, 0.55f), 0.22f, body.waist.z + 0.012f) : body.waist;
  trunk = joined(trunk, toEllipsoid(point, {0, 1.09f, 0.004f}, waist), 0.04f);
  trunk = joined(trunk, toEllipsoid(point, {0, 0.945f, -0.008f}, body.pelvis), 0.04f);
  // Cloth bridges the two sides of the chest.
  const Vec3 onChest = fit.ease > 0 ? Vec3(std::max(point.x, body.chestCenter.x), point.y, point.z) : point;
  // With ease, a point nearer the middle than the chest's centre is measured as if level with that
  // centre. On the female body x = 0.02 counts as 0.054, which fills the gap between the sides;
  // bare skin keeps it.
  trunk = joined(trunk, toEllipsoid(onChest, body.chestCenter, body.chest), fit.drapes ? 0.04f : 0.025f);
  const Vec3 shoulder(body.ribs.x + 0.006f, 1.362f, -0.014f);
  trunk = joined(trunk, toLimb(point, {0, 1.412f, -0.02f}, shoulder, 0.044f, body.shoulder - 0.012f), 0.03f);
  return joined(trunk, toNeck(point, body), 0.02f);
}

float toArm(Vec3 point, Build build, const Fit& fit) {
  const Physique& body = physiqueOf(build);
  // `toBody` takes the ease off the distance later, so it is left out here: a sleeve of 0.06 with
  // an ease of 0.01 is modelled at 0.05 and ends up at 0.06. A sleeve radius of 0 leaves the bare
  // arm.
  const auto radius = [&](float bare) { return std::max(bare, fit.sleeveRadius - fit.ease); };
  const Vec3 local = inArm(point, build);
  const Vec3 elbow = kUp * kUpperArmLength;
  const Vec3 swell = kUp * (kUpperArmLength + 0.06f);
  // A plain minimum is enough, since neighbouring limbs share an end point and its radius. The
  // last one narrows to a cuff 0.012 m tighter than the sleeve, but not tighter than the wrist.
  return std::min(
      {toLimb(local, {-0.004f, 0.03f, 0}, elbow, body.shoulder, radius(body.elbow)),
       toLimb(local, elbow, swell, radius(body.elbow), radius(body.forearm)),
       toLimb(local, swell, kUp * kArmLength, radius(body.forearm), std::max(body.wrist, radius(0) - 0.012f))});
}

float toLeg(Vec3 point, const Physique& body, const Fit& fit) {
  const auto radius = [&](float bare) { return std::max(bare, fit.legRadius - fit.ease); };
  const Vec3 knee(0.118f, 0.49f, 0.004f);
  const Vec3 calf(0.127f, 0.36f, -0.008f);
  const Vec3 ankle(0.148f, 0.1f, -0.002f);
  float leg = std::min({toLimb(point, {0.09f, 0.86f, -0.004f}, knee, body.thigh, radius(body.knee)),
                        toLimb(point, knee, calf, radius(body.knee), radius(body.calf)),
                        toLimb(point, calf, ankle, radius(body.calf), radius(body.ankle))});
  // Trouser legs end without a foot, and above 0.2 m the foot is too far down to shape the skin.
  if (point.y > 0.2f || fit.legRadius > 0) return leg;
  // Squeezing the point toward the foot's midline widens the foot: a radius of 0.032 reaches 0.032
  // / 0.85 = 0.0376 m to each side.
  const Vec3 narrowed(0.148f + (point.x - 0.148f) * 0.85f, point.y, point.z);
  leg = joined(leg, toLimb(narrowed, {0.148f, 0.038f, -0.018f}, {0.148f, 0.026f, 0.135f}, 0.032f, 0.022f), 0.03f);
  return joined(leg, toLimb(point, ankle, {0.148f, 0.034f, 0.09f}, 0.024f, 0.02f), 0.015f);
}

float toFace(Vec3 point, const Physique& body, bool male) {
  float face = joined(toSkull(point), toEllipsoid(point, {0, -0.036f, 0.021f}, {body.jaw, 0.078f, 0.078f}), 0.022f);
  face = joined(face, toEllipsoid(point, {0, male ? -0.099f : -0.094f, 0.06f}, {body.chin, 0.024f, 0.025f}), 0.028f);
  if (male)
    face = joined(face, toLimb(point, {0.054f, -0.064f, 0.002f}, {0.018f, -0.1f, 0.052f}, 0.019f, 0.017f), 0.018f);
  face = joined(face, toSphere(point, {0.041f, -0.036f, 0.055f}, male ? 0.029f : 0.032f), 0.018f);
  // The eye socket is cut last, so that the cheek blended in before it cannot fill it again.
  return carved(face, toEllipsoid(point, {kEyeCenter.x, 0.004f, 0.128f}, {0.04f, 0.028f, 0.03f}), 0.016f);
}

float toNose(Vec3 point, float size) {
  const Vec3 tip(0, kNoseHeight + 0.003f, 0.098f + 0.012f * size);
  const float ridge = toLimb(point, {0, 0.004f, 0.094f}, tip, 0.0055f, 0.0105f * size);
  return joined(ridge, toSphere(point, {0.0108f * size, kNoseHeight - 0.002f, 0.1f}, 0.008f * size), 0.007f);
}

float toEar(Vec3 point) {
  // It leans out from the head toward its back edge.
  const Vec3 leaning(point.x + 0.4f * point.z - 0.1f * point.y, point.y, point.z);
  // Because of the lean, the ear's back edge at z = -0.0195 stands 0.4 * 0.035 = 0.014 m further
  // out than its front edge at z = 0.0155.
  const float ear = toEllipsoid(leaning, {0.096f, -0.014f, -0.002f}, {0.0095f, 0.026f, 0.0175f});
  return carved(ear, toEllipsoid(leaning, {0.107f, -0.014f, 0.001f}, {0.006f, 0.015f, 0.009f}), 0.005f);
}

}  // namespace

// Works in bands of height, skipping parts too far away to matter: legs alone below 0.7 m,
// everything up to 1.12 m, trunk and arms above. A sleeve must therefore end above 0.7 m, and the
// thighs, which reach about 0.94 m, stay clear of the upper limit.
float toBody(Vec3 point, Build build, const Fit& fit) {
  constexpr float kAboveLegs = 1.12f;
  constexpr float kBelowTrunk = 0.7f;
  point = mirroredRight(point);
  // `hemEase` grows from nothing at 1.2 m to its full amount at 1.05 m. The second step fades it
  // out across the gap to the arm, so that sleeves do not widen with the hem.
  const float ease =
      fit.ease + fit.hemEase * smoothStep(1.2f, 1.05f, point.y) * smoothStep(0.02f, -0.02f, towardArm(point, build));
  if (point.y < kBelowTrunk) return toLeg(point, physiqueOf(build), fit) - ease;
  float body = joined(toTrunk(point, build, fit), toArm(point, build, fit), 0.016f);
  if (point.y < kAboveLegs) body = joined(body, toLeg(point, physiqueOf(build), fit), 0.025f);
  return body - ease;
}

float toSkull(Vec3 local) { return toEllipsoid(local, kSkullCenter, kSkullRadii); }

float toHead(Vec3 local, Build build) {
  const Physique& body = physiqueOf(build);
  const Vec3 point = mirroredRight(local);
  float head = toFace(point, body, build == Build::Male);
  // The nose and the ear lie well beyond these limits, so skipping them elsewhere leaves no
  // visible step.
  if (point.z > 0.05f) head = joined(head, toNose(point, body.nose), 0.009f);
  if (point.x > 0.05f) head = joined(head, toEar(point), 0.005f);
  const Vec3 onBody = point + kHeadCenter;
  // Above 1.53 m the shoulders are out of the blend's reach, and the neck alone gives the same
  // skin for less work.
  return joined(head, onBody.y < 1.53f ? toBody(onBody, build) : toNeck(onBody, body), 0.012f);
}

float toHand(Vec3 point, Build build) {
  // From the forefinger back: where each knuckle lies across the hand, and the finger's length.
  constexpr Vec2 kFingers[] = {{0.027f, 0.068f}, {0.009f, 0.075f}, {-0.009f, 0.07f}, {-0.026f, 0.056f}};
  const float size = physiqueOf(build).hand;
  // The hand is modelled at size 1. Dividing the point here and multiplying the distance by `size`
  // at the end keeps the field in metres, which it must be before the arm is blended in.
  const Vec3 local = (inArm(point, build) - kUp * kArmLength) / size;
  float hand = toEllipsoid(local, {0, 0.05f, 0}, {0.0165f, 0.05f, 0.039f});
  for (const Vec2& finger : kFingers) {
    const Vec3 knuckle(0, 0.082f, finger.x);
    // Offsets grow with the finger's length. The forefinger starts at z = 0.027 and its middle
    // joint lies at 0.0316, so the fingers fan out, while negative x curls them toward the body.
    const Vec3 middle = knuckle + Vec3(-0.1f, 0.55f, 2.5f * finger.x) * finger.y;
    const Vec3 tip = middle + Vec3(-0.27f, 0.38f, finger.x) * finger.y;
    const float digit =
        std::min(toLimb(local, knuckle, middle, 0.0098f, 0.009f), toLimb(local, middle, tip, 0.009f, 0.008f));
    // Blends broadly at the knuckles but hardly at all past 0.1 m, where a wide blend would web
    // neighbouring fingers together.
    hand = joined(hand, digit, lerp(0.012f, 0.001f, smoothStep(0.08f, 0.1f, local.y)));
  }
  hand = joined(hand, toLimb(local, {-0.006f, 0.028f, 0.024f}, {-0.02f, 0.085f, 0.056f}, 0.015f, 0.0092f), 0.01f);
  return joined(hand * size, toArm(point, build, {}), 0.008f);
}

float alongArm(Vec3 point, Build build) { return inArm(point, build).y; }

// The boundary moves outward below 1.27 m, as the arm slopes away. For the male at y = 1.07 it
// lies at 0.154 + 0.035 + 0.072 = 0.261 m, so x = 0.3 gives 0.039.
float towardArm(Vec3 point, Build build) {
  return std::abs(point.x) - (physiqueOf(build).ribs.x + 0.035f + 0.36f * std::max(0.f, 1.27f - point.y));
}

}  // namespace lumbreck
