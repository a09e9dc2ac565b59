// The painted faces of boards and signs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace lumbreck {

class SceneObject;

/// Cut out by the picture's alpha.
std::shared_ptr<Material> signMaterial(std::shared_ptr<Texture> picture);
/// Lettering within a border, for a board of `size` metres.
std::shared_ptr<Material> letteredSign(std::string_view text, Vec2 size, Color ground, Color ink);
/// Makes the face a little luminous, so that it can be read at night.
void addSignFace(SceneObject& parent, const std::shared_ptr<Mesh>& face, std::shared_ptr<Material> material);

}  // namespace lumbreck
