/*
 * Deforms a mesh on the processor for each view that needs it and hands the result to the view's
 * draw list. `addTo` asks the list what is visible, picks a level of detail, poses its vertices
 * once, and passes them to the slot for the cameras, the one for the shadow, or both. Each slot
 * keeps a mesh together with the source, version, cell and cover version its triangles came from,
 * so that a frame with the same key replaces only vertices. The posed vertices are already in
 * world space, so they are added without a matrix.
 */
#include "engine/render/renderers/skinned_renderer.h"

#include <algorithm>

#include "engine/render/mesh_coarsening.h"
#include "engine/render/view/draw_list.h"
#include "engine/render/view/orthographic_cut.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

/// How far limbs may reach out of the rest pose's box: a share of its diagonal, and at least a distance.
constexpr float kReachShare = 0.3f;
// Takes over below a diagonal of 2: a box with a diagonal of 1 grows by 0.6 on each side, not by
// 0.3.
constexpr float kLeastReach = 0.6f;

/// The poses and coarser triangles kept: one for the cameras, one for the shadow.
constexpr int kSeenSlot = 0;
constexpr int kShadowSlot = 1;

// An `amount` of 1 is the full shape; a weight of 50 arrives as 0.5 and adds half of each offset.
// It isn't clamped, so weights outside 0..100 extrapolate.
void applyShape(const BlendShape& shape, float amount, std::vector<Vertex>& vertices) {
  if (amount == 0) return;
  for (const BlendShape::Offset& offset : shape.offsets) {
    Vertex& vertex = vertices.at(offset.vertex);
    vertex.position += offset.position * amount;
    vertex.normal += offset.normal * amount;
  }
}

/// The shader restores the normal's length.
void move(Vertex& vertex, const Mat4& matrix) {
  // The fourth component lets the matrix's translation move the position (1) but not the normal
  // (0).
  vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
  vertex.normal = Vec3(matrix * Vec4(vertex.normal, 0));
}

// The weights aren't normalised here: they must add up to 1, or the vertex is scaled towards or
// away from the world's origin.
Mat4 blend(const SkinWeights& skin, const std::vector<Mat4>& boneMatrices) {
  Mat4 matrix = boneMatrices.at(skin.bones[0]) * skin.weights[0];
  for (int slot = 1; slot < Vec4::length(); ++slot) {
    // Slots without weight are skipped before the lookup, so their bone index may be out of range;
    // that of slot 0 may not.
    if (skin.weights[slot] > 0) matrix += boneMatrices.at(skin.bones[slot]) * skin.weights[slot];
  }
  return matrix;
}

}  // namespace

// The −1 can be passed straight on: `setBlendShapeWeight` ignores it and `blendShapeWeight`
// answers 0.
int SkinnedRenderer::blendShapeIndex(std::string_view name) const {
  if (!mesh) return -1;
  const std::vector<BlendShape>& shapes = mesh->data().blendShapes;
  const auto found = std::ranges::find(shapes, name, &BlendShape::name);
  return found == shapes.end() ? -1 : static_cast<int>(found - shapes.begin());
}

void SkinnedRenderer::setBlendShapeWeight(int index, float weight) {
  if (index < 0) return;
  // Grows on demand with zeros, so weights can be set before there is a mesh.
  if (index >= std::ssize(weights_)) weights_.resize(index + 1);
  weights_[index] = weight;
}

float SkinnedRenderer::blendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(weights_) ? weights_[index] : 0;
}

// The bind pose takes a vertex from the mesh's space into the bone's, and the bone's world matrix
// takes it on into the world. A missing bone or bind pose falls back to the object's own matrix.
Mat4 SkinnedRenderer::boneMatrix(const MeshData& source, std::size_t bone) const {
  const bool isBound = bone < bones.size() && bone < source.bindPoses.size() && bones[bone];
  return isBound ? bones[bone]->worldMatrix() * source.bindPoses[bone] : object().worldMatrix();
}

