/*
 * Computes how every blend shape moves a mesh modelled at rest. A shape is a function of position
 * and build, not of the mesh, so layers that lie at the same place move alike. `moveOf` brings a
 * point to the right side, and into the head's space for the face, before asking the shape, then
 * mirrors the answer. `rigCharacterMesh` runs this over the vertices, derives the change of each
 * normal from nearby moves, and stores what is large enough to matter.
 */
#include "content/models/characters/body_shapes.h"

#include "content/models/characters/anatomy.h"

namespace lumbreck {
namespace {

// A height above the ground, not in the head's space; it keeps the face's shapes off the trunk.
constexpr float kLowestFacePoint = 1.42f;
constexpr float kNormalStep = 0.001f;
constexpr float kSmallestMove = 2e-5f;

/// 1 at `center`, falling smoothly to 0 at `reach` from it.
float near(Vec3 point, Vec3 center, Vec3 reach) {
  // Halfway out the weight is (1 - 0.25) squared, about 0.56. Squaring also flattens the slope at
  // the edge, so no crease shows there.
  return square(std::max(0.f, 1 - lengthSquared((point - center) / reach)));
}

/// 1 over the whole of the right eye, so that it moves without being bent.
float nearEye(Vec3 p) {
  const float away = length((p - Vec3(kEyeCenter, 0.09f)) / Vec3(0.042f, 0.036f, 0.06f));
  return smoothStep(1, 0.4f, away);
}

Vec3 fromEye(Vec3 p) { return {p.x - kEyeCenter.x, p.y - kEyeCenter.y, 0}; }
float nearMouth(Vec3 p) { return near(p, {0, kMouthHeight, 0.095f}, {0.06f, 0.032f, 0.05f}); }
float nearMouthCorner(Vec3 p) { return near(p, {0.03f, kMouthHeight + 0.004f, 0.085f}, {0.032f, 0.036f, 0.05f}); }
float nearNose(Vec3 p) { return near(p, {0, kNoseHeight, 0.112f}, {0.036f, 0.028f, 0.03f}); }
Vec3 aside(Vec3 p) { return {p.x, 0, 0}; }

Vec3 trunkGirth(Vec3 p, float height, float reach) {
  // `near` sees the height alone, so a whole slice of the trunk swells together. The last step
  // fades it between x = 0.19 and 0.3, leaving the arms to `armGirth`.
  return flattened(p) * near({0, p.y, 0}, {0, height, 0}, Vec3(reach)) * smoothStep(0.3f, 0.19f, p.x);
}

Vec3 armGirth(Vec3 p, Build build) {
  const Pose arm = restingArm(build);
  const float along = alongArm(p, build);
  const float share =
      smoothStep(-0.04f, 0.04f, towardArm(p, build)) * smoothStep(0.5f, 0.2f, along) * smoothStep(-0.08f, 0.12f, along);
  // Subtracting the axis point at the same depth leaves the offset across the arm, so the arm
  // thickens without growing longer. The share is gone by 0.5 m down the arm, and above a height
  // of 1.47 m.
  return (p - arm.at(kUp * -along)) * share * smoothStep(1.47f, 1.43f, p.y);
}

Vec3 legGirth(Vec3 p) {
  // The axis slopes inward going up: halfway, at y = 0.49, x is 0.118, where the knee is modelled.
  const Vec3 axis(lerp(0.148f, 0.088f, fractionBetween(0.08f, 0.9f, p.y)), p.y, 0);
  const float share = smoothStep(0.15f, 0.5f, p.y) * smoothStep(0.98f, 0.8f, p.y) * smoothStep(0.34f, 0.26f, p.x);
  // Sideways movement shrinks to nothing at x = 0. Otherwise the two mirrored halves would pull
  // apart or cross between the thighs.
  return (p - axis) * Vec3(smoothStep(0, axis.x, p.x), 0, 1) * share;
}

/// The move of a point on the right side; the left mirrors it. Points of the face are in the head's space.
struct Shape {
  std::string_view name;
  Vec3 (*move)(Vec3 point, Build build);
  bool isOfFace;
  bool isRightOnly = false;
};

// The functions are stored as plain pointers, so the lambdas may not capture anything.
constexpr Shape kShapes[] = {
    {"Face_Round",
     [](Vec3 p, Build) {
       // Proportional to x, so the middle of the face stays put and the halves stay joined; at x =
       // 0.05 the move is at most 8.5 mm.
       return aside(p) * 0.17f * near(p, {0.05f, -0.062f, 0.04f}, {0.1f, 0.075f, 0.1f});
     },
     true},
    {"Face_Square",
     [](Vec3 p, Build) {
       return Vec3(0.27f * p.x, -0.004f, 0) * near(p, {0.04f, -0.102f, 0.04f}, {0.09f, 0.055f, 0.09f});
     },
     true},
    {"Face_Heart",
     [](Vec3 p, Build) {
       return Vec3(-0.2f * p.x, -0.007f, 0.002f) * near(p, {0.02f, -0.105f, 0.055f}, {0.1f, 0.065f, 0.085f});
     },
     true},
    {"Eyes_Wide", [](Vec3 p, Build) { return Vec3(0.004f, 0, -0.0015f) * nearEye(p); }, true},
    {"Eyes_Close", [](Vec3 p, Build) { return Vec3(-0.004f, 0, 0.001f) * nearEye(p); }, true},
    {"Eyes_High", [](Vec3 p, Build) { return kUp * 0.004f * nearEye(p); }, true},
    {"Eyes_Low", [](Vec3 p, Build) { return kUp * -0.004f * nearEye(p); }, true},
    {"Eyes_Large", [](Vec3 p, Build) { return fromEye(p) * 0.17f * nearEye(p); }, true},
    {"Eyes_Almond",
     [](Vec3 p, Build) { return Vec3(0.05f * fromEye(p).x, 0.09f * fromEye(p).x - 0.24f * p.y, 0) * nearEye(p); },
     true},
    {"Nose_Wide", [](Vec3 p, Build) { return Vec3(0.55f * p.x, 0, -0.002f) * nearNose(p); }, true},
    {"Nose_Long", [](Vec3 p, Build) { return Vec3(0, -0.003f, 0.009f) * nearNose(p); }, true},
    {"Lips_Full", [](Vec3 p, Build) { return Vec3(0, 0.5f * (p.y - kMouthHeight), 0.002f) * square(nearMouth(p)); },
     true},
    {"Mouth_Wide", [](Vec3 p, Build) { return Vec3(0.32f * p.x, 0, -0.1f * p.x) * nearMouth(p); }, true},
    {"Mouth_Smile", [](Vec3 p, Build) { return Vec3(0.003f, 0.0048f, -0.001f) * nearMouthCorner(p); }, true},
    {"Mouth_Calm", [](Vec3 p, Build) { return kUp * -0.0012f * nearMouthCorner(p); }, true},
    {"Mouth_Smirk", [](Vec3 p, Build) { return Vec3(0.003f, 0.0065f, -0.001f) * nearMouthCorner(p); }, true, true},
    {"Body_Muscle",
     [](Vec3 p, Build build) {
       return trunkGirth(p, 1.29f, 0.19f) * 0.13f + armGirth(p, build) * 0.22f + legGirth(p) * 0.1f;
     },
     false},
    {"Body_Heavy",
     [](Vec3 p, Build build) {
       return trunkGirth(p, 1.07f, 0.34f) * Vec3(0.2f, 0, 0.36f) + armGirth(p, build) * 0.14f + legGirth(p) * 0.18f;
     },
     false},
    {"Body_Slim",
     [](Vec3 p, Build build) { return (trunkGirth(p, 1.1f, 0.34f) + armGirth(p, build) + legGirth(p)) * -0.13f; },
     false}};

Vec3 moveOf(const Shape& shape, Vec3 point, Build build) {
  // Compared in the body's space, so this has to come before `kHeadCenter` is subtracted.
  if (shape.isOfFace && point.y < kLowestFacePoint) return {};
  if (shape.isRightOnly && point.x < 0) return {};
  const Vec3 move = shape.move(mirroredRight(shape.isOfFace ? point - kHeadCenter : point), build);
  return point.x < 0 ? move * Vec3(-1, 1, 1) : move;
}

/// How a normal turns when the surface around it is moved.
Vec3 turnOf(const Shape& shape, const Vertex& vertex, Vec3 move, Build build) {
  // Any direction along the surface will do. Near a vertical normal `kUp` would be almost parallel
  // to it and the cross product would vanish, so `kRight` takes over.
  const Vec3 across = normalize(cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
  const auto bent = [&](Vec3 way) {
    // Steps 1 mm along the surface and adds the change in the move per metre, which gives the
    // direction after bending.
    return way + (moveOf(shape, vertex.position + way * kNormalStep, build) - move) / kNormalStep;
  };
  // For an unbent surface this cross product is the normal itself, so the stored turn is zero.
  return directionOf(cross(bent(across), bent(cross(vertex.normal, across)))) - vertex.normal;
}

}  // namespace

std::vector<std::string_view> bodyShapeNames() {
  std::vector<std::string_view> names;
  for (const Shape& shape : kShapes) names.push_back(shape.name);
  return names;
}

void rigCharacterMesh(MeshData& mesh, Build build, float legBlend) {
  bindToHumanSkeleton(mesh, build, legBlend);
  for (const Shape& shape : kShapes) {
    BlendShape blend{std::string(shape.name)};
    for (std::uint32_t index = 0; index < mesh.vertices.size(); ++index) {
      const Vertex& vertex = mesh.vertices[index];
      const Vec3 move = moveOf(shape, vertex.position, build);
      if (lengthSquared(move) > square(kSmallestMove))
        blend.offsets.push_back({index, move, turnOf(shape, vertex, move, build)});
    }
    blend.offsets.shrink_to_fit();
    // A mesh carries just the shapes that reach it, so a shape's index differs between meshes and
    // has to be looked up by name.
    if (!blend.offsets.empty()) mesh.blendShapes.push_back(std::move(blend));
  }
  // Worn things stay in memory as long as their wearers.
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  mesh.skin.shrink_to_fit();
}

}  // namespace lumbreck
