// Turns a tile of heights into as few triangles as keep its shape.
#pragma once

#include <functional>
#include <memory>

#include "content/scenery/site/grid.h"
#include "engine/render/mesh.h"

namespace lumbreck {

/// Halves right-angled triangles until they are near enough to the heights, which leaves no cracks inside the tile. A
/// skirt round the edge hides those between tiles.
class GroundMesher {
 public:
  using NormalAt = std::function<Vec3(Vec2)>;
  using IsHole = std::function<bool(Vec3 a, Vec3 b, Vec3 c)>;

  /// `heights` is square, with a power of two of cells, and must outlive the mesher.
  explicit GroundMesher(const Grid<float>& heights);

  /// Texture coordinates run from `uvInset` to 1 − `uvInset` across the tile. Only the GPU keeps it once it is drawn.
  std::shared_ptr<Mesh> build(float tolerance, float uvInset, const NormalAt& normalAt, const IsHole& isHole) const;

 private:
  struct Cell {
    int column = 0;
    int row = 0;
  };
  struct Output;

  void measure(Cell middle, Cell toEnd, const std::vector<Cell>& toFiner);
  void split(Output& output, Cell a, Cell b, Cell apex) const;
  std::uint32_t vertexAt(Output& output, Cell cell) const;
  void addSkirt(Output& output, Cell from, Cell to) const;

  const Grid<float>& heights_;
  int cells_;
  /// How wrong the ground would be, at or below each point, if that point were left out.
  Grid<float> errors_;
};

}  // namespace lumbreck
