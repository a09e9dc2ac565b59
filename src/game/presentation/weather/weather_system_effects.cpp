// What is seen and heard of the weather: the rain and snow around the camera, and the looping sounds.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "game/presentation/weather/weather_system.h"

namespace lumbreck {
namespace {

constexpr float kCameraPickSeconds = 0.5f;
/// A longer move in one frame is a cut, not motion.
constexpr float kLongestCameraMove = 25;
constexpr float kMotionEasingPerSecond = 8;
constexpr float kShortestFlatForwardSquared = 0.001f;
constexpr float kSmallestBoostChange = 0.05f;
constexpr float kQuietestLoop = 0.001f;

// The main camera wins. Otherwise it is the perspective camera of greatest depth that does not
// draw into a target, or null if there is none.
Ref<Camera> gameplayCamera() {
  Ref<Camera> best = Camera::main();
  if (best) return best;
  for (const Ref<Camera>& camera : Camera::all()) {
    if (!camera->target && !camera->orthographic && (!best || camera->depth > best->depth)) best = camera;
  }
  return best;
}

// Starts silent and leaves playing to `setLoopVolume`. A missing clip gives null, which that
// function ignores.
Ref<AudioSource> addLoop(SceneObject& parent, const char* name, const AudioClipPtr& clip) {
  if (!clip) return nullptr;
  AudioSource& source = parent.addChild(name).add<AudioSource>(clip);
  source.loop = true;
  source.volume = 0;
  return source;
}

void setLoopVolume(Ref<AudioSource> source, float volume, Random& random) {
  if (!source) return;
  source->volume = volume;
  // A loop too quiet to hear is stopped, not just turned down.
  if (volume <= kQuietestLoop) {
    if (source->isPlaying()) source->stop();
  } else if (!source->isPlaying()) {
    // Enters at a random point, so that a returning loop does not always open with the same sound.
    source->setTime(random.range(0, source->clip->length()));
    source->play();
  }
}

}  // namespace

void WeatherSystem::buildEffects() {
  _root = object().addChild("WeatherFX_Root");
  const auto build = [this](WeatherType type, const Template& prefab, bool isRain) {
    // A kind without a prefab leaves its slot empty, and users of the slots check for that.
    if (prefab) effectOf(type).emplace(prefab, *_root, isRain, activeTier_, *this);
  };
  build(WeatherType::LightRain, lightRainPrefab, true);
  build(WeatherType::HeavyRain, heavyRainPrefab, true);
  build(WeatherType::LightSnow, lightSnowPrefab, false);
  build(WeatherType::HeavySnow, heavySnowPrefab, false);
}

/// For the four kinds of rain and snow.
WeatherSystem::Effect& WeatherSystem::effectOf(WeatherType type) {
  // The four kinds must follow one another in the enum, from light rain on, in the order of the
  // array. `at` throws for an index outside it.
  return _effects.at(static_cast<int>(type) - static_cast<int>(WeatherType::LightRain));
}

void WeatherSystem::fadeEffects(bool instant) {
  // A storm has no effect of its own and shows heavy rain, or light rain where no heavy one was
  // built. Clear weather matches none of the four, so all of them fade out.
  const WeatherType stormRain = effectOf(WeatherType::HeavyRain) ? WeatherType::HeavyRain : WeatherType::LightRain;
  const WeatherType shown = current_ == WeatherType::Thunderstorm ? stormRain : current_;
  for (const WeatherType type :
       {WeatherType::LightRain, WeatherType::HeavyRain, WeatherType::LightSnow, WeatherType::HeavySnow}) {
    Effect& effect = effectOf(type);
    if (!effect) continue;
    effect->fade(type == shown);
    if (instant) effect->settle(_rateBoost);
  }
}

void WeatherSystem::updateEffects(float step) {
  pickFollowTarget();
  if (followTarget) followCamera();
  // Measured against the last applied boost, not last frame's, so a slow drift adds up until it
  // passes 0.05 and the rates are rewritten.
  const bool boostChanged = std::abs(_rateBoost - _appliedRateBoost) > kSmallestBoostChange;
  if (boostChanged) _appliedRateBoost = _rateBoost;
  for (Effect& effect : _effects) {
    if (effect) effect->advance(step, _rateBoost, boostChanged);
  }
}

void WeatherSystem::pickFollowTarget() {
  // A target set from outside has no `_followCam` beside it and is kept as long as it is active.
  if (followTarget && !_followCam && followTarget->isActive()) return;
  // A camera picked here is reconsidered every half second of real time, or at once when it stops
  // running.
  if (_followCam && _followCam->isRunning() && Time::realNow() < _nextCamPick) return;
  _nextCamPick = Time::realNow() + kCameraPickSeconds;
  _followCam = gameplayCamera();
  followTarget = _followCam ? &_followCam->object() : nullptr;
}

void WeatherSystem::followCamera() {
  const Vec3 position = followTarget->position();
  // A frame of zero length, as in a pause, would divide by zero; the motion so far is kept
  // instead.
  if (const float seconds = Time::delta(); seconds > 0 && _lastCamPos) {
    const Vec3 move = flattened(position - *_lastCamPos);
    const bool isCut = length(move) > kLongestCameraMove;
    cameraMotion_ = isCut ? Vec3() : lerp(cameraMotion_, move / seconds, kMotionEasingPerSecond * seconds);
  }
  _lastCamPos = position;

  Vec3 ahead = flattened(followTarget->forward());
  if (lengthSquared(ahead) > kShortestFlatForwardSquared) ahead = normalize(ahead);
  // Particles released now reach camera height only after the fall time, so the emitter runs ahead
  // by that much travel. At 20 m/s with a fall of 1.5 seconds the lead is 20 * 1.5 * 1.1 = 33 m.
  const Vec3 lead = moveTowards(Vec3(), cameraMotion_ * currentFallTime() * speedLead, maxSpeedLead);
  _root->setPose({position + ahead * forwardOffset + lead + kUp * emitHeight});
  // A fast camera passes through the rain more quickly, so more is emitted: with the defaults,
  // twice the rate at 20 m/s and the limit of 2.5 times from 30 m/s on.
  _rateBoost = std::min(maxRateBoost, length(cameraMotion_) / std::max(speedForDoubleRate, 1.f) + 1);
}

// Taken from the effect with the greatest weight or target, so an effect that has just begun to
// fade in counts fully at once. With none active the result is 0 and the emitter gets no lead.
float WeatherSystem::currentFallTime() const {
  float strongest = 0;
  float fallTime = 0;
  for (const Effect& effect : _effects) {
    if (!effect || std::max(effect->weight, effect->target) <= strongest) continue;
    strongest = std::max(effect->weight, effect->target);
    fallTime = effect->fallTime;
  }
  return fallTime;
}

void WeatherSystem::buildAudio() {
  _lightRainAudio = addLoop(object(), "LightRainAudio", lightRainLoop);
  // Without a heavy loop the light one plays here too, at the heavy volume.
  _heavyRainAudio = addLoop(object(), "HeavyRainAudio", heavyRainLoop ? heavyRainLoop : lightRainLoop);
  _windAudio = addLoop(object(), "WindAudio", windLoop);
}

/// Rain is as loud as it is dense; with no effect to go by, it is simply on or off.
float WeatherSystem::loopWeight(WeatherType type) {
  if (const Effect& effect = effectOf(type)) return effect->weight;
  const bool isStormRain = type == WeatherType::HeavyRain && current_ == WeatherType::Thunderstorm;
  return current_ == type || isStormRain ? 1 : 0;
}

void WeatherSystem::updateAudio(float step) {
  // Wind has no particles to go by, so its weight is faded here at the same pace as the effects.
  _windWeight = moveTowards(_windWeight, _windTarget, step);
  setLoopVolume(_lightRainAudio, loopWeight(WeatherType::LightRain) * lightRainVolume, random_);
  setLoopVolume(_heavyRainAudio, loopWeight(WeatherType::HeavyRain) * heavyRainVolume, random_);
  setLoopVolume(_windAudio, _windWeight * _windVolume, random_);
}

}  // namespace lumbreck
