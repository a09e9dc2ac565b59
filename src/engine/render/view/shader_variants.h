// Which macros a shader is compiled with for what it draws.
#pragma once

#include <string>
#include <vector>

#include "engine/render/view/draw_list.h"

namespace lumbreck {

/// A material's keywords as a list of macros.
std::string macrosOf(const Material& material);
std::string variantOf(const DrawState& state, const View& view);

struct VariantUse {
  DrawState state;
  std::string variant;
};

/// One example of each variant that the renderers may need as the camera moves among them. The pointers hold until the
/// scene next changes.
std::vector<VariantUse> likelyVariants(const View& view);

}  // namespace lumbreck
