/*
 * Checks the daylight curve by itself and then the clock that drives light, sky and passenger fill
 * lights from it. A level is built inactive and handed over through Apply, from which the clock
 * takes its sun, sky and starting hour. Time then moves by running seconds or by SetTime, and the
 * results are read from the clock, the shared render settings and the saved preferences.
 */
#include "engine/core/game_time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/storage/prefs.h"
#include "game/levels/prefab_level_environment.h"
#include "game/presentation/environment/day_night_cycle.h"
#include "game/presentation/environment/level_conditions.h"
#include "game/presentation/environment/night_visible.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

TEST(DaylightTest, FollowsTheSunsElevation) {
  const Daylight sunrise = daylightAt(6, {});
  EXPECT_NEAR(sunrise.dayFactor, 0.3164f, 1e-3f);
  EXPECT_NEAR(sunrise.sunsetFactor, 0.797f, 1e-3f);
  // The light is zero here although it is not night, while at 18.2 it is night with some light
  // left. So isNight cannot be derived from the intensity.
  EXPECT_NEAR(sunrise.sunIntensity, 0, 1e-4f);
  EXPECT_FALSE(sunrise.isNight);

  const Daylight dusk = daylightAt(18.2f, {});
  EXPECT_TRUE(dusk.isNight);
  EXPECT_NEAR(dusk.sunIntensity, 0.0254f, 1e-3f);

  // Without a sun colour the light falls back to white.
  const Daylight noon = daylightAt(12, {.sunColor = {}});
  EXPECT_FLOAT_EQ(noon.sunIntensity, 1.1f);
  EXPECT_NEAR(noon.lightColor.b, 1, 1e-4f);
}

class TimeOfDayTest : public EngineTest {
 protected:
  TimeOfDayTest() {
    cycle.skyMaterial = Material::make("Weather/Skybox Blend");
    cycle.castShadows = true;
    // Each change appends a letter, so events shows both how often and in which order night and
    // day began.
    cycle.onNightStart.subscribe(cycle, [this] { events += 'N'; });
    cycle.onDayStart.subscribe(cycle, [this] { events += 'D'; });
  }

  static PrefabLevelEnvironment& makeLevel(const char* skyName) {
    auto& level = SceneObject::createInactive("Level").add<PrefabLevelEnvironment>();
    level.skybox = makeSky(skyName);
    // The weaker fill light comes first in the tree, so a clock that simply took the first light
    // would pick the wrong one.
    level.object().addChild("Fill").add<Light>(LightType::Directional, kWhite, 0.2f);
    level.object().addChild("Sun", {}, euler(40, 70, 0)).add<Light>();
    return level;
  }

  DayNightCycle& cycle = SceneObject::create("Clock").add<DayNightCycle>();
  std::string events;
};

TEST_F(TimeOfDayTest, TakesOverALevelAndRunsThroughTheNight) {
  PrefabLevelEnvironment& level = makeLevel("Meadow");
  level.object().add<LevelConditions>().hour = 17.5f;
  level.Apply();
  const RenderSettings& settings = RenderSettings::current();
  ASSERT_EQ(cycle.sunLight->object().name(), "Sun");
  EXPECT_NEAR(cycle.sunAzimuth, 70, 0.01f);
  EXPECT_EQ(settings.skybox->name, "Meadow (DayNight)");
  EXPECT_EQ(settings.skybox->getTexture("_DayTex"), level.skybox->getTexture("_Tex"));
  // Taking over a level by day must not announce a day that has not just begun.
  EXPECT_EQ(events, "");

  // By day 15 seconds pass half an hour, or one hour in 30 seconds. At that pace the next 40
  // seconds would end at 19.33 instead of 19.96.
  runSeconds(15);
  EXPECT_NEAR(cycle.timeOfDay, 18, 0.01f);
  runSeconds(40);
  EXPECT_NEAR(cycle.timeOfDay, 19.96f, 0.02f) << "the night passes faster";
  EXPECT_EQ(events, "N");
  EXPECT_EQ(cycle.sunLight->shadows, Shadows::None);
  // One light serves as sun and moon. It is turned to shine down at night while _SkySunDir keeps
  // following the sun below the horizon.
  EXPECT_LT(cycle.sunLight->object().forward().y, 0) << "the moon shines down";
  EXPECT_LT(settings.globals.getVector("_SkySunDir").y, 0);
  EXPECT_FLOAT_EQ(cycle.sunLight->intensity, cycle.moonIntensity);
  EXPECT_EQ(settings.ambientSky, cycle.nightAmbientSky);

  // Hours wrap round the day: -14 + 24 = 10. A jump by SetTime announces the day just as running
  // time does.
  cycle.SetTime(-14);
  EXPECT_FLOAT_EQ(cycle.timeOfDay, 10);
  EXPECT_EQ(events, "ND");
  EXPECT_EQ(cycle.sunLight->shadows, Shadows::Soft);
}

