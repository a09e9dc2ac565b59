/*
 * Checks how weather is chosen and how it changes fog, sun, sky, particles and sound. The fixture
 * keeps the host of clock and weather inactive, so that a test can set fields and the device
 * profile before start wakes both. The weather scales the sun that the clock supplies, which is
 * why expected intensities are products of the noon value 1.1 and a factor. Effects come from
 * template functions and are found again by name under the host.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/sky.h"
#include "game/levels/prefab_level_environment.h"
#include "game/presentation/environment/day_night_cycle.h"
#include "game/presentation/environment/level_conditions.h"
#include "game/presentation/weather/weather_system.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

TEST(WeatherRulesTest, TheNextWeatherIsAnotherOneThatHasWeight) {
  Random random(3);
  // Clear is the only weather with weight but is also the current one, so the choice falls back to
  // LightRain rather than repeating it.
  EXPECT_EQ(pickNextWeather(WeatherType::Clear, {.weatherWeights = {1, 0, 0, 0, 0, 0}}, random),
            WeatherType::LightRain);
  std::array<int, 6> picks{};
  // Half of the draws go to Clear through clearChance, though its weight is 0. The rest is shared
  // by weights 3 and 1, since -4 counts as none and HeavyRain is current: 500 * 3 / 4 = 375 for
  // the fourth weather.
  const Climate climate{.clearChance = 0.5f, .weatherWeights = {0, -4, 1, 3, 0, 1}};
  for (int draw = 0; draw < 1000; ++draw)
    ++picks.at(static_cast<int>(pickNextWeather(WeatherType::HeavyRain, climate, random)));
  EXPECT_NEAR(picks[0], 500, 50);
  EXPECT_NEAR(picks[3], 375, 50);
  EXPECT_EQ(picks[1] + picks[2] + picks[4], 0);
}

Template falling(const char* name, const ParticleSettings& settings) {
  // The settings are captured by value because callers pass a temporary that is gone when the
  // weather calls the template.
  return [=]() -> SceneObject& {
    SceneObject& effect = SceneObject::createInactive(name);
    effect.add<ParticleSystem>(settings);
    effect.addChild("Ground FOG").add<ParticleSystem>();
    return effect;
  };
}

AudioClipPtr silence() {
  // One second of zero samples: isPlaying and volume can be tested without any real sound.
  return std::make_shared<AudioClip>("Silence", 8000, 1.f, [] { return std::vector<float>(8000); });
}

class WeatherTest : public EngineTest {
 protected:
  WeatherTest() {
    camera.setTag(Camera::kMainTag);
    camera.add<Camera>();
    RenderSettings::current().skybox = makeSky("Day");
    cycle.timeOfDay = 12;
    cycle.dayLengthMinutes = 0;
    weather.startWeather = WeatherType::Clear;
    weather.heavyRainPrefab = falling(
        "Rain", {.rate = 100, .maxParticles = 900, .speed = {10, 30}, .lifetime = {3}, .collision = {.enabled = true}});
    weather.heavySnowPrefab = falling("Snow", {.rate = 50, .shapeCenter = {0, 2, 0}, .speed = {5}});
    weather.heavyRainLoop = silence();
    weather.thunderClips = {silence()};
    weather.thunderSource = host.addChild("Thunder").add<AudioSource>();
    weather.boltRenderer = host.addChild("Bolt").add<LineRenderer>();
  }

  // Waking the host comes last, after a test has made its changes. The start weather is in full
  // force right after this, without a fade.
  void start() {
    host.setActive(true);
    runFrames();
  }
  // Valid only after start, when the effect has been made from its template.
  ParticleSystem& rain() { return *host.findDescendant("Rain")->get<ParticleSystem>(); }
  static float global(const char* name) { return RenderSettings::current().globals.getFloat(name); }

  SceneObject& camera = SceneObject::create("Camera");
  Light& sun = SceneObject::create("Sun").add<Light>();
  SceneObject& host = SceneObject::createInactive("Weather");
  DayNightCycle& cycle = host.add<DayNightCycle>();
  WeatherSystem& weather = host.add<WeatherSystem>();
};

TEST_F(WeatherTest, RainFadesInAndOutWithItsFogAndSound) {
  start();
  const AudioSource& sound = *host.findChild("HeavyRainAudio")->get<AudioSource>();
  EXPECT_FALSE(rain().object().isActive());
  weather.SetWeather(WeatherType::HeavyRain);
  runSeconds(1);
  EXPECT_NEAR(RenderSettings::current().fogDensity, 0.007f, 2e-4f);
  // The change takes about 4 seconds and the rate rises evenly, so a quarter of 100 is reached
  // after one.
  EXPECT_NEAR(rain().rate, 25, 1);
  runSeconds(3.1f);
  EXPECT_FLOAT_EQ(sun.intensity, 1.1f * 0.6f);
  EXPECT_NEAR(global("_SkyOvercast"), 0.615f, 1e-3f);
  EXPECT_FLOAT_EQ(sound.volume, 0.8f);
  EXPECT_TRUE(sound.isPlaying());

  // No weather has this number. Rain and sound end as for any change, but the fog has no new value
  // to move to.
  weather.SetWeather(7);
  runSeconds(4.1f);
  EXPECT_FALSE(sound.isPlaying());
  // Drops live for 3 seconds, so the object is switched off only that long after the rate has
  // reached zero. Doing it with the fade would make falling drops vanish.
  EXPECT_TRUE(rain().object().isActive()) << "its last drops are still falling";
  runSeconds(3);
  EXPECT_FALSE(rain().object().isActive());
  EXPECT_FLOAT_EQ(RenderSettings::current().fogDensity, 0.012f) << "an unknown weather leaves the air as it is";
}

TEST_F(WeatherTest, AStormFlashesTwiceThenThunders) {
  weather.startWeather = WeatherType::Thunderstorm;
  start();
  const auto exposure = [] { return RenderSettings::current().skybox->getFloat("_Exposure"); };
  EXPECT_FLOAT_EQ(global("_SkyOvercast"), 1);
  EXPECT_FLOAT_EQ(exposure(), 0.5775f);
  // The moment of the flash is random. The bound ends the loop if none comes, and the check after
  // it then stops the test.
  for (int frame = 0; frame < 250 && global("_SkyFlash") == 0; ++frame) runFrames();
  ASSERT_EQ(global("_SkyFlash"), 1);
  // The flash is added on top of the storm's dimmed sun: 1.1 * 0.35 = 0.385, and 2.885 with the
  // flash.
  EXPECT_FLOAT_EQ(sun.intensity, 2.5f + 1.1f * 0.35f);
  EXPECT_FLOAT_EQ(exposure(), 0.5775f + 1.2f);
  ASSERT_TRUE(weather.boltRenderer->isEnabled());
  const float away = weather.boltRenderer->points.back().z;
  EXPECT_NEAR(away, 110, 50);

  runFrames(6);
  EXPECT_LT(global("_SkyFlash"), 0.3f);
  // The first flash has faded after 6 frames and a second follows by frame 8.
  runFrames(2);
  EXPECT_GT(global("_SkyFlash"), 0.7f);
  // Starts at 8 for the frames already run since the flash. Thunder comes as late as sound needs
  // for the distance, plus 0.13 seconds: a bolt 110 away is heard after 110 / 343 + 0.13 = 0.45
  // seconds.
  int frames = 8;
  for (; frames < 60 && !weather.thunderSource->isPlaying(); ++frames) runFrames();
  EXPECT_NEAR(frames * frameSeconds, away / 343 + 0.13f, 0.02f);
  EXPECT_FALSE(weather.boltRenderer->isEnabled());
  EXPECT_FLOAT_EQ(exposure(), 0.5775f);
}

TEST_F(WeatherTest, TheEmitterLeadsAMovingCameraButNotACut) {
  weather.startWeather = WeatherType::HeavySnow;
  start();
  const SceneObject& root = *host.findChild("WeatherFX_Root");
  EXPECT_FLOAT_EQ(root.findChild("Snow")->localPosition().y, -7.5f);
  // Moves the camera evenly and returns how far the emitter is from it afterwards.
  const auto leadAt = [&](float speed, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      camera.setPosition(camera.position() + kRight * speed * frameSeconds);
      runFrames();
    }
    return root.position() - camera.position();
  };
  // The lead grows with the speed, 30 * 2.5 * 1.1 = 82.5, so that flakes have fallen into view
  // when the camera arrives. The snow rate rises too, from 50 to about 125.
  EXPECT_LT(distance(leadAt(30, 120), Vec3(30 * 2.5f * 1.1f, 18, 8)), 0.1f);
  EXPECT_NEAR(root.findChild("Snow")->get<ParticleSystem>()->rate, 125, 3);
  // At 50 the same product would be 137.5, so the lead is capped at 90.
  EXPECT_NEAR(leadAt(50, 120).x, 90, 0.1f);
  // The camera jumps 30 units within one frame. Taken for speed, that would throw the emitter far
  // ahead, so a jump gives no lead at all.
  EXPECT_NEAR(leadAt(30 / frameSeconds, 1).x, 0, 0.01f);
}

TEST_F(WeatherTest, LittleMemoryThinsTheEffects) {
  Device::profile().memoryMb = 3000;
  weather.startWeather = WeatherType::HeavyRain;
  start();
  EXPECT_EQ(weather.ActiveTier(), QualityTier::Low);
  // The limit falls from 900 to 250 and the rate from 100 to 45. Collision and the ground fog are
  // dropped altogether.
  EXPECT_EQ(rain().maxParticles, 250);
  EXPECT_FLOAT_EQ(rain().rate, 45);
  EXPECT_NEAR(rain().lifetime.max, 1.41f, 0.01f);
  EXPECT_FALSE(rain().collision.enabled);
  EXPECT_FALSE(rain().object().child(0).isActive());
}

TEST_F(WeatherTest, ASmallAndroidPhoneHasNeitherWeatherNorClock) {
  // With 4000 MB on Android everything is off, while the 3000 MB device above, which is not set to
  // Android, only gets thinner effects.
  Device::profile() = {.memoryMb = 4000, .android = true};
  start();
  // Callers may still ask for weather here; the sun keeps its plain intensity of 1.
  weather.SetWeather(WeatherType::HeavyRain, true);
  EXPECT_FALSE(WeatherSystem::Instance);
  EXPECT_FALSE(DayNightCycle::Instance);
  EXPECT_TRUE(*DayNightCycle::DisabledOnThisDevice);
  EXPECT_EQ(sun.shadows, Shadows::None);
  EXPECT_EQ(sun.intensity, 1);
  EXPECT_TRUE(logged("Weather + day/night disabled on this device (4000 MB RAM <= 4500 MB)."));
}

TEST_F(WeatherTest, ALevelBringsItsSunAndWeatherWhichMayThenChange) {
  start();
  auto& level = SceneObject::createInactive("Level").add<PrefabLevelEnvironment>();
  level.sun = level.object().addChild("Sun").add<Light>();
  auto& conditions = level.object().add<LevelConditions>();
  conditions.weather = WeatherType::HeavySnow;
  conditions.changeable = true;
  // The interval is far longer than the test, so the change seen between 59 and 121 seconds must
  // follow from the level being changeable, not from this field.
  weather.cycleInterval = {500, 500};
  level.Apply();
  EXPECT_FLOAT_EQ(level.sun->intensity, 1.1f * 0.8f);
  EXPECT_EQ(RenderSettings::current().fogColor, weather.snowFogColor);
  runSeconds(59);
  EXPECT_EQ(weather.Current(), WeatherType::HeavySnow);
  runSeconds(62);
  EXPECT_NE(weather.Current(), WeatherType::HeavySnow);
}

}  // namespace
}  // namespace lumbreck
