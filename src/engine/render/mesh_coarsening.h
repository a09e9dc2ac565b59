// Fewer, larger triangles over a mesh's own vertices: for a skinned mesh seen from afar, or its shadow, which then
// need no pose of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace lumbreck {

/// What besides their places and the ways they face keeps vertices apart.
enum class Likeness {
  /// Paints, finishes and the seams of the pictures, for a mesh that is seen.
  Looks,
  /// Nothing else: a shadow shows none of those.
  Shape,
};

/// The mesh's triangles with the vertices in each box of `cell` a side that face much the same way, and are alike,
/// merged into the one nearest their middle; those that `keeps` holds for are merged with none. Triangles that this
/// shrinks to nothing or turns round are left out, so the surface stays closed where the mesh was and never shows its
/// back.
std::vector<std::uint32_t> coarserTriangles(const MeshData& mesh, float cell, Likeness likeness = Likeness::Looks,
                                            const std::function<bool(const Vertex&)>& keeps = {});

}  // namespace lumbreck
