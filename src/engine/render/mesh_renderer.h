// Shows a mesh at its object.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace lumbreck {

class MeshRenderer : public Component {
 public:
  /// Without a material, the standard one.
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh = {}, std::shared_ptr<Material> material = {})
      : mesh(std::move(mesh)), material(std::move(material)) {}

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  /// Values that hold over the material's for this renderer alone.
  ShaderProperties properties;
  bool castsShadows = true;
};

}  // namespace lumbreck
