#include "content/scenes/outdoors/outdoors.h"

#include <optional>

#include "content/scenes/outdoors/weather_effects.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/sky.h"
#include "engine/storage/json.h"
#include "game/levels/prefab_level_environment.h"
#include "game/presentation/environment/day_night_cycle.h"
#include "game/presentation/environment/level_conditions.h"
#include "game/presentation/environment/night_visible.h"
#include "game/presentation/look/color_grade.h"
#include "game/presentation/weather/weather_system.h"

namespace lumbreck {
namespace {

constexpr float kUsualHour = 9.5f;
constexpr float kNightFromHour = 20;
constexpr float kNightUntilHour = 4;
constexpr SkyColors kNightSky{rgb(0x070c22), rgb(0x1c2950), 0.3f};

struct Air {
  SkyColors sky;
  Color haze;
  float hazeDensity;
};

Air airOf(Landscape landscape) {
  switch (landscape) {
    case Landscape::City: return {{rgb(0x4379c6), rgb(0xb6d0ea), 0.4f}, rgb(0xc6d3e2), 0.0009f};
    case Landscape::Suburb: return {{rgb(0x3a7bd5), rgb(0xafd3f3), 0.38f}, rgb(0xc2d7ec), 0.0007f};
    case Landscape::Forest: return {{rgb(0x3470c2), rgb(0xa8cdea), 0.5f}, rgb(0xb7d0e0), 0.0008f};
    case Landscape::Desert: return {{rgb(0x2c74d2), rgb(0xb9d9ec), 0.16f}, rgb(0xe4dac6), 0.0006f};
    case Landscape::Snow: return {{rgb(0x3169c4), rgb(0xb3d0f2), 0.34f}, rgb(0xd0def0), 0.0007f};
    case Landscape::Port: return {{rgb(0x3b7fcc), rgb(0xb2d6ee), 0.48f}, rgb(0xc3d8e6), 0.0009f};
    case Landscape::Farmland: break;
  }
  return {{}, rgb(0xbfd5eb), 0.0007f};
}

/// Where the sun sets. Lines start out along +z, so this keeps the sun over the driver's shoulder by day, and puts
/// sunrise, sunset and the moon ahead.
float sunAzimuthAt(float hour) {
  if (hour < 7 || hour >= kNightFromHour) return 202;
  if (hour < 12) return 72;
  return hour < 16.8f ? 108 : 332;
}

/// Slower than the cycle's own day, so that a level keeps the light it starts in, and with a night to drive by.
void tune(DayNightCycle& cycle) {
  cycle.timeOfDay = kUsualHour;
  cycle.dayLengthMinutes = 180;
  cycle.castShadows = true;
  cycle.maxSunIntensity = 1.05f;
  cycle.moonIntensity = 0.3f;
  // Over-bright near the horizon, which makes up for some of the intensity that a low sun loses.
  cycle.sunColor = {{0, {1.7f, 1, 0.55f}}, {0.15f, {1.3f, 0.95f, 0.62f}}, {0.45f, rgb(0xfff1d8)}, {1, rgb(0xfff7e8)}};
  cycle.dayAmbientSky = {0.58f, 0.66f, 0.8f};
  cycle.dayAmbientEquator = {0.6f, 0.61f, 0.65f};
  cycle.dayAmbientGround = {0.43f, 0.4f, 0.35f};
  cycle.nightAmbientSky = {0.28f, 0.33f, 0.53f};
  cycle.nightAmbientEquator = {0.25f, 0.28f, 0.43f};
  cycle.nightAmbientGround = {0.13f, 0.14f, 0.22f};
  cycle.sunsetAmbientEquator = {0.78f, 0.52f, 0.44f};
  cycle.nightFogTint = {0.17f, 0.21f, 0.33f};
  cycle.sunsetFogTint = {2.1f, 1.4f, 1};
  cycle.skyMaterial = Material::make("Weather/Skybox Blend");
  cycle.skyMaterial->setTexture("_DayTex", makeSkyCubemap({}));
  cycle.skyMaterial->setTexture("_NightTex", makeSkyCubemap(kNightSky));
}

/// Thinner fog than the weather's own, so that a signal can be seen in time.
void tune(WeatherSystem& weather) {
  weather.startWeather = WeatherType::Clear;
  weather.rainFogColor = {0.56f, 0.61f, 0.67f};
  weather.rainFogDensity = 0.0042f;
  weather.snowFogDensity = 0.0055f;
  weather.rainSunMultiplier = 0.55f;
  weather.snowSunMultiplier = 0.62f;
  weather.stormSunMultiplier = 0.42f;
  weather.flashIntensity = 0.45f;
  weather.flashColor = {0.5f, 0.54f, 0.74f};
  weather.lightRainPrefab = buildLightRain;
  weather.heavyRainPrefab = buildHeavyRain;
  weather.lightSnowPrefab = buildLightSnow;
  weather.heavySnowPrefab = buildHeavySnow;
  weather.lightRainLoop = sounds::clip(sounds::kLightRainLoop);
  weather.heavyRainLoop = sounds::clip(sounds::kHeavyRainLoop);
  weather.windLoop = sounds::clip(sounds::kStormWindLoop);
  for (const sounds::Path path : sounds::kThunder) weather.thunderClips.push_back(sounds::clip(path));
}

/// What weather may come to a level whose weather changes, by `WeatherType`: snow among the snows, rain elsewhere.
std::vector<float> weatherWeightsOf(Landscape landscape) {
  if (landscape == Landscape::Snow) return {1, 0, 0, 3, 2, 0};
  return {3, 3, 2, 0, 0, 1};
}

LevelConditions& readConditions(SceneObject& root, Landscape landscape, const Json& level) {
  auto& conditions = root.add<LevelConditions>();
  if (level.has("hour")) conditions.hour = level["hour"].asFloatIn(0, kHoursPerDay);
  if (level.has("weather")) conditions.weather = level["weather"].asOneOf<WeatherType>(kWeatherNames);
  conditions.changeable = level["changeable"].asBool(false);
  if (conditions.changeable) conditions.weatherWeights = weatherWeightsOf(landscape);
  return conditions;
}

}  // namespace

void registerOutdoors() {
  Resources::add<DovuraDozuzLookSettings>(DovuraDozuzLookSettings::kResourcePath, [] {
    return std::make_shared<DovuraDozuzLookSettings>(DovuraDozuzLookSettings{
        .exposure = -0.06f, .temperature = 0.02f, .contrast = 1.14f, .saturation = 0.98f, .naturalGreens = 0.2f});
  });
  NightVisible::HookLevelLoading();
}

SceneObject& addClockAndWeather() {
  SceneObject& object = SceneObject::createInactive("Weather");
  tune(object.add<DayNightCycle>());
  auto& weather = object.add<WeatherSystem>();
  tune(weather);
  weather.boltRenderer = addLightningBolt(object);
  weather.thunderSource = object.addChild("Thunder").add<AudioSource>();
  object.setActive(true);
  return object;
}

void setUpLevelAir(PrefabLevelEnvironment& environment, Landscape landscape, const Json& level) {
  const std::optional<float> ownHour = readConditions(environment.object(), landscape, level).hour;
  // A level that goes on from the last one keeps a day sky, which darkens by itself, so that its clock runs on at
  // night instead of standing still at the night levels' hour.
  const float hour = ownHour ? *ownHour : DayNightCycle::Instance ? DayNightCycle::Instance->CarriedTime() : kUsualHour;
  const Air air = airOf(landscape);
  const bool isNight = ownHour && (hour >= kNightFromHour || hour < kNightUntilHour);
  environment.skybox = isNight ? makeSky("Night Sky", kNightSky) : makeSky("Day Sky", air.sky);
  environment.fogColor = air.haze;
  environment.fogDensity = air.hazeDensity;

  SceneObject& sun = environment.object().addChild("Sun", {}, euler(45, sunAzimuthAt(hour), 0));
  environment.sun = sun.add<Light>(LightType::Directional, rgb(0xfff1d8), 1.1f);
}

}  // namespace lumbreck
