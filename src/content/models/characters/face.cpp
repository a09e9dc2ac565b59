/*
 * Builds the three skin meshes of a detailed character: the body with its hands, the head with
 * lids and mouth, and the eyes. Large surfaces are drawn from the anatomy's fields, then cut by
 * `trimmed`, which keeps the part where the given functions are negative; neighbouring pieces
 * overlap at the seams. Features are strips that `meshOf` drapes over the head. For the blink the
 * same strips are built open and shut, and `rigged` stores the differences vertex by vertex, so
 * both versions need the same vertex order and the strips must come first in their mesh.
 */
#include "content/models/characters/face.h"

#include "content/models/characters/anatomy.h"
#include "content/models/characters/body_shapes.h"
#include "engine/render/mesh_coarsening.h"

namespace lumbreck {
namespace {

constexpr float kBodyCell = 0.022f;
constexpr float kHeadCell = 0.0062f;
/// The round top and back of the head need no finer triangles than these.
constexpr float kCraniumCell = 0.012f;
constexpr float kHandCell = 0.008f;
/// The finely meshed head and hands take over from the body here, with a little overlap.
constexpr float kNeckSeam = 1.452f;
constexpr float kWristSeam = kArmLength - 0.035f;
constexpr float kSeamOverlap = 0.004f;
constexpr Finish kSkin{.gloss = 60};
constexpr Color kWarmShade{0.72f, 0.56f, 0.54f};
constexpr Color kLashes = rgb(0x1d1412, 0);
constexpr Color kUnderwear = rgb(0x4a4f5a, 0);

// Despite its name this is negative below the seam and positive above it. The cut slopes down
// toward the front: at z = 0.1 it lies 3 cm lower than at z = 0.
float belowJaw(Vec3 point) { return point.y + 0.3f * point.z - kNeckSeam; }

/// Darkens the creases: where the surface is still close some way out along the normal.
void shadeCreases(MeshData& mesh, const Field& field, float reach) {
  // On open, flat skin the field at `reach` out equals `reach`, so `open` is 1 and the vertex
  // stays white; a facing surface nearby lowers it. Reading the whole field, not the trimmed mesh,
  // keeps cut edges from counting as creases.
  for (Vertex& vertex : mesh.vertices) {
    const float open = clamp01(field(vertex.position + vertex.normal * reach) / reach);
    vertex.color = pack(lerp(kWarmShade, kWhite, smoothStep(-0.2f, 1, open)));
    vertex.finish = kSkin;
  }
}

// Cuts a band out of the finished skin between two heights, clear of the arms, and lifts it 2 mm
// along the normals so that it does not coincide with the skin beneath.
void addUnderwear(MeshBuilder& mesh, const MeshData& skin, float from, float to, Build build) {
  MeshData band = trimmed(skin, {[=](Vec3 p) { return from - p.y; }, [=](Vec3 p) { return p.y - to; },
                                 [=](Vec3 p) { return towardArm(p, build) + 0.012f; }});
  for (Vertex& vertex : band.vertices) {
    vertex.position += vertex.normal * 0.002f;
    vertex.color = pack(kUnderwear);
  }
  mesh.append(band);
}

/// 1 in the middle of a strip and 0 at its ends.
float arch(float along) { return 1 - square(along); }

/// The outline of the right eye; `along` runs from the nose outward.
struct Eye {
  bool male;
  float open;

