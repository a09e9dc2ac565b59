#include "engine/render/renderers/scatter_renderer.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "engine/render/view/draw_list.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kCellSize = 64;
/// Frames for which a view must stand still before a scatter is merged for it, which takes a few milliseconds.
constexpr int kStillFrames = 10;
/// Sparing fewer triangles than this is worth less than a draw of its own, which the merged meshes may take where the
/// instances would have been drawn with those of other scatters of their mesh.
constexpr int kFewestSpared = 100;
/// The sine of the angle below which a triangle is too nearly edge-on to be left out for facing away: the rasteriser
/// works out its winding in its own rounding.
constexpr float kSurelyFacingAway = 1e-3f;

/// Whether a picture drawn through `worldToClip` culls the triangle, whose front winds clockwise, as facing away.
bool isCulled(const Mat4& worldToClip, const std::array<Vec3, 3>& corners) {
  std::array<Vec2, 3> onPicture;
  for (int corner = 0; corner < 3; ++corner) {
    const Vec4 clip = worldToClip * Vec4(corners.at(corner), 1);
    if (clip.w <= 0) return false;
    onPicture.at(corner) = Vec2(clip) / clip.w;
  }
  const Vec2 along = onPicture[1] - onPicture[0];
  const Vec2 across = onPicture[2] - onPicture[0];
  const float anticlockwise = along.x * across.y - along.y * across.x;
  return anticlockwise > kSurelyFacingAway * length(along) * length(across);
}

/// Appends `mesh` placed by `matrix`, with the normals that the vertex shader would give it, without the triangles that
/// `worldToClip` culls where there is one. A mirroring placement's triangles are turned round, to wind as others do.
void appendPlaced(MeshData& merged, const MeshData& mesh, const Mat4& matrix, const Mat4* worldToClip) {
  const glm::mat3 turn(matrix);
  const Vec3 squaredScale(lengthSquared(turn[0]), lengthSquared(turn[1]), lengthSquared(turn[2]));
  const bool mirrored = isMirrored(matrix);
  std::vector<std::uint32_t> placedIndex(mesh.vertices.size(), UINT32_MAX);
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    std::array<std::uint32_t, 3> triangle{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
    if (mirrored) std::swap(triangle[1], triangle[2]);
    std::array<Vec3, 3> corners;
    for (int corner = 0; corner < 3; ++corner) {
      corners.at(corner) = transformPoint(matrix, mesh.vertices[triangle.at(corner)].position);
    }
    if (worldToClip && isCulled(*worldToClip, corners)) continue;
    for (int corner = 0; corner < 3; ++corner) {
      std::uint32_t& placed = placedIndex[triangle.at(corner)];
      if (placed == UINT32_MAX) {
        placed = static_cast<std::uint32_t>(merged.vertices.size());
        Vertex vertex = mesh.vertices[triangle.at(corner)];
        vertex.position = corners.at(corner);
        vertex.normal = normalize(turn * (vertex.normal / glm::max(squaredScale, Vec3(1e-12f))));
        merged.vertices.push_back(vertex);
      }
      merged.indices.push_back(placed);
    }
  }
}

std::shared_ptr<Mesh> madeOf(MeshData data) {
  auto mesh = std::make_shared<Mesh>(std::move(data));
  mesh->letGoOnceUploaded();
  return mesh;
}

}  // namespace

struct ScatterRenderer::StillView {
  /// What one instance comes to in a picture: nothing while `shown` is null.
  struct Choice {
    const std::shared_ptr<Mesh>* shown = nullptr;
    bool seen = false;
    bool shades = false;
    DrawState state;
    /// Of the meshes shown and cast, which may change in place.
    std::uint32_t shownVersion = 0;
    const Mesh* caster = nullptr;
    std::uint32_t casterVersion = 0;

    bool operator==(const Choice&) const = default;
  };
  struct MergedPart {
    DrawState state;
    /// Of its nearest instance, which ranks it among the others and is merged first.
    Sight sight;
    Color tint;
    std::shared_ptr<Mesh> mesh;
  };

  Mat4 worldToClip{0};
  std::optional<Mat4> worldToShadow;
  std::vector<Choice> choices;
  std::vector<Sight> sights;
  /// Filled while choosing, then swapped with the above where they differ.
  std::vector<Choice> nextChoices;
  std::vector<Sight> nextSights;
  int framesStill = 0;
  bool isMerged = false;
  /// Where merging would spare too little, or a mesh has let go of its vertices.
  bool isLeftUnmerged = false;
  std::vector<MergedPart> seen;
  std::vector<std::shared_ptr<Mesh>> casters;
};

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
  *still_ = nullptr;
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
  if (mergesInStillView) return addChosen(list);
  for (const Cell& cell : cells()) {
    const Sight sight = list.sightOf(*this, cell.bounds);
    if (!sight || !meshAtDistance(mesh, lods, sight.detailDistance)) continue;
    for (const Placed& member : cell.members) addPlaced(list, member.bounds, member.matrix, member.tint);
  }
}

