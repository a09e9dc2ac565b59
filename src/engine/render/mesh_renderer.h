// Shows a mesh at its object.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace lumbreck {

/// A simpler mesh that takes over from a distance on; none hides the thing there. Distances are to the nearest point of
/// the bounds and hold for quality 4; lower qualities shorten them.
struct Lod {
  float fromDistance = 0;
  std::shared_ptr<Mesh> mesh;
};

/// The mesh to show at `distance`; `lods` ascend.
const std::shared_ptr<Mesh>& meshAtDistance(const std::shared_ptr<Mesh>& nearest, const std::vector<Lod>& lods,
                                            float distance);

class MeshRenderer : public Renderer {
 public:
  /// Without a material, the standard one.
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh = {}, std::shared_ptr<Material> material = {});

  std::shared_ptr<Mesh> mesh;
  /// By ascending distance.
  std::vector<Lod> lods;
  /// Casts the shadow in place of the mesh that is shown, when set.
  std::shared_ptr<Mesh> shadowMesh;

  Bounds bounds() const override;
  void addTo(DrawList& list) override;

 protected:
  /// Adds the mesh once, at the level of detail that suits `box`.
  void addPlaced(DrawList& list, const Bounds& box, const Mat4& matrix, Color tint) const;

 private:
  /// Most meshes stand still, so their world bounds are worth keeping.
  struct KnownBounds {
    Bounds local;
    Bounds world;
    std::uint32_t transformVersion = 0;
  };

  mutable NotCopied<KnownBounds> known_;
};

}  // namespace lumbreck
