/*
 * Swaps the scene's skybox for a copy whose exposure can change, and keeps the original to put
 * back.
 */
#include "game/presentation/environment/sky_copy.h"

#include "engine/render/render_settings.h"

namespace lumbreck {
namespace {

constexpr std::string_view kExposure = "_Exposure";

}  // namespace

void SkyCopy::renew() {
  // Without this the copy could be made from an earlier copy, with its changed exposure as the
  // base.
  release();
  std::shared_ptr<Material>& sky = RenderSettings::current().skybox;
  if (!sky || !sky->has(kExposure)) return;
  _originalSkybox = sky;
  _skybox = std::make_shared<Material>(*sky);
  _baseSkyExposure = _skybox->getFloat(kExposure);
  sky = _skybox;
}

void SkyCopy::release() {
  if (!_skybox) return;
  std::shared_ptr<Material>& sky = RenderSettings::current().skybox;
  if (sky == _skybox) sky = _originalSkybox;
  *this = {};
}

void SkyCopy::expose(float factor, float extra) {
  if (_skybox) _skybox->setFloat(kExposure, _baseSkyExposure * factor + extra);
}

}  // namespace lumbreck
