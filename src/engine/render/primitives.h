// Shared white meshes one unit across, centred on their origin.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace lumbreck {

/// Named "Cube".
std::shared_ptr<Mesh> cubeMesh();
/// Named "Quad": it lies in the xy plane and is seen from −z.
std::shared_ptr<Mesh> quadMesh();

/// Adds a four-cornered face, given clockwise from the bottom left as seen from the front.
void appendQuad(MeshData& mesh, const std::array<Vertex, 4>& corners);
/// Adds the face `center` ± `halfRight` ± `halfUp` showing the part `uv` of a texture.
void appendRectangle(MeshData& mesh, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color32 color = {255, 255, 255, 255},
                     const Rect& uv = {{0, 0}, {1, 1}});

}  // namespace lumbreck
