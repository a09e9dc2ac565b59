// Sky materials. A small cubemap holds the colours; the shader adds sun, clouds and the haze at the horizon.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"

namespace lumbreck {

struct SkyColors {
  Color zenith = rgb(0x3674cf);
  Color horizon = rgb(0xa9cdf0);
  /// The share of the sky that clouds cover, 0..1.
  float cloudCover = 0.42f;
};

/// The colours by direction, with the cloud cover as alpha.
std::shared_ptr<Texture> makeSkyCubemap(const SkyColors& colors);
/// A day sky of the shader "Skybox/Cubemap", with "_Tex", "_Tint", "_Rotation" and "_Exposure".
std::shared_ptr<Material> makeSky(std::string name, const SkyColors& colors = {});

}  // namespace lumbreck