TEST_F(TimeOfDayTest, APauseStopsTheClockButNotTheLighting) {
  Time::setScale(0);
  // At 0.2 updates a second, 3.5 seconds would bring one at most. The three expected below show
  // that the lighting is refreshed at least once a second, in real time.
  cycle.lightingUpdatesPerSecond = 0.2f;
  runFrames(2);
  const int version = cycle.Version();
  runSeconds(3.5f);
  EXPECT_EQ(cycle.Version() - version, 3);
  EXPECT_NEAR(cycle.timeOfDay, 8, 1e-3f);
}

TEST_F(TimeOfDayTest, TheHourCarriesOverExceptFromANightLevel) {
  cycle.SetTime(14.5f);
  DayNightCycle::SaveTimeForNextLevel();
  // The level's name alone makes it a night level, whatever its case. The clock then stands still
  // at 22, which the exact comparison after 5 seconds checks.
  makeLevel("Starry NIGHT").Apply();
  runSeconds(5);
  EXPECT_EQ(cycle.timeOfDay, 22);
  EXPECT_EQ(events, "N");
  // Saving from a night level must not replace the stored 14.5 with 22, or the next day level
  // would open in the dark.
  DayNightCycle::SaveTimeForNextLevel();

  makeLevel("Meadow").Apply();
  EXPECT_EQ(cycle.timeOfDay, 14.5f);
  // A stored hour beyond the day is wrapped when read: 26 - 24 = 2.
  Prefs::setFloat("DayNight_NextLevelTime_", 26);
  makeLevel("Meadow").Apply();
  EXPECT_FLOAT_EQ(cycle.timeOfDay, 2);
  DayNightCycle::ResetSavedTime("");
  makeLevel("Meadow").Apply();
  EXPECT_EQ(cycle.timeOfDay, 8);
}

TEST_F(TimeOfDayTest, ASkyThatIsKeptIsDimmedThroughACopy) {
  cycle.skyMode = SkyMode::KeepLevelSky;
  PrefabLevelEnvironment& level = makeLevel("Meadow");
  level.Apply();
  cycle.SetTime(0);
  // The dimming goes into a copy of the level's sky. Once the clock is gone the level's own
  // material is back, with its exposure still 1.
  EXPECT_FLOAT_EQ(RenderSettings::current().skybox->getFloat("_Exposure"), 0.12f);
  cycle.destroy();
  runFrames();
  EXPECT_EQ(RenderSettings::current().skybox, level.skybox);
  EXPECT_EQ(level.skybox->getFloat("_Exposure"), 1);
}

TEST_F(TimeOfDayTest, TheOutermostPassengerGroupsGetAFillLightAtNight) {
  NightVisible::HookLevelLoading();
  // A second hook must not attach the lights twice; the count of one below would catch it.
  NightVisible::HookLevelLoading();
  PrefabLevelEnvironment& level = makeLevel("Night");
  SceneObject& group = level.object().addChild("PassengersExit 2");
  // The inner object's name matches too, but its parent already covers it. "PassengerStatic" does
  // not match and stays unlit.
  const auto& passenger = group.addChild("passengersenter").add<MeshRenderer>();
  const auto& other = level.object().addChild("PassengerStatic").add<MeshRenderer>();
  level.Apply();
  EXPECT_EQ(level.object().findAllInTree<NightVisible>(Include::Inactive).size(), 1);
  EXPECT_EQ(NightVisible::AttachToLevel(level), 0);

  level.object().setActive(true);
  // The two shades add up to 0.85, split 65 to 35 between the overall fill and the part from
  // above.
  EXPECT_NEAR(passenger.properties.getColor("_FillLight").r, 0.5525f, 1e-4f);
  EXPECT_NEAR(passenger.properties.getColor("_FillAbove").r, 0.2975f, 1e-4f);
  EXPECT_FALSE(other.properties.has("_FillLight"));

  cycle.SetTime(6);
  const Color atSunrise = passenger.properties.getColor("_FillLight");
  cycle.SetTime(6.01f);
  EXPECT_EQ(passenger.properties.getColor("_FillLight"), atSunrise) << "small changes are ignored";
  cycle.SetTime(12);
  // By day the properties are removed, not set to black, so the renderer is left as it was without
  // a fill light.
  EXPECT_TRUE(passenger.properties.entries().empty());
}

}  // namespace
}  // namespace lumbreck
