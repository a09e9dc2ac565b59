// The clock of a driving mode scene. It turns the sun, blends the sky, and publishes the light for the weather to use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/render/light.h"
#include "game/presentation/environment/daylight.h"
#include "game/presentation/environment/sky_copy.h"

namespace lumbreck {

class PrefabLevelEnvironment;

enum class SkyMode { BlendLevelSky, KeepLevelSky, UseSkyMaterial };

/// The cubemap to use for a level sky that carries none.
struct BakedSky {
  std::shared_ptr<Material> source;
  std::shared_ptr<Texture> cubemap;
};

/// Without a `WeatherSystem` it also writes the sun's intensity, the ambient light and the sky's exposure itself.
class DayNightCycle final : public Component, public DaylightSettings {
 public:
  static inline Ref<DayNightCycle> Instance;
  /// It switched itself off, with the weather, on a device with little memory.
  static inline PerRun<bool> DisabledOnThisDevice;

  /// Raised after every evaluation.
  static Event<Ref<DayNightCycle>>& LightingChanged();
  /// Lets the next level of this mode scene start at this hour, unless it has an hour of its own.
  static void SaveTimeForNextLevel();
  static void ResetSavedTime(std::string_view modeSceneName);
  /// The environment's sun, else its brightest directional light, else the scene's sun.
  static Ref<Light> FindLevelSun(Ref<PrefabLevelEnvironment> env);
  static bool IsDayNightSky(const std::shared_ptr<Material>& sky);
  /// Whether a sky of that name makes its level a night level.
  static bool isNightSkyName(std::string_view name);

  void SetTime(float hours);
  void RebindToLevel(Ref<PrefabLevelEnvironment> env);
  /// The hour at which a level that sets none will start: that of the last level won here, else the scene's own.
  float CarriedTime() const;

  /// All the published values at once.
  const Daylight& daylight() const { return daylight_; }
  bool IsNightLevel() const { return isNightLevel_; }
  bool IsNight() const { return daylight_.isNight; }
  float SunIntensity() const { return daylight_.sunIntensity; }
  float AmbientIntensity() const { return daylight_.ambientIntensity; }
  float SkyExposureMultiplier() const { return daylight_.skyExposureMultiplier; }
  float DayFactor() const { return daylight_.dayFactor; }
  float SunsetFactor() const { return daylight_.sunsetFactor; }
  Color FogTint() const { return daylight_.fogTint; }
  Color AmbientSky() const { return daylight_.ambientSky; }
  Color AmbientEquator() const { return daylight_.ambientEquator; }
  Color AmbientGround() const { return daylight_.ambientGround; }
  /// Counts the evaluations.
  int Version() const { return version_; }

  float timeOfDay = 8;
  /// Game minutes for 24 hours; 0 or less stops the clock.
  float dayLengthMinutes = 12;
  float nightSpeedMultiplier = 1.5f;
  float sunAzimuth = 330;
  Ref<Light> sunLight;
  bool useLevelSun = true;
  bool useLevelSunAzimuth = true;
  bool castShadows = false;
  bool disableShadowsAtNight = true;
  float lightingUpdatesPerSecond = 10;
  SkyMode skyMode = SkyMode::BlendLevelSky;
  std::shared_ptr<Material> skyMaterial;
  std::vector<BakedSky> bakedLevelSkies;
  bool continueTimeAfterLevelComplete = true;
  bool detectNightLevels = true;
  float nightLevelStartTime = 22;
  bool freezeTimeOnNightLevels = true;
  bool useGradientAmbient = true;
  Event<> onNightStart;
  Event<> onDayStart;

 private:
  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;

  void standDown();
  void dropLevelShadows(Ref<PrefabLevelEnvironment> env);
  void onLevelApplied(Ref<PrefabLevelEnvironment> env);
  std::string savedTimeKey() const;
  float levelStartTime() const;
  void setUpLevelSky(const std::shared_ptr<Material>& sky);
  std::shared_ptr<Material> findCubemapSky(const std::shared_ptr<Material>& sky) const;
  void blendInLevelSky(const std::shared_ptr<Material>& sky);

  void evaluate();
  void publish();
  void switchNightOrDay();
  void writeRenderSettings();

  Daylight daylight_;
  int version_ = 0;
  bool isNightLevel_ = false;
  std::optional<float> levelHour_;
  SkyCopy skyCopy_;
  std::shared_ptr<Material> _levelSky;
  Shadows _dayShadows = Shadows::None;
  float _startTime = 0;
  float _evalTimer = 0;
  bool _customSky = false;
  bool _timeFrozen = false;
  bool _driveRenderSettings = false;
  bool _first = true;
};

}  // namespace lumbreck
