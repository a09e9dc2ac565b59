// Eyebrows, moustaches and beards.
#include "content/models/characters/anatomy.h"
#include "content/models/characters/face.h"
#include "content/models/characters/hair.h"
#include "content/models/characters/skin_maps.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

/// In metres. The brow rises by `arch` to a peak that lies `peak` of the way out, and its end by `slope`.
struct Brow {
  const char* name;
  // `thickness` is a factor on a half height of 4.2 mm for a man and 3 mm for a woman, and `peak`
  // a fraction.
  float thickness, arch, peak, slope;
};

constexpr Brow kBrows[] = {{"Natural", 1, 0.0042f, 0.6f, -0.0005f},      {"Straight", 1.05f, 0.0014f, 0.65f, 0.0005f},
                           {"Arched", 0.9f, 0.0072f, 0.66f, 0.001f},     {"Rounded", 0.95f, 0.006f, 0.48f, -0.002f},
                           {"Thin", 0.55f, 0.005f, 0.6f, -0.0005f},      {"Thick", 1.45f, 0.004f, 0.62f, 0},
                           {"Determined", 1.15f, 0.004f, 0.75f, 0.006f}, {"Gentle", 0.95f, 0.003f, 0.35f, -0.005f}};

// Sets brightness alone. The noise varies along the strip but not up it, which gives streaks
// across the hair.
void inHair(Vertex& vertex, Vec2 at) {
  vertex.color = pack(kWhite.shaded(0.64f + 0.05f * smoothNoise(Vec2(9 * at.x, 0))));
}

MeshData mirroredPair(const FaceStrip& strip, Build build) {
  const MeshData right = meshOf(strip, build);
  MeshBuilder mesh;
  return std::move(mesh.mirrored([&] { mesh.append(right); }).data());
}

MeshData browMesh(const Brow& brow, Build build) {
  const bool male = build == Build::Male;
  const auto edge = [&](float side) {
    return [=](float along) {
      const float out = (along + 1) / 2;
      // Runs from 1 at the inner end to 0 at the peak and back to 1 at the outer end. A `peak` of
      // 1 would divide zero by zero there. A man's "Natural" brow is 25.5 mm up at its start, 25.5
      // + 4.2 − 0.3 = 29.4 mm at the peak and 25 mm at its end.
      const float fromPeak = out < brow.peak ? 1 - out / brow.peak : (out - brow.peak) / (1 - brow.peak);
      const float height = (male ? 0.0255f : 0.028f) + brow.arch * (1 - square(fromPeak)) + brow.slope * out;
      // Rounds off the inner end quickly and thins the outer one to 15 %.
      const float taper =
          std::sqrt(smoothStep(-0.02f, 0.09f, out)) * lerp(1.f, 0.15f, square(fractionBetween(0.3f, 1, out)));
      return Vec2(lerp(0.018f, 0.065f, out), height + side * (male ? 0.0042f : 0.003f) * brow.thickness * taper);
    };
  };
  return mirroredPair({edge(-1), edge(1), 0.0005f, 0.0014f, inHair}, build);
}

/// Its tips lie `width` from the middle and `curl` higher.
struct Moustache {
  float width = 0, curl = 0, thickness = 0;
};

MeshData moustacheMesh(const Moustache& style) {
  const auto edge = [&](float side) {
    return [=](float along) {
      const float out = (along + 1) / 2;
      // The cube keeps the curl to the tips: 11 mm of it adds 1.4 mm halfway out. With a curl of
      // −9 mm the tips end 13.5 − 9 = 4.5 mm above the mouth line.
      const float height = kMouthHeight + 0.0135f - 0.004f * std::sin(kPi * out) + style.curl * out * square(out);
      const float taper = lerp(0.7f, 1.f, smoothStep(0, 0.3f, out)) * (1 - 0.85f * out * square(out));
      // Starts 2 mm across the middle so that the mirrored halves overlap.
      return Vec2(lerp(-0.002f, style.width, out), height + side * style.thickness * taper);
    };
  };
  return mirroredPair({edge(-1), edge(1), 0.0018f, 0.004f, inHair}, Build::Male);
}

