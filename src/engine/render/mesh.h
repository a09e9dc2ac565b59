// Triangle meshes. They are plain data, can be made on any thread, and need no GPU until they are drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace lumbreck {

/// How a surface takes light, 0..255 each. It is per vertex so that a whole model is one mesh with one material.
struct Finish {
  std::uint8_t gloss = 0;
  std::uint8_t metal = 0;
  /// Shines in its own colour at all hours: a signal lamp.
  std::uint8_t glow = 0;
  /// Shines with warm lamplight after dark, whatever its own colour: a window.
  std::uint8_t nightGlow = 0;
};

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  Color32 color{255, 255, 255, 255};
  Finish finish;
};

/// The bones that move a vertex; the weights add up to 1.
struct SkinWeights {
  std::array<std::uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};
};

/// A named change of shape: how far each vertex and its normal move at full weight.
struct BlendShape {
  struct Offset {
    std::uint32_t vertex = 0;
    Vec3 position;
    Vec3 normal;
  };

  std::string name;
  std::vector<Offset> offsets;
};

struct MeshData {
  std::vector<Vertex> vertices;
  /// Three a triangle, clockwise seen from the front: its normal is cross(b − a, c − a).
  std::vector<std::uint32_t> indices;
  /// One a vertex, or none for a rigid mesh.
  std::vector<SkinWeights> skin;
  /// One a bone: from the mesh's space into the bone's, at rest.
  std::vector<Mat4> bindPoses;
  std::vector<BlendShape> blendShapes;
};

class Mesh {
 public:
  explicit Mesh(MeshData data = {}) { replace(std::move(data)); }

  /// Empty once a mesh that lets go of its data has been uploaded.
  const MeshData& data() const { return data_; }
  const Bounds& bounds() const { return bounds_; }
  int triangleCount() const { return triangleCount_; }
  /// Whether none of it is glossy or metal.
  bool isMatt() const { return isMatt_; }
  /// May be called every frame.
  void replace(MeshData data) {
    data_ = std::move(data);
    triangleCount_ = static_cast<int>(data_.indices.size() / 3);
    ++trianglesVersion_;
    takeVertices();
  }
  /// Moves the vertices and keeps the triangles, as a pose does: the GPU's copy of the triangles stays, also once the
  /// mesh has let go of its data.
  void repose(std::vector<Vertex> vertices) {
    data_.vertices = std::move(vertices);
    takeVertices();
  }
  /// Changes with every `replace` and `repose`.
  std::uint32_t version() const { return version_; }
  /// Changes with every `replace`.
  std::uint32_t trianglesVersion() const { return trianglesVersion_; }
  /// For a mesh that only the GPU reads, such as a static crowd or a town's buildings: then only the GPU keeps its
  /// vertices. Bounds and counts stay, and `replace` still works.
  void letGoOnceUploaded() { letsGo_ = true; }
  /// Called by the renderer once the GPU has its own copy.
  void uploaded() {
    if (letsGo_) data_ = {};
  }

  std::string name;

 private:
  void takeVertices() {
    bounds_ = {};
    isMatt_ = true;
    for (const Vertex& vertex : data_.vertices) {
      bounds_.include(vertex.position);
      isMatt_ = isMatt_ && vertex.finish.gloss + vertex.finish.metal == 0;
    }
    ++version_;
  }

  MeshData data_;
  int triangleCount_ = 0;
  bool letsGo_ = false;
  Bounds bounds_;
  bool isMatt_ = true;
  std::uint32_t version_ = 0;
  std::uint32_t trianglesVersion_ = 0;
};

}  // namespace lumbreck
