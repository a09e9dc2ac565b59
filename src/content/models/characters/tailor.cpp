/*
 * Makes garments by taking a surface around the body, trimming it to a region and adding raised
 * pieces on top. Fields are negative inside what they describe, and that sign drives the trimming,
 * the seams and the skin mask alike. The constructor shades the base cloth, the chained calls add
 * details or change that base, and `finish` closes the hems and hands everything over, so it comes
 * last and once.
 */
#include "content/models/characters/tailor.h"

#include "content/models/characters/face.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

constexpr float kClothCell = 0.021f;
constexpr float kCreaseReach = 0.03f;
constexpr float kWidestRim = 0.03f;
/// Skin stays visible this far in from a hem, so that no gap opens when a limb bends.
constexpr float kMaskMargin = 0.028f;
constexpr int kMaskPixelsPerMetre = 110;

/// See the shader: the three colour channels choose a trim, and alpha is the shade.
Color32 dyed(Dye dye, float shade) {
  return pack({dye == Dye::Trim ? 1.f : 0.f, dye == Dye::Second ? 1.f : 0.f, dye == Dye::Accent ? 1.f : 0.f, shade});
}

float shadeOf(const Vertex& vertex) { return unpack(vertex.color).a; }

/// Soft folds, which gather at the waist, elbows, knees and ankles.
float foldsAt(Vec3 point) {
  float gathered = 0.3f;
  // The waist and elbow heights lie 0.11 apart, just the reach of a gather, so halfway between
  // them each adds half and the total stays at 1.3.
  for (const float height : {1.05f, 1.16f, 0.49f, 0.17f}) gathered += smoothStep(0.11f, 0, std::abs(point.y - height));
  return 0.0016f * gathered *
         (1 + smoothNoise(Vec3(point.x, point.y + 0.4f * std::abs(point.x), point.z) * Vec3(9, 30, 9)));
}

Field clothOver(Build build, const Fit& fit) {
  const bool isLoose = fit.drapes || fit.legRadius > 0;
  return [=](Vec3 point) {
    const float gap = toBody(point, build, fit);
    // Subtracting the folds pushes the surface outward. Beyond `kCreaseReach` they cannot matter,
    // so their noise is not computed there.
    return isLoose && gap < kCreaseReach ? gap - foldsAt(point) : gap;
  };
}

}  // namespace

// `base_` is built from `cloth_` and `region_`, which must therefore stay declared before it. The
// parameters have been moved from by then.
Tailor::Tailor(Build build, Field cloth, Region region, const Bounds& bounds, float cell)
    : build_(build),
      cloth_(std::move(cloth)),
      region_(std::move(region)),
      base_(trimmed(surfaceOf(cloth_, bounds, cell), region_)) {
  for (Vertex& vertex : base_.vertices) {
    // Probes a short way out from the cloth. Open space gives about 1 and full shade, while a
    // crease, where other cloth is near, gives less and darkens towards 0.7.
    const float open = cloth_(vertex.position + vertex.normal * kCreaseReach) / kCreaseReach;
    vertex.color = dyed(Dye::Main, lerp(0.7f, 1.f, smoothStep(-0.2f, 1, open)));
  }
}

Tailor::Tailor(Build build, const Fit& fit, Region region, float bottom, float top)
    : Tailor(build, clothOver(build, fit), std::move(region),
             {{top > 1.2f ? -0.53f : -0.24f, bottom - 0.03f, -0.18f}, {top > 1.2f ? 0.53f : 0.24f, top + 0.03f, 0.2f}},
             kClothCell) {}

// Cut from the base as it is at the time of the call, so a patch follows the folds and inherits an
// earlier `gloss` but not a later one.
Tailor& Tailor::patch(const Region& region, Dye dye, float lift) {
  MeshData piece = trimmed(base_, region);
  for (Vertex& vertex : piece.vertices) {
    vertex.position += vertex.normal * lift;
    vertex.color = dyed(dye, shadeOf(vertex));
    // A copy of a printed base would otherwise carry the print's flag along.
    vertex.finish.glow = 0;
  }
  // The rim slopes outward from under the patch's edge, so that it shows from the front as a seam.
  const Field edge = [&region](Vec3 point) { return depthIn(region, point); };
  addRim(piece, [&](Vertex& vertex, bool inner) {
    const Vec3 onCloth = vertex.position - vertex.normal * lift;
    // The inner rim drops back to just above the cloth. It spreads outward by half the lift only
    // within 0.001 of the patch's own edge, and not where the patch ends at the garment's border.
    if (inner)
      vertex.position =
          onCloth + vertex.normal * 0.0003f + normalOf(edge, onCloth) * (edge(onCloth) > -0.001f ? 0.5f * lift : 0);
    vertex.color = dyed(dye, shadeOf(vertex) * (inner ? 0.6f : 0.8f));
  });
  details_.append(piece);
  return *this;
}