/// Negative on the part of the jaw where a beard grows, `lowered` below the usual cheek line.
float toJaw(Vec3 point, float lowered) {
  const Vec3 p = mirroredRight(point);
  // The cheek line climbs from −0.058 near the mouth to −0.004 by the ear. Lowered by 0.032 it
  // starts at −0.09 and climbs only beyond x = 0.084, which leaves a narrow strap.
  const float aboveCheekLine = p.y - lerp(-0.058f - lowered, -0.004f, smoothStep(0.052f + lowered, 0.094f, p.x));
  const float behindJaw = 0.012f + 0.3f * std::min(0.f, p.y + 0.04f) - p.z;
  const float onNeck = -0.098f - (p.y + 0.72f * p.z);
  const float aroundMouth = (1 - length(Vec2(p.x / 0.031f, (p.y - kMouthHeight - 0.002f) / 0.017f))) * 0.017f;
  // `joined` blends a union; with all signs turned it yields an intersection with rounded corners.
  // A point must therefore be below the cheek line, in front of the jaw's back edge, above the
  // neck and outside the oval round the mouth.
  return -joined(joined(-aboveCheekLine, -aroundMouth, 0.006f), joined(-behindJaw, -onNeck, 0.01f), 0.006f);
}

Field chinWithin(float halfWidth) {
  return [halfWidth](Vec3 p) { return std::max({toJaw(p, 0), std::abs(p.x) - halfWidth, 0.04f - p.z}); };
}

struct Beard {
  const char* name;
  // A width of 0 means none, and an empty `area` means nothing but the moustache.
  Moustache moustache;
  /// Where it grows, how thickly, and how much longer it is at the chin.
  Field area;
  float thickness = 0;
  float point = 0;
};

// Takes the skin of a man's head within the area, swells it outward into hair and lets it hang at
// the chin.
MeshData beardMesh(const Beard& beard) {
  MeshBuilder mesh;
  if (beard.moustache.width > 0) mesh.append(moustacheMesh(beard.moustache));
  if (!beard.area) return std::move(mesh.data());
  const Field head = [](Vec3 point) { return toHead(point, Build::Male); };
  MeshData hair = trimmed(surfaceOf(head, {{-0.11f, -0.16f, -0.04f}, {0.11f, 0.015f, 0.12f}}, 0.004f), {beard.area});
  for (Vertex& vertex : hair.vertices) {
    // 0 at the area's border and 1 once `thickness` plus 4 mm inside it, 15 mm for the full beard,
    // so the hair rises from the skin without a step. It has to be read before the vertex moves,
    // as the area is defined on the skin.
    const float depth = std::sqrt(smoothStep(0, -0.004f - beard.thickness, beard.area(vertex.position)));
    const float strands = smoothNoise(vertex.position * Vec3(150, 18, 150));
    const float atChin = smoothStep(0.055f, 0, distance(vertex.position, Vec3(0, -0.122f, 0.068f)));
    vertex.position += vertex.normal * (0.0005f + beard.thickness * depth * (1 + 0.14f * strands));
    vertex.position += Vec3(0, -1, 0.3f) * (beard.point * atChin * depth);
    vertex.color = pack(kWhite.shaded(0.7f + 0.07f * strands));
  }
  // The normals still belong to the bare skin until this.
  smoothNormals(hair);
  return std::move(mesh.append(hair).data());
}

}  // namespace

std::vector<HairDesign> eyebrowsOf(Build build) {
  std::vector<HairDesign> designs;
  // Capturing by reference is fine here because `kBrows` lasts as long as the program; the beards
  // below are locals and must be copied.
  for (const Brow& brow : kBrows) designs.push_back({brow.name, [&brow, build] { return browMesh(brow, build); }});
  return designs;
}

std::vector<HairDesign> beards() {
  const Moustache neat{0.032f, -0.009f, 0.0046f};
  const Moustache bushy{0.035f, -0.01f, 0.006f};
  const Field jaw = [](Vec3 p) { return toJaw(p, 0); };
  const Beard styles[] = {
      {"Moustache", bushy},
      {"Goatee", {}, chinWithin(0.021f), 0.004f, 0.012f},
      {"Circle Beard", neat, chinWithin(0.039f), 0.004f, 0.004f},
      {"Short Beard", neat, jaw, 0.004f},
      {"Chin Strap", {}, [](Vec3 p) { return toJaw(p, 0.032f); }, 0.003f},
      {"Sideburns", {}, [](Vec3 p) { return std::max(toJaw(p, 0), 0.05f - std::abs(p.x)); }, 0.007f},
      {"Handlebar", {0.046f, 0.011f, 0.0056f}, chinWithin(0.01f), 0.003f, 0.006f},
      {"Full Beard", bushy, jaw, 0.011f, 0.026f}};
  // Neither of these has a mesh: stubble is drawn by a skin map.
  std::vector<HairDesign> designs{{"Clean Shave"}, {"Stubble", {}, skin_maps::kStubble}};
  for (const Beard& beard : styles) designs.push_back({beard.name, [beard] { return beardMesh(beard); }});
  return designs;
}

}  // namespace lumbreck