void ScatterRenderer::addChosen(DrawList& list) {
  // Placing the instances anew forgets what was merged.
  const std::vector<Cell>& placed = cells();
  if (!*still_) *still_ = std::make_shared<StillView>();
  StillView& still = **still_;
  still.nextChoices.clear();
  still.nextSights.clear();
  for (const Cell& cell : placed) {
    const Sight around = list.sightOf(*this, cell.bounds);
    const bool isShown = around && meshAtDistance(mesh, lods, around.detailDistance);
    for (const Placed& member : cell.members) {
      StillView::Choice& choice = still.nextChoices.emplace_back();
      const Sight& sight = still.nextSights.emplace_back(isShown ? list.sightOf(*this, member.bounds) : Sight{});
      if (!sight) continue;
      const std::shared_ptr<Mesh>& shown = meshAtDistance(mesh, lods, sight.detailDistance);
      if (!shown) continue;
      const Mesh& caster = shadowMesh ? *shadowMesh : *shown;
      choice = {.shown = &shown,
                .seen = sight.seen,
                .shades = sight.shades,
                .state = list.stateOf(*this, sight, *shown, member.matrix),
                .shownVersion = shown->version(),
                .caster = &caster,
                .casterVersion = caster.version()};
    }
  }
  const View& view = list.view();
  const std::optional<Mat4> worldToShadow =
      view.shadow ? std::optional(view.shadow->worldToClip) : std::optional<Mat4>();
  if (still.nextChoices != still.choices || view.worldToClip != still.worldToClip ||
      worldToShadow != still.worldToShadow) {
    still.choices.swap(still.nextChoices);
    still.sights.swap(still.nextSights);
    still.worldToClip = view.worldToClip;
    still.worldToShadow = worldToShadow;
    still.framesStill = 0;
    still.isMerged = false;
    still.isLeftUnmerged = false;
    still.seen.clear();
    still.casters.clear();
  }
  if (!still.isMerged && !still.isLeftUnmerged && ++still.framesStill >= kStillFrames) merge(still, view);
  if (!still.isMerged) return addEach(list, still);
  for (const StillView::MergedPart& part : still.seen)
    list.addAs(part.state, *this, part.sight, part.mesh, {}, part.tint);
  for (const std::shared_ptr<Mesh>& caster : still.casters) list.addCaster(*this, caster);
}

void ScatterRenderer::addEach(DrawList& list, const StillView& still) const {
  std::size_t index = 0;
  for (const Cell& cell : cells()) {
    for (const Placed& member : cell.members) {
      const StillView::Choice& choice = still.choices[index];
      const Sight& sight = still.sights[index++];
      if (!choice.shown) continue;
      if (choice.seen) list.addAs(choice.state, *this, sight, *choice.shown, member.matrix, member.tint);
      if (choice.shades) list.addCaster(*this, shadowMesh ? shadowMesh : *choice.shown, member.matrix);
    }
  }
}

void ScatterRenderer::merge(StillView& still, const View& view) const {
  const auto hasVertices = [](const Mesh& mesh) { return mesh.triangleCount() == 0 || !mesh.data().indices.empty(); };
  std::vector<const Placed*> members;
  members.reserve(still.choices.size());
  for (const Cell& cell : cells()) {
    for (const Placed& member : cell.members) members.push_back(&member);
  }
  // Near to far, as the instances would have been drawn, so that the near hide the far before they are shaded.
  std::vector<std::size_t> order(members.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](std::size_t index) { return still.sights[index].distance; });
  std::vector<MeshData> seen;
  MeshData casters;
  // Indices, three a triangle.
  std::size_t unmerged = 0;
  for (const std::size_t index : order) {
    const Placed& member = *members[index];
    const StillView::Choice& choice = still.choices[index];
    const Sight& sight = still.sights[index];
    if (!choice.shown) continue;
    const Mesh& shown = **choice.shown;
    const Mesh& caster = shadowMesh ? *shadowMesh : shown;
    const Material& material = *choice.state.material;
    if (!hasVertices(shown) || !hasVertices(caster) || material.isBlended() || material.onTop) {
      still.isLeftUnmerged = true;
      still.seen.clear();
      return;
    }
    if (choice.seen) {
      DrawState state = choice.state;
      state.mirrored = false;
      auto part = std::ranges::find_if(still.seen, [&](const StillView::MergedPart& part) {
        return part.state == state && part.tint == member.tint;
      });
      if (part == still.seen.end()) {
        part = still.seen.insert(part, {state, sight, member.tint});
        seen.emplace_back();
      }
      appendPlaced(seen[part - still.seen.begin()], shown.data(), member.matrix,
                   material.twoSided ? nullptr : &view.worldToClip);
      unmerged += shown.data().indices.size();
    }
    if (choice.shades) {
      appendPlaced(casters, caster.data(), member.matrix, material.twoSided ? nullptr : &view.shadow->worldToClip);
      unmerged += caster.data().indices.size();
    }
  }
  std::size_t merged = casters.indices.size();
  for (const MeshData& part : seen) merged += part.indices.size();
  if (unmerged < merged + 3 * std::size_t{kFewestSpared}) {
    still.isLeftUnmerged = true;
    still.seen.clear();
    return;
  }
  for (std::size_t part = 0; part < seen.size(); ++part) still.seen[part].mesh = madeOf(std::move(seen[part]));
  if (!casters.indices.empty()) still.casters.push_back(madeOf(std::move(casters)));
  still.isMerged = true;
}

}  // namespace lumbreck
