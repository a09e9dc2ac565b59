/*
 * Simplifies a square tile by halving right-angled triangles from the top down. The constructor
 * first works from the bottom up, storing at each point the largest error that leaving it out
 * would cause there or at the finer points that depend on it. Building then starts from two
 * triangles and splits wherever the stored error is over the tolerance, making shared vertices on
 * the way and hanging a skirt from the tile's edges. The errors don't depend on the tolerance, so
 * one mesher can build many meshes.
 */
#include "content/scenery/site/ground_mesh.h"

#include "content/scenery/site/course.h"

namespace lumbreck {

// The state of a single build, passed down through the recursion so that the mesher itself stays
// unchanged. It refers to the caller's functions and must not outlive the call.
struct GroundMesher::Output {
  float tolerance;
  float uvInset;
  const NormalAt& normalAt;
  const IsHole& isHole;
  /// The vertex of each point, or −1.
  Grid<int> vertices;
  MeshData mesh;
};

GroundMesher::GroundMesher(const Grid<float>& heights)
    : heights_(heights), cells_(heights.columns() - 1), errors_(heights.area(), heights.spacing()) {
  // From the finest triangles up: first the middles of the squares' sides, then the middles of the squares.
  for (int half = 1; half < cells_; half *= 2) {
    // Zero in the first round, where nothing finer exists: each step then leads back to the point
    // itself, whose error is still 0.
    const int quarter = half / 2;
    const std::vector<Cell> diagonal = {
        {quarter, quarter}, {-quarter, quarter}, {quarter, -quarter}, {-quarter, -quarter}};
    const std::vector<Cell> straight = {{half, 0}, {-half, 0}, {0, half}, {0, -half}};
    for (int line = 0; line <= cells_; line += 2 * half) {
      for (int middle = half; middle < cells_; middle += 2 * half) {
        measure({middle, line}, {half, 0}, diagonal);
        measure({line, middle}, {0, half}, diagonal);
      }
    }
    for (int row = half; row < cells_; row += 2 * half) {
      for (int column = half; column < cells_; column += 2 * half) {
        // Diagonals alternate like a chessboard, matching the long sides that `split` arrives at.
        // The largest square rises, as the two triangles in `build` do.
        const bool rises = (row / (2 * half) + column / (2 * half)) % 2 == 0;
        measure({column, row}, {half, rises ? half : -half}, straight);
      }
    }
  }
}

void GroundMesher::measure(Cell middle, Cell toEnd, const std::vector<Cell>& toFiner) {
  const float between = (heights_.at(middle.column - toEnd.column, middle.row - toEnd.row) +
                         heights_.at(middle.column + toEnd.column, middle.row + toEnd.row)) /
                        2;
  // With ends at 10 and 14 and the middle at 13, the error is 1. If a finer point has 2.5, that is
  // stored instead, so a coarse triangle always splits before a finer one inside it has to.
  float error = std::abs(between - heights_.at(middle.column, middle.row));
  for (const Cell step : toFiner) {
    const Cell finer{middle.column + step.column, middle.row + step.row};
    // Points beyond the tile are unknown here, so two neighbours may split their common edge
    // differently.
    if (std::min(finer.column, finer.row) < 0 || std::max(finer.column, finer.row) > cells_) continue;
    error = std::max(error, errors_.at(finer.column, finer.row));
  }
  errors_.at(middle.column, middle.row) = error;
}

std::shared_ptr<Mesh> GroundMesher::build(float tolerance, float uvInset, const NormalAt& normalAt,
                                          const IsHole& isHole) const {
  Output output{tolerance, uvInset, normalAt, isHole, Grid<int>(heights_.area(), heights_.spacing(), -1), {}};
  // Two halves that share the rising diagonal, with its ends swapped so that both wind the same
  // way.
  split(output, {cells_, cells_}, {0, 0}, {0, cells_});
  split(output, {0, 0}, {cells_, cells_}, {cells_, 0});
  // Only the GPU reads a tile's mesh, since a height field is what things collide with, but every tile of a level waits
  // until it is first drawn.
  output.mesh.vertices.shrink_to_fit();
  output.mesh.indices.shrink_to_fit();
  auto mesh = std::make_shared<Mesh>(std::move(output.mesh));
  mesh->letGoOnceUploaded();
  return mesh;
}

/// The long side runs from `a` to `b`.
void GroundMesher::split(Output& output, Cell a, Cell b, Cell apex) const {
  const Cell middle{(a.column + b.column) / 2, (a.row + b.row) / 2};
  // With legs of one cell, the long side has no grid point at its middle, and the rounded `middle`
  // must not be looked up. Otherwise both triangles on a long side read the same error and split
  // alike, which prevents cracks.
  const bool isSmallest = std::abs(a.column - apex.column) + std::abs(a.row - apex.row) <= 1;
  if (!isSmallest && errors_.at(middle.column, middle.row) > output.tolerance) {
    // Each leg becomes the long side of a half, with the right angle at `middle`. The order of the
    // corners keeps the winding.
    split(output, apex, a, middle);
    split(output, b, apex, middle);
    return;
  }
  const std::uint32_t corners[] = {vertexAt(output, a), vertexAt(output, b), vertexAt(output, apex)};
  const auto position = [&](int corner) { return output.mesh.vertices[corners[corner]].position; };
  // Leaves before the skirts, so that none hangs across the opening.
  if (output.isHole(position(0), position(1), position(2))) return;
  output.mesh.indices.insert(output.mesh.indices.end(), std::begin(corners), std::end(corners));
  addSkirt(output, a, b);
  addSkirt(output, b, apex);
  addSkirt(output, apex, a);
}

std::uint32_t GroundMesher::vertexAt(Output& output, Cell cell) const {
  // A reference into the table, so that setting it below lets later triangles share the vertex.
  int& index = output.vertices.at(cell.column, cell.row);
  if (index >= 0) return index;
  index = static_cast<int>(output.mesh.vertices.size());
  const Vec2 point = heights_.pointAt(cell.column, cell.row);
  output.mesh.vertices.push_back({
      .position = atHeight(point, heights_.at(cell.column, cell.row)),
      .normal = output.normalAt(point),
      .uv = output.uvInset + Vec2(cell.column, cell.row) * ((1 - 2 * output.uvInset) / cells_),
  });
  return index;
}

void GroundMesher::addSkirt(Output& output, Cell from, Cell to) const {
  const bool onEdge =
      (from.column == to.column && from.column % cells_ == 0) || (from.row == to.row && from.row % cells_ == 0);
  if (!onEdge) return;
  const std::uint32_t start = vertexAt(output, from);
  const std::uint32_t end = vertexAt(output, to);
  // The lowered copies belong to this skirt alone and are not entered in the table. They keep the
  // normal and texture coordinates of the edge, so the skirt is coloured like the ground above it.
  const auto under = static_cast<std::uint32_t>(output.mesh.vertices.size());
  for (const std::uint32_t top : {start, end}) {
    Vertex lowered = output.mesh.vertices[top];
    // A tolerance of 0.4 and a spacing of 4 give a skirt 3.2 deep.
    lowered.position.y -= 3 * output.tolerance + heights_.spacing() / 2;
    output.mesh.vertices.push_back(lowered);
  }
  output.mesh.indices.insert(output.mesh.indices.end(), {end, start, under, end, under, under + 1});
}

}  // namespace lumbreck
