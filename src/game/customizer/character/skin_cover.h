// Which of the body's triangles its clothes hide, from the masks with which the body's shader leaves out covered skin.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/renderers/skinned_renderer.h"

namespace lumbreck {

class Texture;

/// Where a vertex at rest lies on the body's map.
using MapPlace = std::function<Vec2(const Vertex&)>;

/// Each mask is black where it hides the skin, at the place of the body's map that the body's picture coordinates give,
/// and the shader leaves out a pixel where the product of the masks there, filtered, is under a half. A triangle is
/// hidden when each texel that the filter may read anywhere on it is black in some mask, for the product is then under
/// 1/e. Masks without pixels hide nothing, and so do those of another size than the first.
SkinnedRenderer::Cover skinCoverOf(const std::vector<std::shared_ptr<Texture>>& masks);
/// The same for what is worn under the garments of those masks, whose vertices lie at `place` on the map.
SkinnedRenderer::Cover coverOf(const std::vector<std::shared_ptr<Texture>>& masks, MapPlace place);

}  // namespace lumbreck
