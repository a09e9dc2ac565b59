// The skin of a detailed character: body, head and eyes, and the strips of which the face's features are made.
#pragma once

#include <functional>
#include <string_view>

#include "content/modelling/mesh_builder.h"
#include "content/models/characters/anatomy.h"
#include "content/models/people/human_rig.h"

namespace lumbreck {

/// The blend shape of the head and eyes that shuts the lids.
inline constexpr std::string_view kBlinkShape = "Blink";

MeshData bodyMesh(Build build);
/// Whether a point of the head at rest, in the body's space, lies by the eyes, nose, mouth or ears: their lids, lips
/// and folds are finer than the cells that coarsen the head seen from afar.
bool isByFineFeatures(Vec3 point);
MeshData headMesh(Build build);
MeshData eyesMesh(Build build);
/// The bare surface of the head, in its own space.
MeshData headSurface(Build build);

/// The maps of the body are front views of its right half, this large.
inline constexpr Vec2 kBodyMapSize{0.64f, 1.6f};
/// Where a point of the body, or of what it wears, at rest lies on its maps.
inline Vec2 onBodyMap(Vec3 point) { return Vec2(mirroredRight(point)) / kBodyMapSize; }
/// The maps of the face are wrapped round its right half, from the nose to the nape, between these heights.
inline constexpr float kFaceMapBottom = -0.16f;
inline constexpr float kFaceMapTop = 0.14f;
/// The iris map spans this many metres, with the pupil in its middle.
inline constexpr float kIrisMapSize = 0.03f;

/// A cushion that lies on the face between two curves, as seen from the front in the head's space.
struct FaceStrip {
  /// From −1 to 1, toward +x.
  std::function<Vec2(float)> lower;
  std::function<Vec2(float)> upper;
  /// How far its edges and its middle stand off the skin.
  float lift = 0.0005f;
  float bulge = 0.001f;
  /// Is given each vertex, with how far along (−1..1) and up (0..1) the strip it lies.
  std::function<void(Vertex&, Vec2)> finish;
};
MeshData meshOf(const FaceStrip& strip, Build build);

}  // namespace lumbreck
