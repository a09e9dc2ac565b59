/*
 * Puts a mesh into a draw list at its object's place. `addTo` passes on the world bounds, and
 * `addPlaced` asks the list how that box is seen, then adds the fitting level of detail to the
 * picture, the shadow casters or both.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/view/draw_list.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

const std::shared_ptr<Mesh>& meshAtDistance(const std::shared_ptr<Mesh>& nearest, const std::vector<Lod>& lods,
                                            float distance) {
  const std::shared_ptr<Mesh>* chosen = &nearest;
  for (const Lod& lod : lods) {
    // The last match wins, hence the ascending order: with levels from 20 and 50, a distance of 60
    // takes the second.
    if (distance >= lod.fromDistance) chosen = &lod.mesh;
  }
  return *chosen;
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh(std::move(mesh)) {
  this->material = std::move(material);
}

Bounds MeshRenderer::bounds() const {
  if (!mesh || mesh->bounds().isEmpty()) return {};
  const Bounds& local = mesh->bounds();
  const std::uint32_t version = object().transformVersion();
  // The local box is compared too, since a reposed or exchanged mesh can change it while the
  // object stands still.
  if (known_->transformVersion != version || known_->local.min != local.min || known_->local.max != local.max) {
    *known_ = {local, local.transformed(object().worldMatrix()), version};
  }
  return known_->world;
}

void MeshRenderer::addTo(DrawList& list) { addPlaced(list, bounds(), object().worldMatrix(), kWhite); }

void MeshRenderer::addPlaced(DrawList& list, const Bounds& box, const Mat4& matrix, Color tint) const {
  const Sight sight = list.sightOf(*this, box);
  if (!sight) return;
  const std::shared_ptr<Mesh>& shown = meshAtDistance(mesh, lods, sight.detailDistance);
  if (!shown) return;
  if (sight.seen) list.add(*this, sight, shown, matrix, tint);
  if (sight.shades) list.addCaster(*this, shadowMesh ? shadowMesh : shown, matrix);
}

}  // namespace lumbreck
