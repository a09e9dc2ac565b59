/*
 * Fills in a missing material with the default, then copies it if another owner still holds it.
 */
#include "engine/render/renderer.h"

namespace lumbreck {

Material& Renderer::ownMaterial() {
  if (!material) material = defaultMaterial();
  if (material.use_count() > 1) material = std::make_shared<Material>(*material);
  return *material;
}

std::shared_ptr<Material> Renderer::defaultMaterial() const { return Material::standard(); }

}  // namespace lumbreck
