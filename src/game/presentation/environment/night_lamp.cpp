#include "game/presentation/environment/night_lamp.h"

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace lumbreck {
namespace {

constexpr float kFirstGlowDarkness = 0.3f;
constexpr float kFullGlowDarkness = 0.85f;

}  // namespace

void NightLamp::onWake() {
  if (light) fullIntensity_ = light->intensity;
  if (halo) fullHalo_ = halo->color.a;
  onAfterFrame();
}

void NightLamp::onAfterFrame() {
  const float darkness = RenderSettings::current().globals.getFloat("_SkyNight");
  const float glow = smoothStep(kFirstGlowDarkness, kFullGlowDarkness, darkness);
  if (light) light->intensity = fullIntensity_ * glow;
  if (halo) halo->color.a = fullHalo_ * glow;
}

}  // namespace lumbreck
