/*
 * Runs the weather of a scene from one component. `SetWeather` only sets targets for the effects,
 * wind and air; `onAfterFrame` moves everything towards them and calls `compose`, which mixes air,
 * daylight and lightning flash into the render settings. Waking builds the effects and sounds and
 * captures the base light, so it must come before any change of weather. `RebindToLevel` captures
 * the light again and drops the camera being followed. Times of strikes and of weather changes are
 * kept as points on the game clock.
 */
#include "game/presentation/weather/weather_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scenes.h"
#include "game/levels/prefab_level_environment.h"
#include "game/presentation/environment/day_night_cycle.h"
#include "game/presentation/environment/level_conditions.h"

namespace lumbreck {
namespace {

constexpr float kShortestTransition = 0.01f;
constexpr float kEarliestStrikeSeconds = 1.5f;
constexpr float kSmallestStormDimming = 0.01f;

// What is left of each with no sun at all.
constexpr float kDimmestAmbient = 0.6f;
constexpr float kDimmestSky = 0.35f;

// How strongly a flash takes over each.
constexpr float kFlashOnSky = 0.6f;
constexpr float kFlashOnEquator = 0.45f;
constexpr float kFlashOnGround = 0.2f;
constexpr float kFlashOnFog = 0.5f;
constexpr float kFlashExposureByNight = 0.8f;
constexpr float kFlashExposureByDay = 1.2f;

}  // namespace

// `disableOnLowRamAndroid` governs the simulated case as well. The memory limit is inclusive and
// counts on Android only.
bool WeatherSystem::IsLowRamDevice() const {
  if (!disableOnLowRamAndroid) return false;
  return simulateLowRamDevice || (Device::profile().android && Device::memoryMb() <= lowRamLimitMB);
}

void WeatherSystem::onWake() {
  // A second weather system removes itself and leaves the first one's state alone.
  if (Instance && Instance != this) {
    object().destroy();
    return;
  }
  DisabledOnThisDevice = IsLowRamDevice();
  if (DisabledOnThisDevice) {
    standDown();
    return;
  }
  Instance = this;
  // Seeded with one draw from the shared source; all later draws come from its own.
  random_ = Random(Random::shared().next());
  activeTier_ = quality == QualityTier::Auto ? tierForMemory(Device::memoryMb()) : quality;
  if (const Ref<Camera> camera = Camera::main(); camera && !followTarget) {
    // Remembered as a pick of our own, so that the weather moves on when another camera takes over.
    _followCam = camera;
    followTarget = camera->object();
  }
  if (!sunLight) sunLight = RenderSettings::current().effectiveSun();
  if (!dayNight) dayNight = Scenes::find<DayNightCycle>();
  // The effects, sounds and first `compose` come later, so the base light is read while this
  // system has not yet changed it.
  captureLight();
  buildEffects();
  Lightning::prepareBolt(*this);
  // Starting with both equal means that no change is under way until `SetWeather` sets a target.
  air_ = airTarget_ = clearAtmosphere(*this);
  buildAudio();
}

// Returning from `onWake` this early leaves `_root` empty, which turns every later `SetWeather`
// into a no-op.
void WeatherSystem::standDown() {
  if (boltRenderer) boltRenderer->object().setActive(false);
  if (thunderSource) thunderSource->object().setActive(false);
  setEnabled(false);
  if (simulateLowRamDevice) {
    Log::info("Weather + day/night disabled (simulated low-RAM device).");
  } else {
    Log::info("Weather + day/night disabled on this device ({} MB RAM <= {} MB).", Device::memoryMb(), lowRamLimitMB);
  }
}

void WeatherSystem::onEnable() { PrefabLevelEnvironment::Applied().subscribe(this, &WeatherSystem::onLevelApplied); }

void WeatherSystem::onDisable() { PrefabLevelEnvironment::Applied().unsubscribe(this); }

void WeatherSystem::onStart() {
  SetWeather(startWeather, true);
  _nextCycle = Time::now() + random_.range(cycleInterval.x, cycleInterval.y);
}

void WeatherSystem::onDestroy() {
  if (Instance == this) Instance = nullptr;
  skyCopy_.release();
}

void WeatherSystem::onLevelApplied(Ref<PrefabLevelEnvironment> env) {
  // A running time of day passes the level on itself, after its own rebind.
  if (Instance == this && !(dayNight && dayNight->isRunning())) RebindToLevel(env);
}

// `compose` scales these stored values rather than the live ones; otherwise each frame's dimming
// would build on the last.
void WeatherSystem::captureLight() {
  if (sunLight) {
    _baseSunIntensity = sunLight->intensity;
    if (!dayNight && disableSunShadows) sunLight->shadows = Shadows::None;
  }
  _baseAmbient = RenderSettings::current().ambientLight;
  _baseAmbientIntensity = RenderSettings::current().ambientIntensity;
  skyCopy_.renew();
}

void WeatherSystem::RebindToLevel(Ref<PrefabLevelEnvironment> env) {
  if (const Ref<Light> sun = useLevelSun ? DayNightCycle::FindLevelSun(env) : nullptr) sunLight = sun;
  captureLight();
  // Without a time of day the version is 0, so -1 makes the next frame compose again.
  _appliedDayNightVersion = -1;
  // Clearing both makes the next update look for a camera at once. Forgetting the last position
  // and motion keeps the jump between levels from counting as speed.
  followTarget = nullptr;
  _followCam = nullptr;
  _lastCamPos.reset();
  cameraMotion_ = {};
  // A level without conditions keeps the weather, haze and cycling as they were and only gets the
  // light composed anew.
  if (const Ref<LevelConditions> conditions = env ? env->object().get<LevelConditions>() : nullptr) {
    // The level's own haze is what its clear weather looks like.
    clearFogColor = env->fogColor;
    clearFogDensity = env->fogDensity;
    autoCycle = conditions->changeable;
    if (!conditions->weatherWeights.empty()) weatherWeights = conditions->weatherWeights;
    startWeather = conditions->weather.value_or(startWeather);
    SetWeather(startWeather, true);
  }
  compose();
}

void WeatherSystem::SetWeather(WeatherType type, bool instant) {
  if (!_root) return;
  current_ = type;
  fadeEffects(instant);

  const std::optional<float> wind = windVolumeOf(type, *this);
  _windTarget = wind ? 1 : 0;
  // Weather without wind keeps the old volume, so that the falling weight can fade the sound out
  // instead of cutting it off.
  _windVolume = wind.value_or(_windVolume);
  _lightningOn = type == WeatherType::Thunderstorm;
  // The first strike of a storm comes early, by default 1.5 to 4 seconds in; later gaps use the
  // whole interval.
  _nextStrike = Time::now() + random_.range(kEarliestStrikeSeconds, lightningInterval.x);
  // A value that is no kind of weather leaves the air heading where it was.
  airTarget_ = atmosphereOf(type, *this).value_or(airTarget_);
  if (!instant) return;
  _windWeight = _windTarget;
  air_ = airTarget_;
  compose();
}

void WeatherSystem::NextWeather() {
  SetWeather((static_cast<int>(current_) + 1) % static_cast<int>(kWeatherNames.size()));
}

void WeatherSystem::onAfterFrame() {
  // The share of a whole change that this frame covers: 0.02 s out of 4 gives 0.005. A transition
  // time near zero makes the change in a single frame and avoids the division.
  const float step = transitionTime > kShortestTransition ? Time::delta() / transitionTime : 1;
  updateEffects(step);
  // Compared before the step, so the step that lands on the target is still composed.
  const bool isChanging = air_ != airTarget_;
  air_ = stepToward(air_, airTarget_, step);
  updateLightning();

  const bool flashIsOn = lightning_.flash() > 0;
  const int version = dayNight ? dayNight->Version() : 0;
  // `_flashWasOn` buys one more compose after a flash has died, without which its last glow would
  // stay in the light.
  if (isChanging || flashIsOn || _flashWasOn || version != _appliedDayNightVersion) compose();
  _appliedDayNightVersion = version;
  _flashWasOn = flashIsOn;
  updateAudio(step);

  if (!autoCycle || Time::now() < _nextCycle) return;
  _nextCycle = Time::now() + random_.range(cycleInterval.x, cycleInterval.y);
  SetWeather(pickNextWeather(current_, *this, random_));
}

void WeatherSystem::updateLightning() {
  // Advanced even when the storm is over, so a strike under way still fades and thunders. A new
  // strike comes after this and therefore shows at full brightness in its first frame.
  lightning_.advance(Time::delta(), *this, random_);
  if (!_lightningOn || Time::now() < _nextStrike) return;
  _nextStrike = Time::now() + random_.range(lightningInterval.x, lightningInterval.y);
  lightning_.strike(followTarget ? followTarget->pose() : Pose{object().position()}, *this, random_);
}

void WeatherSystem::compose() {
  RenderSettings& settings = RenderSettings::current();
  const Daylight daylight = dayNight ? dayNight->daylight() : Daylight{.sunIntensity = _baseSunIntensity};
  const float flash = lightning_.flash();
  // The flash is added on top of the dimmed sun, so it lights the scene even at night. By default
  // a full flash in a storm with a daylight intensity of 1 gives 2.5 + 0.35 = 2.85.
  if (sunLight) sunLight->intensity = flash * flashIntensity + daylight.sunIntensity * air_.sunFactor;
  composeAmbient(daylight);

  // Scaled so that a storm counts as fully overcast: with the default multipliers a storm gives
  // 0.65 / 0.65 = 1 and heavy rain 0.4 / 0.65, about 0.62. The lower bound avoids dividing by zero
  // when storms do not dim the sun.
  const float overcast = (1 - air_.sunFactor) / std::max(1 - stormSunMultiplier, kSmallestStormDimming);
  settings.globals.setFloat("_SkyOvercast", clamp01(overcast));
  settings.globals.setFloat("_SkyFlash", flash);
  skyCopy_.expose(daylight.skyExposureMultiplier * lerp(kDimmestSky, 1.f, air_.sunFactor),
                  flash * lerp(kFlashExposureByNight, kFlashExposureByDay, daylight.dayFactor));
  if (!controlFog) return;
  settings.fog = true;
  settings.fogMode = FogMode::ExponentialSquared;
  settings.fogColor = lerp(air_.fogColor * daylight.fogTint, flashColor, flash * kFlashOnFog);
  settings.fogDensity = air_.fogDensity;
}

void WeatherSystem::composeAmbient(const Daylight& daylight) const {
  RenderSettings& settings = RenderSettings::current();
  const float flash = lightning_.flash();
  // Ambient light is dimmed less than the sun: a sun factor of 0.35 still leaves 0.74 of it.
  const float dimming = lerp(kDimmestAmbient, 1.f, air_.sunFactor);
  const auto weathered = [&](Color color, float flashShare) {
    return lerp(color.shaded(dimming), flashColor, flash * flashShare);
  };
  if (settings.ambientMode == AmbientMode::Sky) {
    // This mode is driven by an intensity instead of colours, so the flash is added as brightness
    // and `flashColor` plays no part.
    settings.ambientIntensity = flash + _baseAmbientIntensity * daylight.ambientIntensity * dimming;
  } else if (dayNight && settings.ambientMode == AmbientMode::Gradient) {
    settings.ambientSky = weathered(daylight.ambientSky, kFlashOnSky);
    settings.ambientEquator = weathered(daylight.ambientEquator, kFlashOnEquator);
    settings.ambientGround = weathered(daylight.ambientGround, kFlashOnGround);
  } else {
    settings.ambientLight = weathered(_baseAmbient.shaded(daylight.ambientIntensity), kFlashOnSky);
  }
}

}  // namespace lumbreck
