/*
 * Advances an hour of the day and derives the light from it. `onWake` and, for each level applied,
 * `RebindToLevel` choose the sun, the sky and the starting hour; `onFrame` then moves the clock
 * and at intervals calls `evaluate`. That publishes the daylight and the shader globals, turns the
 * sun and raises `LightingChanged`, in that order, so listeners read the new daylight. Only the
 * object in `Instance` does this: a duplicate destroys itself, and on a device with little memory
 * the component switches itself off before taking that place.
 */
#include "game/presentation/environment/day_night_cycle.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/levels/prefab_level_environment.h"
#include "game/presentation/environment/level_conditions.h"
#include "game/presentation/weather/weather_system.h"

namespace lumbreck {
namespace {

constexpr std::string_view kSavedTimePrefix = "DayNight_NextLevelTime_";
constexpr float kSecondsPerMinute = 60;
constexpr Color kNeutralSkyTint{0.5f, 0.5f, 0.5f, 0.5f};

PerRun<Event<Ref<DayNightCycle>>> lightingChanged;

std::string savedTimeKeyOf(std::string_view sceneName) { return std::string(kSavedTimePrefix).append(sceneName); }

}  // namespace

Event<Ref<DayNightCycle>>& DayNightCycle::LightingChanged() { return *lightingChanged; }

void DayNightCycle::SaveTimeForNextLevel() {
  // A night level starts at an hour of its own, which must not carry over into the scene's later
  // day levels.
  if (!Instance || !Instance->continueTimeAfterLevelComplete || Instance->IsNightLevel()) return;
  Prefs::setFloat(Instance->savedTimeKey(), Instance->timeOfDay);
  Prefs::flush();
}

void DayNightCycle::ResetSavedTime(std::string_view modeSceneName) { Prefs::remove(savedTimeKeyOf(modeSceneName)); }

std::string DayNightCycle::savedTimeKey() const { return savedTimeKeyOf(object().scene().name()); }

Ref<Light> DayNightCycle::FindLevelSun(Ref<PrefabLevelEnvironment> env) {
  if (env && env->sun) return env->sun;
  const Ref<Light> brightest =
      env ? brightestDirectional(env->object().findAllInTree<Light>(Include::Inactive)) : nullptr;
  return brightest ? brightest : RenderSettings::current().effectiveSun();
}

bool DayNightCycle::IsDayNightSky(const std::shared_ptr<Material>& sky) {
  return sky && sky->shader.starts_with("Weather/Skybox");
}

bool DayNightCycle::isNightSkyName(std::string_view name) { return lowerCase(name).find("night") != std::string::npos; }

// Life

void DayNightCycle::onWake() {
  if (Instance && Instance != this) {
    destroy();
    return;
  }
  const Ref<WeatherSystem> weather = object().get<WeatherSystem>();
  DisabledOnThisDevice = weather && weather->IsLowRamDevice();
  if (DisabledOnThisDevice) {
    standDown();
    return;
  }
  Instance = this;
  RenderSettings& settings = RenderSettings::current();
  if (!sunLight) sunLight = settings.effectiveSun();
  if (sunLight) _dayShadows = sunLight->shadows;
  // Kept before `setUpLevelSky` overwrites `timeOfDay`, as `CarriedTime` falls back on it.
  _startTime = timeOfDay;
  setUpLevelSky(settings.skybox);
  if (useGradientAmbient) settings.ambientMode = AmbientMode::Gradient;
  // Not `evaluate`: the sun is not turned yet and `version_` stays 0, by which `RebindToLevel`
  // knows that the light still shows what the level set.
  publish();
  daylight_.sunIntensity = sunLight ? sunLight->intensity : maxSunIntensity;
}

void DayNightCycle::standDown() {
  if (!castShadows) {
    dropLevelShadows(nullptr);
    // Later levels can bring suns of their own, whose shadows have to go as well.
    PrefabLevelEnvironment::Applied().subscribe(this, &DayNightCycle::dropLevelShadows);
  }
  setEnabled(false);
}

void DayNightCycle::dropLevelShadows(Ref<PrefabLevelEnvironment> env) {
  if (const Ref<Light> sun = FindLevelSun(env)) sun->shadows = Shadows::None;
}

void DayNightCycle::onEnable() { PrefabLevelEnvironment::Applied().subscribe(this, &DayNightCycle::onLevelApplied); }

void DayNightCycle::onDisable() { PrefabLevelEnvironment::Applied().unsubscribe(this, &DayNightCycle::onLevelApplied); }

void DayNightCycle::onStart() {
  _driveRenderSettings = !WeatherSystem::Instance;
  // A level applied before the start may already have had its copy made in `RebindToLevel`.
  if (_driveRenderSettings && !skyCopy_.exists()) skyCopy_.renew();
  evaluate();
}

void DayNightCycle::onFrame() {
  if (dayLengthMinutes > 0 && !_timeFrozen) {
    // With 12 minutes a day lasts 720 seconds at daytime speed, so the clock gains 24 / 720 = 1/30
    // hour a second, and 1/20 at night with a multiplier of 1.5.
    const float hoursPerSecond = kHoursPerDay / (dayLengthMinutes * kSecondsPerMinute);
    timeOfDay += hoursPerSecond * Time::delta() * (IsNight() ? nightSpeedMultiplier : 1);
    // Subtracting keeps the overshoot: 24.02 becomes 0.02.
    if (timeOfDay >= kHoursPerDay) timeOfDay -= kHoursPerDay;
  }
  // Real time, so the light is still refreshed while game time is slowed or stopped. The lower
  // bound of 1 rules out a division by zero; the default of 10 gives 0.1 seconds between
  // evaluations.
  _evalTimer += Time::realDelta();
  if (_evalTimer < 1 / std::max(1.f, lightingUpdatesPerSecond)) return;
  _evalTimer = 0;
  evaluate();
}

void DayNightCycle::onDestroy() {
  // A destroyed duplicate must not clear the reference to the object that stays.
  if (Instance == this) Instance = nullptr;
  skyCopy_.release();
}

// Levels

void DayNightCycle::onLevelApplied(Ref<PrefabLevelEnvironment> env) {
  if (Instance != this) return;
  // The clock goes first, so that its daylight is already that of the new level when the weather
  // is rebound.
  RebindToLevel(env);
  if (WeatherSystem::Instance) WeatherSystem::Instance->RebindToLevel(env);
}

void DayNightCycle::RebindToLevel(Ref<PrefabLevelEnvironment> env) {
  RenderSettings& settings = RenderSettings::current();
  if (const Ref<Light> sun = useLevelSun ? FindLevelSun(env) : nullptr) {
    // A sun that is already ours has been turned and had its shadows switched, so it no longer shows what the level
    // set.
    if (sun != sunLight || version_ == 0) {
      _dayShadows = sun->shadows;
      if (useLevelSunAzimuth) sunAzimuth = eulerOf(sun->object().rotation()).y;
    }
    sunLight = sun;
    settings.sun = sun;
  }
  const Ref<LevelConditions> conditions = env ? env->object().get<LevelConditions>() : nullptr;
  // Set before `setUpLevelSky`, which reads it through `levelStartTime`.
  levelHour_ = conditions ? conditions->hour : std::nullopt;
  setUpLevelSky(env && env->applyRenderSettings ? env->skybox : settings.skybox);
  if (useGradientAmbient) settings.ambientMode = AmbientMode::Gradient;
  _driveRenderSettings = !WeatherSystem::Instance;
  if (_driveRenderSettings) skyCopy_.renew();
  // Makes `evaluate` set the shadows of the new sun even if night or day has not changed, and
  // raise `onNightStart` again if it is night.
  _first = true;
  evaluate();
}

float DayNightCycle::levelStartTime() const { return levelHour_ ? wrap(*levelHour_, kHoursPerDay) : CarriedTime(); }

float DayNightCycle::CarriedTime() const {
  const std::string key = savedTimeKey();
  // `has` tells a saved midnight, which is 0, from no saved hour.
  return continueTimeAfterLevelComplete && Prefs::has(key) ? wrap(Prefs::getFloat(key), kHoursPerDay) : _startTime;
}

// By value, because the scene's sky is both given here and replaced.
void DayNightCycle::setUpLevelSky(const std::shared_ptr<Material>& sky) {
  // The scene still shows our own blend, so no new sky came and the clock runs on instead of
  // starting over.
  if (_levelSky && sky == _levelSky) return;
  _levelSky = nullptr;
  isNightLevel_ = detectNightLevels && sky && isNightSkyName(sky->name);
  timeOfDay = isNightLevel_ ? nightLevelStartTime : levelStartTime();
  _timeFrozen = isNightLevel_ && freezeTimeOnNightLevels;

  if (skyMode == SkyMode::UseSkyMaterial && skyMaterial) RenderSettings::current().skybox = skyMaterial;
  if (skyMode == SkyMode::BlendLevelSky) blendInLevelSky(sky);
  _customSky = IsDayNightSky(RenderSettings::current().skybox);
}

/// A material whose "_Tex" is the sky's cubemap, or none.
std::shared_ptr<Material> DayNightCycle::findCubemapSky(const std::shared_ptr<Material>& sky) const {
  const std::shared_ptr<Texture> own = sky->getTexture("_Tex");
  if (own && own->sampling().cube) return sky;
  for (const BakedSky& baked : bakedLevelSkies) {
    if (baked.source != sky || !baked.cubemap) continue;
    // The new material is given only the cubemap, so tint and exposure come from the fallbacks in
    // `blendInLevelSky`.
    auto plain = std::make_shared<Material>();
    plain->setTexture("_Tex", baked.cubemap);
    return plain;
  }
  return nullptr;
}

void DayNightCycle::blendInLevelSky(const std::shared_ptr<Material>& sky) {
  if (!skyMaterial || !skyMaterial->has("_DayTex") || !sky || IsDayNightSky(sky)) return;
  const std::shared_ptr<Material> source = findCubemapSky(sky);
  if (!source) return;

  // A copy, so `skyMaterial` itself stays unchanged. The level's sky fills one half, night or day,
  // and the other half keeps what `skyMaterial` has there.
  _levelSky = std::make_shared<Material>(*skyMaterial);
  _levelSky->name = sky->name + " (DayNight)";
  const std::string half = isNightLevel_ ? "_Night" : "_Day";
  _levelSky->setTexture(half + "Tex", source->getTexture("_Tex"));
  _levelSky->setColor(half + "Tint", source->getColor("_Tint", kNeutralSkyTint));
  _levelSky->setFloat(half + "Rotation", source->getFloat("_Rotation"));
  if (!isNightLevel_) _levelSky->setFloat("_Exposure", source->getFloat("_Exposure", 1));
  RenderSettings::current().skybox = _levelSky;
}

// Light

void DayNightCycle::SetTime(float hours) {
  timeOfDay = wrap(hours, kHoursPerDay);
  evaluate();
}

void DayNightCycle::evaluate() {
  // Read before `publish` replaces `daylight_`.
  const bool wasNight = IsNight();
  publish();
  if (sunLight) {
    // Below the horizon the same light shines from the other side, as the moon.
    sunLight->object().setRotation(euler(daylight_.sunAngle + (IsNight() ? 180.f : 0.f), sunAzimuth, 0));
    sunLight->color = daylight_.lightColor;
  }
  ++version_;
  if (_first || IsNight() != wasNight) switchNightOrDay();
  LightingChanged()(this);
  if (_driveRenderSettings) writeRenderSettings();
}

void DayNightCycle::publish() {
  daylight_ = daylightAt(timeOfDay, *this);
  // These skies darken by themselves.
  if (_customSky || isNightLevel_) daylight_.skyExposureMultiplier = 1;

  ShaderProperties& globals = RenderSettings::current().globals;
  globals.setFloat("_SkyNight", 1 - DayFactor());
  globals.setFloat("_SkySunset", SunsetFactor());
  globals.setFloat("_SkyMorning", timeOfDay < kHoursPerDay / 2 ? 1 : 0);
  // Points from the scene to the sun, against its light, and does not turn over at night as the
  // light does.
  globals.setVector("_SkySunDir", {-(euler(daylight_.sunAngle, sunAzimuth, 0) * kForward), 0});
}

void DayNightCycle::switchNightOrDay() {
  // A first evaluation by day raises nothing, since day has not begun just then; one by night does
  // raise `onNightStart`.
  const bool isFirst = std::exchange(_first, false);
  if (sunLight) sunLight->shadows = !castShadows || (IsNight() && disableShadowsAtNight) ? Shadows::None : _dayShadows;
  if (IsNight()) {
    onNightStart();
  } else if (!isFirst) {
    onDayStart();
  }
}

void DayNightCycle::writeRenderSettings() {
  RenderSettings& settings = RenderSettings::current();
  if (sunLight) sunLight->intensity = SunIntensity();
  if (settings.ambientMode == AmbientMode::Gradient) {
    settings.ambientSky = AmbientSky();
    settings.ambientEquator = AmbientEquator();
    settings.ambientGround = AmbientGround();
  } else {
    settings.ambientIntensity = AmbientIntensity();
  }
  skyCopy_.expose(SkyExposureMultiplier());
  // This runs only when no `WeatherSystem` was found, so the sky is set free of overcast.
  settings.globals.setFloat("_SkyOvercast", 0);
}

}  // namespace lumbreck
