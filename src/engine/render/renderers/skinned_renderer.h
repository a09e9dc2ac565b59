// Shows a mesh bent by bones and blend shapes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace lumbreck {

struct View;

/// The mesh is deformed on the processor, and only in frames in which a camera sees it. Meshes in `lods` use the same
/// bones, and blend shapes by the same index.
class SkinnedRenderer : public MeshRenderer {
 public:
  static constexpr float kFullWeight = 100;

  using MeshRenderer::MeshRenderer;

  /// Fewer, larger triangles over the vertices of whatever mesh it shows, made when first needed (`coarserTriangles`).
  /// A cell of 0 leaves them as they are.
  struct Coarsening {
    /// Where the mesh itself is shown from this distance on.
    float fromDistance = kInfinity;
    float cell = 0;
    /// For the shadow at any distance.
    float shadowCell = 0;
    /// Vertices, at rest, that are merged with none, as those of features finer than a cell.
    bool (*keeps)(const Vertex&) = nullptr;
  };

  Coarsening coarsening;

  /// Whether a triangle, given its corners at rest, is hidden in any pose, as skin under clothes is.
  using Cover = std::function<bool(const Vertex&, const Vertex&, const Vertex&)>;
  /// Leaves the triangles that `cover` hides out of what the cameras see, though not out of the shadow. Set again when
  /// what it hides changes; an empty one hides nothing.
  void setCover(Cover cover);

  /// For a portrait that an orthographic camera takes of it: sends such a camera only the posed triangles that reach
  /// into its picture and, unless the material is two-sided, face it (`OrthographicCut`).
  bool cutsToPicture = false;

  /// One for each of the mesh's bind poses; may be replaced at any time. An empty one leaves its vertices at rest.
  std::vector<Ref<SceneObject>> bones;
  Ref<SceneObject> rootBone;

  /// The first blend shape of that name, or −1.
  int blendShapeIndex(std::string_view name) const;
  /// 0..`kFullWeight`.
  void setBlendShapeWeight(int index, float weight);
  float blendShapeWeight(int index) const;

  /// The vertices of `source` as they stand now, in the world.
  std::vector<Vertex> posedVertices(const Mesh& source) const;
  /// The rest pose's box with room to move, carried along by the first bone.
  Bounds bounds() const override;
  void addTo(DrawList& list) override;

 private:
  Mat4 boneMatrix(const MeshData& source, std::size_t bone) const;

  /// A mesh posed for the cameras, and what its triangles were taken from.
  struct Posed {
    std::shared_ptr<Mesh> mesh;
    std::weak_ptr<Mesh> from;
    std::uint32_t fromVersion = 0;
    float cell = 0;
    std::uint32_t coverVersion = 0;
  };
  /// The triangles shown of one mesh, where they are not all of its own.
  struct Shown {
    std::weak_ptr<Mesh> from;
    std::uint32_t fromVersion = 0;
    float cell = 0;
    std::uint32_t coverVersion = 0;
    std::vector<std::uint32_t> indices;
  };

  const std::vector<std::uint32_t>& trianglesOf(const std::shared_ptr<Mesh>& source, float cell, int slot) const;
  const std::shared_ptr<Mesh>& posed(int slot, const std::shared_ptr<Mesh>& source, float cell,
                                     std::vector<Vertex> vertices) const;
  const std::shared_ptr<Mesh>& posedInPicture(const View& view, const std::shared_ptr<Mesh>& source, float cell,
                                              std::vector<Vertex> vertices) const;

  std::vector<float> weights_;
  Cover cover_;
  /// Counts the changes of `cover_`.
  std::uint32_t coverVersion_ = 0;
  mutable NotCopied<std::array<Posed, 2>> poses_;
  mutable NotCopied<std::array<Shown, 2>> shown_;
};

}  // namespace lumbreck