Tailor& Tailor::binding(const Field& edge, float width, Dye dye, float lift) {
  // Negative only within `width` of the edge: at a width of 0.02, a point 0.005 inside gives
  // -0.015 and stays, and one 0.03 inside gives 0.01 and goes.
  return patch({[&](Vec3 point) { return -edge(point) - width; }}, dye, lift);
}

Tailor& Tailor::button(Vec2 place, Dye dye, Vec3 radii, bool fromAbove) {
  const Ray ray = fromAbove ? Ray{{place.x, 0.2f, place.y}, -kUp} : Ray{{place, 0.25f}, -kForward};
  // Aims at the whole cloth and not the trimmed piece, so the place is not checked against the
  // region.
  const Vec3 point = surfaceAlong(cloth_, ray);
  details_.paint(unpack(dyed(dye, 1)), kSatin).ellipsoid(point + normalOf(cloth_, point) * 0.003f, radii, 8);
  return *this;
}

Tailor& Tailor::print(Vec2 center, float size) {
  for (Vertex& vertex : base_.vertices) {
    // The center lands on (0.5, 0.5), and u runs against x: half a `size` towards positive x gives
    // 0.
    vertex.uv = (Vec2(vertex.position) - center) / Vec2(-size, size) + 0.5f;
    // The channel for glow carries whether the print shows.
    vertex.finish.glow = toByte(vertex.position.z > 0 ? 1 : 0);
  }
  return *this;
}

Tailor& Tailor::gloss(std::uint8_t amount) {
  for (Vertex& vertex : base_.vertices) vertex.finish.gloss = amount;
  return *this;
}

Garment Tailor::finish(float legBlend) {
  addRim(base_, [this](Vertex& vertex, bool inner) {
    // Turns the hem in to 0.002 beneath the skin, but by no more than `kWidestRim`: a gap of 0.01
    // moves it 0.012, and one of 0.05 only 0.03.
    if (inner) vertex.position -= vertex.normal * std::clamp(toBody(vertex.position, build_) + 0.002f, 0.f, kWidestRim);
    vertex.color = dyed(Dye::Main, inner ? 0.55f : 0.85f);
  });
  return {std::move(details_.append(base_).data()), mask(), legBlend};
}

Bitmap Tailor::mask() const {
  const glm::ivec2 pixels(kBodyMapSize * static_cast<float>(kMaskPixelsPerMetre));
  Bitmap mask(pixels.x, pixels.y, kWhite);
  for (int y = 0; y < pixels.y; ++y) {
    for (int x = 0; x < pixels.x; ++x) {
      const Vec2 place = (Vec2(x, y) + 0.5f) / Vec2(pixels) * kBodyMapSize;
      // The map does not tell front from back, so both must be covered.
      const float depth = std::max(depthIn(region_, {place, 0.1f}), depthIn(region_, {place, -0.1f}));
      // With depths of -0.05 in front and -0.01 behind, the larger is -0.01 and the skin stays
      // visible.
      if (depth < -kMaskMargin) mask.at(x, y) = pack(kBlack);
    }
  }
  return mask;
}

Field above(float height) {
  return [height](Vec3 point) { return height - point.y; };
}
Field below(float height) { return outside(above(height)); }
Field within(float halfWidth) {
  return [halfWidth](Vec3 point) { return std::abs(point.x) - halfWidth; };
}
Field beyond(float halfWidth) { return outside(within(halfWidth)); }
Field inFront(float z) {
  return [z](Vec3 point) { return z - point.z; };
}
Field behind(float z) { return outside(inFront(z)); }
// Flips the sign, and so turns a field into its complement. The closure owns the field, so the
// result may outlive the argument.
Field outside(Field field) {
  return [field = std::move(field)](Vec3 point) { return -field(point); };
}

}  // namespace lumbreck
