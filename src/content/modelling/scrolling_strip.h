// Strips that show a repeating picture, for textures that tile or scroll.
#pragma once

#include <functional>
#include <memory>

#include "content/modelling/mesh_builder.h"

namespace lumbreck {

class Texture;

/// A small picture that repeats, from a colour for each point of the unit square.
std::shared_ptr<Texture> tilingTexture(const std::function<Color(Vec2)>& shade);

/// A band between two paths of equally many points, seen from the side on which `left` is the left one. The texture
/// spans its width, and repeats every `tileLength` along it.
std::shared_ptr<Mesh> texturedStrip(const Points& left, const Points& right, float tileLength);

}  // namespace lumbreck