  // The outer corner lies 3.2 mm higher than the inner one.
  Vec2 middle(float along) const { return kEyeCenter + Vec2(0.0198f * along, 0.0016f * along - 0.0015f); }
  Vec2 lower(float along) const {
    // The clamp matters because a negative base under a fractional power gives NaN.
    return middle(along) -
           Vec2(0, (male ? 0.0078f : 0.0088f) * std::pow(std::max(arch(along), 0.f), 0.8f) * (1 + 0.12f * along));
  }
  // The lid slides from the lower outline to its full height, so at `open` 0 both outlines
  // coincide. For a man at `along` 0 and `open` 1 it is 12.8 mm above the middle line and the
  // lower lid 7.8 mm below, an opening of 20.6 mm.
  Vec2 upper(float along) const {
    const float height = (male ? 0.0128f : 0.0146f) * std::pow(std::max(arch(along), 0.f), 0.68f) * (1 - 0.1f * along);
    return lerp(lower(along), middle(along) + Vec2(0, height), open);
  }
};

std::function<void(Vertex&, Vec2)> inColor(Color color) {
  return [color](Vertex& vertex, Vec2) { vertex.color = pack(color); };
}

MeshData eyeballs(Build build, float open) {
  const Eye eye{build == Build::Male, open};
  const auto finish = [](Vertex& vertex, Vec2 at) {
    // A painted shadow, up to 36 % under the upper lid and 12 % more at the corners.
    const float underLid = smoothStep(0.55f, 1, at.y) * 0.36f + smoothStep(0.6f, 1, std::abs(at.x)) * 0.12f;
    vertex.color = pack(kWhite.shaded(1 - underLid));
    vertex.finish = kSatin;
  };
  const MeshData right = meshOf(
      {[&](float t) { return eye.lower(t); }, [&](float t) { return eye.upper(t); }, 0.0005f, 0.0016f * open, finish},
      build);
  MeshBuilder mesh;
  mesh.mirrored([&] { mesh.append(right); }).edit([](Vertex& vertex) {
    // Not mirrored, so that both eyes catch the light on the same side.
    const Vec2 pupil(std::copysign(kEyeCenter.x - 0.0008f, vertex.position.x), 0.0016f);
    // Puts the pupil at the centre of the map: a vertex 15 mm to the +x side of it gets u = 1.
    vertex.uv = (Vec2(vertex.position) - pupil) / kIrisMapSize + 0.5f;
  });
  return std::move(mesh.data());
}

void addLids(MeshBuilder& mesh, Build build, float open) {
  const Eye eye{build == Build::Male, open};
  // The fold above the lid follows the open eye whatever `open` is, so it stays put during a
  // blink.
  const Eye wide{eye.male, 1};
  const auto lashTop = [&](float t) {
    const float weight =
        eye.male ? 0.0008f + 0.0014f * arch(t) : 0.0008f + 0.0016f * arch(t) + 0.0028f * smoothStep(-0.2f, 1, t);
    return eye.upper(t) + Vec2(t * (eye.male ? 0.8f : 1.15f), 1 - 0.35f * square(t)) * weight;
  };
  // The lashes start 0.4 mm inside the opening, which hides the edge of the eyeball.
  mesh.append(meshOf(
      {[&](float t) { return eye.upper(t) - Vec2(0, 0.0004f); }, lashTop, 0.0011f, 0.0008f, inColor(kLashes)}, build));
  const auto lowerLine = [&](float t) { return eye.lower(t) - Vec2(0, 0.0008f * smoothStep(-1, 0.2f, t)); };
  mesh.append(
      meshOf({lowerLine, [&](float t) { return eye.lower(t); }, 0.0007f, 0, inColor({0.68f, 0.55f, 0.53f})}, build));
  const auto crease = [&](float t) { return wide.upper(0.85f * t) + Vec2(0.002f * t, 0.0052f); };
  const auto creaseTop = [&](float t) { return crease(t) + Vec2(0, 0.0009f * arch(t)); };
  mesh.append(meshOf({crease, creaseTop, 0.0004f, 0, inColor({0.85f, 0.77f, 0.75f})}, build));
}

void addMouth(MeshBuilder& mesh, Build build) {
  const bool male = build == Build::Male;
  const auto line = [&](float t) { return Vec2((male ? 0.0265f : 0.024f) * t, kMouthHeight + 0.0018f * square(t)); };
  const auto lip = [&](float shade) {
    return [=](Vertex& vertex, Vec2 at) {
      // A man's lips melt into the skin; the channel for glow carries how much of a lip a vertex is.
      const float fromLine = shade < 1 ? at.y : 1 - at.y;
      vertex.color = pack(kWhite.shaded(lerp(shade * 0.9f, 1.f, fromLine)));
      vertex.finish = {.gloss = 105, .glow = toByte(male ? 0.85f - 0.6f * square(fromLine) : 1)};
    };
  };
  const auto bow = [&](float t) {
    // The notch in the middle of the upper lip. A man's lip is 0.76 × 5.8 = 4.4 mm high at the
    // centre, and about 5.4 mm at |t| = 0.26, where the dip has run out.
    const float dip = 0.24f * smoothStep(0.26f, 0, std::abs(t));
    return line(t) + Vec2(0, (male ? 0.0058f : 0.0072f) * (std::pow(arch(t), 1.15f) - dip));
  };
  const auto pout = [&](float t) { return line(t) - Vec2(0, (male ? 0.0072f : 0.0088f) * std::pow(arch(t), 0.85f)); };
  mesh.append(meshOf({line, bow, 0.0003f, 0.0012f, lip(0.9f)}, build));
  mesh.append(meshOf({pout, line, 0.0003f, 0.002f, lip(1)}, build));
  // The dark line between the lips stands 1.1 mm off the skin, above the lips' 0.3 mm edges, and
  // so covers their join.
  const auto parting = [&](float side) {
    return [=](float t) { return line(1.1f * t) + Vec2(0, side * (0.00035f + 0.0004f * arch(t))); };
  };
  mesh.append(meshOf({parting(-1), parting(1), 0.0011f, 0, inColor({0.48f, 0.28f, 0.28f})}, build));
}

// The order of strips and their vertex counts do not depend on `open`, which is what lets `rigged`
// compare two results index by index.
MeshData features(Build build, float open) {
  MeshBuilder mesh;
  mesh.mirrored([&] { addLids(mesh, build, open); });
  addMouth(mesh, build);
  return std::move(mesh.data());
}

/// Moves a mesh from the head's space onto the body. `shut` is the same mesh's first vertices with the eyes closed.
MeshData rigged(MeshData mesh, const MeshData& shut, Build build) {
  // The offsets are taken while both meshes are still in the head's space; after the shift below
  // they would contain the height of the head too. `shut` must not have more vertices than `mesh`.
  BlendShape blink{std::string(kBlinkShape)};
  for (std::uint32_t i = 0; i < shut.vertices.size(); ++i) {
    blink.offsets.push_back({i, shut.vertices[i].position - mesh.vertices[i].position});
  }
  for (Vertex& vertex : mesh.vertices) vertex.position += kHeadCenter;
  rigCharacterMesh(mesh, build);
  mesh.blendShapes.push_back(std::move(blink));
  return mesh;
}

}  // namespace

// Lays a grid of 17 columns by 5 rows over the strip, column by column from the lower curve up.
// The count is fixed, whatever the curves do, even if they coincide. `finish` is called for each
// vertex and must not be empty.
MeshData meshOf(const FaceStrip& strip, Build build) {
  constexpr std::uint32_t kColumns = 17;
  constexpr std::uint32_t kRows = 5;
  const Field head = [build](Vec3 point) { return toHead(point, build); };
  MeshData mesh;
  for (std::uint32_t index = 0; index < kColumns * kRows; ++index) {
    const std::uint32_t column = index / kRows;
    const std::uint32_t row = index % kRows;
    // The columns crowd toward the ends, where outlines curve most.
    const Vec2 at(std::sin(kPi * (static_cast<float>(column) / (kColumns - 1.f) - 0.5f)),
                  static_cast<float>(row) / (kRows - 1.f));
    // Drops each grid point from in front of the face straight back onto the skin, so the curves
    // need only two coordinates.
    const Vec3 skin = surfaceAlong(head, {Vec3(lerp(strip.lower(at.x), strip.upper(at.x), at.y), 0.15f), -kForward});
    const float height = strip.lift + strip.bulge * std::sqrt(std::max(0.f, arch(at.x) * arch(2 * at.y - 1)));
    const Vec3 normal = normalOf(head, skin);
    Vertex& vertex = mesh.vertices.emplace_back(Vertex{skin + normal * height, normal});
    strip.finish(vertex, at);
    // The first column and the bottom row have no cell behind them. Vertex 6, for example, closes
    // the cell of 0, 5, 6 and 1.
    if (index < kRows || index % kRows == 0) continue;
    mesh.indices.insert(mesh.indices.end(),
                        {index - kRows - 1, index - 1, index, index - kRows - 1, index, index - kRows});
  }
  // Flat strips keep the skin's own normals and so are lit like the skin around them.
  if (strip.bulge > 0) smoothNormals(mesh);
  return mesh;
}

MeshData bodyMesh(Build build) {
  const Field body = [build](Vec3 point) { return toBody(point, build); };
  const Field hand = [build](Vec3 point) { return toHand(point, build); };
  // Positive only where a point is both beyond the wrist seam and on the arm's side.
  const Field pastWrist = [build](Vec3 p) { return std::min(alongArm(p, build) - kWristSeam, towardArm(p, build)); };
  // Below 0.8 the wrist cut is switched off, or it could take pieces of the legs, which also lie
  // far down along the arm.
  MeshData skin = trimmed(surfaceOf(body, {{-0.55f, -0.04f, -0.16f}, {0.55f, 1.52f, 0.2f}}, kBodyCell),
                          {belowJaw, [&](Vec3 p) { return p.y < 0.8f ? -1 : pastWrist(p); }});
  shadeCreases(skin, body, 0.02f);
  // The box reaches 12 cm each way from a point 6 cm past the arm's end; the wrist seam, 9.5 cm
  // back from there, is still inside.
  const Vec3 palm = restingArm(build).at(kUp * -(kArmLength + 0.06f));
  MeshData right = trimmed(surfaceOf(hand, {palm - 0.12f, palm + 0.12f}, kHandCell),
                           {[&](Vec3 p) { return -pastWrist(p) - kSeamOverlap; }});
  shadeCreases(right, hand, 0.008f);

  MeshBuilder mesh;
  mesh.append(skin).mirrored([&] { mesh.append(right); });
  // Hidden inside the head, whose shadow it casts far more cheaply.
  mesh.ellipsoid(kHeadCenter, {0.078f, 0.115f, 0.082f});
  addUnderwear(mesh, skin, 0.76f, 0.99f, build);
  if (build == Build::Female) addUnderwear(mesh, skin, 1.19f, 1.325f, build);
  mesh.edit([](Vertex& vertex) { vertex.uv = onBodyMap(vertex.position); });
  rigCharacterMesh(mesh.data(), build);
  return std::move(mesh.data());
}

bool isByFineFeatures(Vec3 point) {
  // Folding onto the right half lets one set of tests serve both sides; the limits on z keep out
  // the back of the head.
  const Vec3 local = mirroredRight(point - kHeadCenter);
  const bool byEye = length(Vec2(local) - kEyeCenter) < 0.03f && local.z > 0.03f;
  const bool byNoseOrMouth = local.x < 0.042f && local.y > kMouthHeight - 0.022f && local.y < 0.01f && local.z > 0.05f;
  const bool byEar = local.x > 0.075f && std::abs(local.y + 0.014f) < 0.036f && std::abs(local.z) < 0.032f;
  return byEye || byNoseOrMouth || byEar;
}

MeshData headSurface(Build build) {
  const Field head = [build](Vec3 point) { return toHead(point, build); };
  // The box is in the head's space but the seam in the body's, hence the added `kHeadCenter`.
  MeshData skin = trimmed(surfaceOf(head, {{-0.125f, -0.2f, -0.13f}, {0.125f, 0.145f, 0.135f}}, kHeadCell),
                          {[](Vec3 p) { return -belowJaw(p + kHeadCenter) - kSeamOverlap; }});
  shadeCreases(skin, head, 0.012f);
  return skin;
}

/// The top and back of the head, which are round and mostly under hair, in larger triangles; the face, ears and jaw
/// keep every vertex.
MeshData plainerCranium(const MeshData& skin) {
  // Done before the features are joined on, so that dropping vertices cannot upset the order the
  // blink relies on.
  MeshData plainer = skin;
  plainer.indices = coarserTriangles(skin, kCraniumCell, Likeness::Looks, [](const Vertex& vertex) {
    return vertex.position.z > -0.035f && vertex.position.y < 0.055f;
  });
  return compacted(plainer);
}

MeshData headMesh(Build build) {
  MeshBuilder mesh;
  mesh.append(features(build, 1)).append(plainerCranium(headSurface(build))).edit([](Vertex& vertex) {
    const Vec3 point = vertex.position;
    // u runs from 0 at the nose through 0.5 at the ear to 1 at the nape. This needs the head's
    // space, so it comes before `rigged`.
    vertex.uv = {std::atan2(std::abs(point.x), point.z) / kPi, fractionBetween(kFaceMapBottom, kFaceMapTop, point.y)};
  });
  return rigged(std::move(mesh.data()), features(build, 0), build);
}

MeshData eyesMesh(Build build) { return rigged(eyeballs(build, 1), eyeballs(build, 0), build); }

}  // namespace lumbreck
