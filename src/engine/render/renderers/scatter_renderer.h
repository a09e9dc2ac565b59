// Shows one model many times over: a forest, a fence, the sleepers of a line.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace lumbreck {

struct ScatterInstance {
  /// In the space of the renderer's object.
  Mat4 placement;
  /// Multiplies the vertex colours.
  Color tint = kWhite;
};

/// Each instance is culled and picks its level of detail by itself, so one renderer can cover a whole level.
class ScatterRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  void setInstances(std::vector<ScatterInstance> instances);
  const std::vector<ScatterInstance>& instances() const { return instances_; }

  Bounds bounds() const override;
  void addTo(DrawList& list) override;

 private:
  struct Placed {
    Mat4 matrix;
    Color tint;
    Bounds bounds;
  };
  /// The instances of one square of ground, culled together first.
  struct Cell {
    Bounds bounds;
    std::vector<Placed> members;
  };
  struct Grid {
    std::vector<Cell> cells;
    const Mesh* mesh = nullptr;
    std::uint32_t transformVersion = 0;
  };

  const std::vector<Cell>& cells() const;

  std::vector<ScatterInstance> instances_;
  mutable NotCopied<Grid> grid_;
};

}  // namespace lumbreck
