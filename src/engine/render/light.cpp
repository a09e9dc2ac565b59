/*
 * Picks the strongest directional light in one pass, comparing intensity alone, so a light's
 * colour has no say.
 */
#include "engine/render/light.h"

namespace lumbreck {

Ref<Light> brightestDirectional(const std::vector<Ref<Light>>& lights) {
  Ref<Light> brightest;
  for (const Ref<Light>& light : lights) {
    if (light->kind != LightType::Directional) continue;
    if (!brightest || light->intensity > brightest->intensity) brightest = light;
  }
  return brightest;
}

}  // namespace lumbreck
