/*
 * Holds one set of render settings, tied to the id of the active scene, and one quality level,
 * both kept per run. A lookup under another scene id starts that set again from its defaults.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <array>

#include "engine/core/per_run.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

// Shadow map, shadow distance, soft shadows, antialiasing, detail, local lights, pixel lighting, world resolution,
// cluster share.
constexpr std::array<QualityLevel, Quality::kHighest> kQualityLevels{{
    {0, 0, false, false, 0.4f, 2, false, 0.75f, 0.5f},
    {1024, 0.45f, false, false, 0.4f, 2, false, 0.75f, 0.5f},
    {1536, 0.75f, false, true, 0.75f, 4, true, 1, 1},
    {2048, 1, true, true, 1, 6, true, 1, 1},
}};

struct SceneSettings {
  ObjectId scene;
  RenderSettings settings;
};

PerRun<SceneSettings> active;
PerRun<int> qualityLevel{Quality::kHighest};

}  // namespace

RenderSettings& RenderSettings::current() {
  const ObjectId scene = Scenes::active().id();
  // Only one scene's settings are held, so going back to an earlier scene also gives defaults and
  // not what was set there before.
  if (active->scene != scene) *active = {scene, {}};
  return active->settings;
}

Ref<Light> RenderSettings::effectiveSun() const {
  if (sun) return sun;
  std::vector<Ref<Light>> lights = Scenes::findAll<Light>();
  std::erase_if(lights, [](const Ref<Light>& light) { return !light->isEnabled(); });
  return brightestDirectional(lights);
}

int Quality::level() { return *qualityLevel; }

void Quality::setLevel(int level) { qualityLevel = std::clamp(level, kLowest, kHighest); }

// Levels count from 1 and the table from 0, so level 4 reads entry 3.
const QualityLevel& Quality::current() { return kQualityLevels.at(level() - kLowest); }

}  // namespace lumbreck
