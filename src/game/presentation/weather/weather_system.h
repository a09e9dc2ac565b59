// The weather of a driving mode scene. While it exists it alone writes the sunlight, ambient light, fog and sky
// exposure.
#pragma once

#include <array>
#include <optional>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "game/presentation/environment/sky_copy.h"
#include "game/presentation/weather/lightning.h"
#include "game/presentation/weather/weather_effect.h"

namespace lumbreck {

class Camera;
class DayNightCycle;
class Light;
class PrefabLevelEnvironment;
struct Daylight;

class WeatherSystem final : public Component, public Climate, public EffectPlacement, public LightningSettings {
 public:
  /// After the cameras have moved, and before the particles are born.
  static constexpr int kExecutionOrder = 900;

  static inline Ref<WeatherSystem> Instance;
  static inline PerRun<bool> DisabledOnThisDevice;

  void SetWeather(WeatherType type, bool instant = false);
  void SetWeather(int type) { SetWeather(static_cast<WeatherType>(type)); }
  void NextWeather();
  /// Takes over the level's sun and sky, and the weather that its `LevelConditions` ask for.
  void RebindToLevel(Ref<PrefabLevelEnvironment> env);
  bool IsLowRamDevice() const;

  WeatherType Current() const { return current_; }
  QualityTier ActiveTier() const { return activeTier_; }
  float EmissionScale() const { return budgetOf(activeTier_).emissionScale; }
  int MaxParticles() const { return budgetOf(activeTier_).maxParticles; }

  WeatherType startWeather = WeatherType::LightRain;
  /// Seconds for a whole change of weather.
  float transitionTime = 4;
  bool autoCycle = false;
  Vec2 cycleInterval{60, 120};
  bool disableOnLowRamAndroid = true;
  int lowRamLimitMB = 4500;
  bool simulateLowRamDevice = false;
  QualityTier quality = QualityTier::Auto;

  /// What the rain and snow stay around; without one, the gameplay camera.
  Ref<SceneObject> followTarget;
  Template lightRainPrefab;
  Template heavyRainPrefab;
  Template lightSnowPrefab;
  Template heavySnowPrefab;

  Ref<DayNightCycle> dayNight;
  Ref<Light> sunLight;
  bool useLevelSun = true;
  /// Counts only without a time of day.
  bool disableSunShadows = true;
  bool controlFog = true;

  Vec2 lightningInterval{4, 12};
  float flashIntensity = 2.5f;
  Color flashColor{0.8f, 0.85f, 1};

  AudioClipPtr lightRainLoop;
  AudioClipPtr heavyRainLoop;
  AudioClipPtr windLoop;
  float lightRainVolume = 0.45f;
  float heavyRainVolume = 0.8f;

 private:
  using Effect = std::optional<WeatherEffect>;

  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onAfterFrame() override;
  void onDisable() override;
  void onDestroy() override;

  // weather_system.cpp
  void standDown();
  void onLevelApplied(Ref<PrefabLevelEnvironment> env);
  void captureLight();
  void updateLightning();
  void compose();
  void composeAmbient(const Daylight& daylight) const;

  // weather_system_effects.cpp
  void buildEffects();
  Effect& effectOf(WeatherType type);
  void fadeEffects(bool instant);
  void updateEffects(float step);
  void pickFollowTarget();
  void followCamera();
  float currentFallTime() const;
  void buildAudio();
  float loopWeight(WeatherType type);
  void updateAudio(float step);

  WeatherType current_ = WeatherType::Clear;
  QualityTier activeTier_ = QualityTier::High;
  Atmosphere air_;
  Atmosphere airTarget_;
  Lightning lightning_;
  SkyCopy skyCopy_;
  /// Its own, so that the weather never changes what the rules draw.
  Random random_;
  Vec3 cameraMotion_;

  /// Light rain, heavy rain, light snow, heavy snow.
  std::array<Effect, 4> _effects;
  Ref<SceneObject> _root;
  Ref<Camera> _followCam;
  std::optional<Vec3> _lastCamPos;
  double _nextCamPick = 0;
  float _rateBoost = 1;
  float _appliedRateBoost = 1;

  float _baseSunIntensity = 1;
  Color _baseAmbient;
  float _baseAmbientIntensity = 1;
  int _appliedDayNightVersion = -1;
  bool _lightningOn = false;
  bool _flashWasOn = false;
  double _nextStrike = 0;
  double _nextCycle = 0;

  Ref<AudioSource> _lightRainAudio;
  Ref<AudioSource> _heavyRainAudio;
  Ref<AudioSource> _windAudio;
  float _windWeight = 0;
  float _windTarget = 0;
  float _windVolume = 0;
};

}  // namespace lumbreck
