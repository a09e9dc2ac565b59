/*
 * Fades a light and its halo in together, frame by frame, from the sky's darkness.
 */
#include "game/presentation/environment/night_lamp.h"

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace lumbreck {
namespace {

constexpr float kFirstGlowDarkness = 0.3f;
constexpr float kFullGlowDarkness = 0.85f;

}  // namespace

// The full values are read once, since the frame update overwrites the live ones.
NightLamp::NightLamp(Light& light, SpriteRenderer& halo)
    : light_(light), halo_(halo), fullIntensity_(light.intensity), fullHalo_(halo.color.a) {}

void NightLamp::onAfterFrame() {
  const float darkness = RenderSettings::current().globals.getFloat("_SkyNight");
  // A darkness of 0.575 lies midway and gives half the glow.
  const float glow = smoothStep(kFirstGlowDarkness, kFullGlowDarkness, darkness);
  light_->intensity = fullIntensity_ * glow;
  halo_->color.a = fullHalo_ * glow;
}

}  // namespace lumbreck