// Blend shapes come first, as their offsets are in the rest pose's space; the bones then carry the
// shaped vertices into the world. Working on a copy of the rest vertices keeps one frame's pose
// from adding to the next.
std::vector<Vertex> SkinnedRenderer::posedVertices(const Mesh& source) const {
  const MeshData& data = source.data();
  std::vector<Vertex> vertices = data.vertices;
  for (int shape = 0; shape < std::ssize(data.blendShapes); ++shape) {
    applyShape(data.blendShapes[shape], blendShapeWeight(shape) / kFullWeight, vertices);
  }
  std::vector<Mat4> boneMatrices;
  for (std::size_t bone = 0; bone < data.bindPoses.size(); ++bone) boneMatrices.push_back(boneMatrix(data, bone));
  for (std::size_t index = 0; index < vertices.size(); ++index) {
    // Vertices without skin weights follow the object, so a mesh with blend shapes alone works
    // too.
    move(vertices[index], index < data.skin.size() ? blend(data.skin[index], boneMatrices) : object().worldMatrix());
  }
  return vertices;
}

// Measured on `mesh` even when a coarser level is shown, since the level is chosen only after this
// box has been judged.
Bounds SkinnedRenderer::bounds() const {
  if (!mesh || mesh->bounds().isEmpty()) return {};
  const Bounds& rest = mesh->bounds();
  const float reach = std::max(length(rest.size()) * kReachShare, kLeastReach);
  return Bounds{rest.min - reach, rest.max + reach}.transformed(boneMatrix(mesh->data(), 0));
}

void SkinnedRenderer::setCover(Cover cover) {
  cover_ = std::move(cover);
  // Functions can't be compared, so this count is what tells the kept triangles that they are
  // stale.
  ++coverVersion_;
}

// Returns either the source's own indices or the slot's kept ones, so the reference holds only
// until that slot is rebuilt or the source changes.
const std::vector<std::uint32_t>& SkinnedRenderer::trianglesOf(const std::shared_ptr<Mesh>& source, float cell,
                                                               int slot) const {
  const MeshData& data = source->data();
  const bool isCovered = slot == kSeenSlot && cover_;
  if (cell == 0 && !isCovered) return data.indices;
  // The shadow ignores the cover, so a fixed 0 spares its triangles a rebuild when the cover
  // changes.
  const std::uint32_t coverVersion = isCovered ? coverVersion_ : 0;
  Shown& shown = (*shown_)[slot];
  if (shown.from.lock() == source && shown.fromVersion == source->trianglesVersion() && shown.cell == cell &&
      shown.coverVersion == coverVersion)
    return shown.indices;
  const Likeness likeness = slot == kShadowSlot ? Likeness::Shape : Likeness::Looks;
  std::vector<std::uint32_t> indices =
      cell > 0 ? coarserTriangles(data, cell, likeness, coarsening.keeps) : data.indices;
  if (isCovered) {
    // Compacts in place: `kept` never passes `first`, so only triangles already read are
    // overwritten. With the second of three hidden, the third moves to indices 3..5 and the size
    // drops from 9 to 6.
    std::size_t kept = 0;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
      const std::uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
      // Judged on the rest vertices, not the posed ones, so the result can be kept from pose to
      // pose.
      if (cover_(data.vertices[a], data.vertices[b], data.vertices[c])) continue;
      indices[kept++] = a;
      indices[kept++] = b;
      indices[kept++] = c;
    }
    indices.resize(kept);
  }
  shown = {source, source->trianglesVersion(), cell, coverVersion, std::move(indices)};
  return shown.indices;
}

