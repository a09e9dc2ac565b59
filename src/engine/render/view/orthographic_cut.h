// Cuts a mesh to what an orthographic camera can show of it, as a photograph's.
#pragma once

#include <cstdint>

#include "engine/render/mesh.h"

namespace lumbreck {

/// What an orthographic camera sees, in the space that its eye is given in.
class OrthographicCut {
 public:
  /// `halfExtent` is half the picture's width and height at the camera.
  OrthographicCut(Vec3 eye, Quat view, Vec2 halfExtent);

  /// The triangles that reach into its picture and, for a one-sided part, face the camera. The others give no pixel,
  /// and would each cost the rasteriser's vertex and setup work.
  MeshData seenOf(const MeshData& whole, bool oneSided = true) const;

 private:
  bool isSeen(const MeshData& mesh, const std::uint32_t* corners, bool oneSided) const;

  Vec3 eye_;
  Quat toView_;
  Vec2 halfExtent_;
};

}  // namespace lumbreck
