#include "engine/render/renderers/scatter_renderer.h"

#include <map>

#include "engine/render/view/draw_list.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kCellSize = 64;

}  // namespace

void ScatterRenderer::setInstances(std::vector<ScatterInstance> instances) {
  instances_ = std::move(instances);
  // Scenery scatters tens of thousands, gathered one by one, and keeps them for the level.
  instances_.shrink_to_fit();
  *grid_ = {};
}

const std::vector<ScatterRenderer::Cell>& ScatterRenderer::cells() const {
  const std::uint32_t version = object().transformVersion();
  if (grid_->mesh == mesh.get() && grid_->transformVersion == version) return grid_->cells;
  *grid_ = {{}, mesh.get(), version};
  if (!mesh) return grid_->cells;

  std::map<std::pair<float, float>, Cell> cellAt;
  for (const ScatterInstance& instance : instances_) {
    const Mat4 matrix = object().worldMatrix() * instance.placement;
    const Vec3 square = floor(Vec3(matrix[3]) / kCellSize);
    Cell& cell = cellAt[{square.x, square.z}];
    cell.members.push_back({matrix, instance.tint, mesh->bounds().transformed(matrix)});
    cell.bounds.include(cell.members.back().bounds);
  }
  grid_->cells.reserve(cellAt.size());
  for (auto& [square, cell] : cellAt) {
    cell.members.shrink_to_fit();
    grid_->cells.push_back(std::move(cell));
  }
  return grid_->cells;
}

Bounds ScatterRenderer::bounds() const {
  Bounds all;
  for (const Cell& cell : cells()) all.include(cell.bounds);
  return all;
}

void ScatterRenderer::addTo(DrawList& list) {
  for (const Cell& cell : cells()) {
    const Sight sight = list.sightOf(*this, cell.bounds);
    if (!sight || !meshAtDistance(mesh, lods, sight.detailDistance)) continue;
    for (const Placed& member : cell.members) addPlaced(list, member.bounds, member.matrix, member.tint);
  }
}

}  // namespace lumbreck