const std::shared_ptr<Mesh>& SkinnedRenderer::posed(int slot, const std::shared_ptr<Mesh>& source, float cell,
                                                    std::vector<Vertex> vertices) const {
  Posed& pose = (*poses_)[slot];
  if (!pose.mesh) {
    pose.mesh = std::make_shared<Mesh>();
    // Posed afresh for each camera that shows it, so once drawn only the GPU needs the pose.
    pose.mesh->letGoOnceUploaded();
  }
  // The triangles go to the GPU again only when other ones take over.
  const std::uint32_t coverVersion = slot == kSeenSlot ? coverVersion_ : 0;
  // After `posedInPicture`, `from` is empty and matches no source, so the cut triangles are
  // replaced here in full.
  if (pose.from.lock() != source || pose.fromVersion != source->trianglesVersion() || pose.cell != cell ||
      pose.coverVersion != coverVersion) {
    pose.mesh->replace({.vertices = std::move(vertices), .indices = trianglesOf(source, cell, slot)});
    pose = {pose.mesh, source, source->trianglesVersion(), cell, coverVersion};
  } else {
    // Same source and version, so the new vertices are in the order that the kept indices expect.
    pose.mesh->repose(std::move(vertices));
  }
  return pose.mesh;
}

const std::shared_ptr<Mesh>& SkinnedRenderer::posedInPicture(const View& view, const std::shared_ptr<Mesh>& source,
                                                             float cell, std::vector<Vertex> vertices) const {
  const OrthographicCut cut(view.eye.position, view.eye.rotation, view.orthographicHalfExtent);
  const MeshData whole{.vertices = std::move(vertices), .indices = trianglesOf(source, cell, kSeenSlot)};
  Posed& pose = (*poses_)[kSeenSlot];
  if (!pose.mesh) {
    pose.mesh = std::make_shared<Mesh>();
    pose.mesh->letGoOnceUploaded();
  }
  // Without a material of its own, the renderer counts as one-sided, and triangles facing away are
  // dropped.
  pose.mesh->replace(cut.seenOf(whole, !material || !material->twoSided));
  // Its triangles are this picture's alone.
  pose = {pose.mesh, {}, 0, cell, 0};
  return pose.mesh;
}

void SkinnedRenderer::addTo(DrawList& list) {
  const Sight sight = list.sightOf(*this, bounds());
  if (!sight) return;
  const std::shared_ptr<Mesh>& source = meshAtDistance(mesh, lods, sight.detailDistance);
  if (!source) return;
  std::vector<Vertex> vertices = posedVertices(*source);
  const float cell = sight.detailDistance >= coarsening.fromDistance ? coarsening.cell : 0;
  // What a cover hides still casts its shadow.
  const bool shadowOfItsOwn = sight.shades && (cover_ || (coarsening.shadowCell > 0 && coarsening.shadowCell != cell));
  // Also true for a caster out of the picture, for which the cameras' slot isn't posed and so has
  // nothing to lend.
  const bool castsApart = shadowOfItsOwn || (sight.shades && !sight.seen);
  // The shadow takes a copy of the posed vertices only where the picture needs them too.
  std::vector<Vertex> castVertices;
  if (castsApart && sight.seen) castVertices = vertices;
  // Nothing else needs the vertices here, so they are taken over without a copy.
  if (castsApart && !sight.seen) castVertices.swap(vertices);
  if (sight.seen) {
    const std::shared_ptr<Mesh>& shown = cutsToPicture && list.view().orthographic
                                             ? posedInPicture(list.view(), source, cell, std::move(vertices))
                                             : posed(kSeenSlot, source, cell, std::move(vertices));
    // The box that a pose may fill is loose: a part wholly out of the picture, as the legs are in a close-up of the
    // face, is left out once posed.
    if (list.view().frustum.touches(shown->bounds())) list.add(*this, sight, shown);
    if (sight.shades && !shadowOfItsOwn) list.addCaster(*this, shown);
  }
  if (castsApart) {
    // Without a cell of its own, a shadow cast apart uses the picture's cell, but still with the
    // covered triangles.
    const float shadowCell = coarsening.shadowCell > 0 ? coarsening.shadowCell : cell;
    list.addCaster(*this, posed(kShadowSlot, source, shadowCell, std::move(castVertices)));
  }
}

}  // namespace lumbreck
