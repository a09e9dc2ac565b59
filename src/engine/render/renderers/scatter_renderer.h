// Shows one model many times over: a forest, a fence, the sleepers of a line.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace lumbreck {

struct View;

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

  /// For a scatter that its camera looks at from one place for long, as a board seen whole is. Once the view and the
  /// sun have stood still for a few frames, its instances are drawn merged into one mesh for each state, without the
  /// triangles that the camera would cull as facing away from it, nor, in the shadow, those that the shadow map would.
  /// A view that moves draws them one by one, as any other scatter does.
  bool mergesInStillView = false;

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

  /// The view that the instances were last chosen for, and what was merged for it once it stood still.
  struct StillView;

  const std::vector<Cell>& cells() const;
  /// Chooses every instance for the view, and adds them merged once it has stood still.
  void addChosen(DrawList& list);
  void merge(StillView& still, const View& view) const;
  void addEach(DrawList& list, const StillView& still) const;

  std::vector<ScatterInstance> instances_;
  mutable NotCopied<Grid> grid_;
  mutable NotCopied<std::shared_ptr<StillView>> still_;
};

}  // namespace lumbreck
