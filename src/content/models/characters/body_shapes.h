// The blend shapes of a detailed character. Each bends space itself, so hair and clothes follow the skin exactly.
#pragma once

#include <string_view>
#include <vector>

#include "content/models/people/human_rig.h"

namespace lumbreck {

std::vector<std::string_view> bodyShapeNames();
/// Binds a mesh modelled at rest to the skeleton, and adds the shapes that reach it.
void rigCharacterMesh(MeshData& mesh, Build build, float legBlend = kDefaultLegBlend);

}  // namespace lumbreck
