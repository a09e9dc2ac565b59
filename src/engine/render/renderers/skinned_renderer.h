// Shows a mesh bent by bones and blend shapes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace lumbreck {

/// The mesh is deformed on the processor, and only in frames in which a camera sees it. Meshes in `lods` use the same
/// bones, and blend shapes by the same index.
class SkinnedRenderer : public MeshRenderer {
 public:
  static constexpr float kFullWeight = 100;

  using MeshRenderer::MeshRenderer;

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

  std::vector<float> weights_;
  NotCopied<std::shared_ptr<Mesh>> posed_;
  /// The mesh that `posed_` has the triangles of.
  NotCopied<std::weak_ptr<Mesh>> posedFrom_;
  std::uint32_t posedFromVersion_ = 0;
};

}  // namespace lumbreck
