/*
 * Each strike places a bolt ahead of the viewer, raises the flash to full and restarts a small
 * stage machine that `advance` must then move on every frame. The stages follow the time since the
 * strike: first flash, short lull, second flash, then thunder once the sound has covered the
 * distance. The flash fades between those jumps, and the bolt has a timer of its own.
 * `prepareBolt` has to run before the first strike, because shaping the bolt relies on the line
 * having at least two points.
 */
#include "game/presentation/weather/lightning.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/renderers/line_renderer.h"

namespace lumbreck {
namespace {

// Metres.
constexpr float kNearestStrike = 60;
constexpr float kFarthestStrike = 160;
constexpr float kWidestStrike = 70;
constexpr float kFootBelowViewer = 5;
constexpr float kShortestBolt = 70;
constexpr float kTallestBolt = 100;
constexpr float kJitterShare = 0.12f;
constexpr float kShortestFlatForwardSquared = 0.001f;

constexpr float kSpeedOfSound = 343;
constexpr float kFarthestThunderVolume = 0.5f;
constexpr float kLowestThunderPitch = 0.85f;
constexpr float kHighestThunderPitch = 1.1f;

constexpr float kBoltSeconds = 0.22f;
constexpr float kLullSeconds = 0.07f;
constexpr float kLullFlash = 0.3f;
constexpr float kSecondFlashSeconds = 0.13f;
constexpr float kSecondFlash = 0.9f;
constexpr float kFlashDecayPerSecond = 6;

/// The inner points wander ever further from the straight line, within a limit.
void shapeBolt(std::vector<Vec3>& points, Vec3 top, Vec3 bottom, Random& random) {
  // A bolt 100 m long gets a jitter of 12: a step shifts a point by up to 6 m on each flat axis
  // from the offset of the point before.
  const float jitter = kJitterShare * distance(top, bottom);
  const std::size_t last = points.size() - 1;
  Vec3 offset;
  for (std::size_t index = 1; index < last; ++index) {
    offset.x += random.range(-jitter, jitter) / 2;
    offset.z += random.range(-jitter, jitter) / 2;
    // Caps the summed offset at twice the jitter, 24 m for that bolt, so that many points cannot
    // carry it far off the line.
    offset = moveTowards(Vec3(), offset, 2 * jitter);
    points[index] = lerp(top, bottom, static_cast<float>(index) / static_cast<float>(last)) + offset;
  }
  points.front() = top;
  points.back() = bottom;
}

}  // namespace

// The line stays hidden until a strike. It is set to world space because `strike` writes world
// positions into its points.
void Lightning::prepareBolt(const LightningSettings& settings) {
  if (!settings.boltRenderer) return;
  LineRenderer& bolt = *settings.boltRenderer;
  bolt.setEnabled(false);
  bolt.worldSpace = true;
  bolt.receivesShadows = false;
  bolt.points.resize(std::max<std::size_t>(bolt.points.size(), 2));
}

void Lightning::strike(const Pose& viewer, const LightningSettings& settings, Random& random) {
  const Vec3 flat = flattened(viewer.forward());
  // Looking straight up or down leaves almost no flat direction to normalize, so a fixed one
  // stands in.
  const Vec3 ahead = lengthSquared(flat) < kShortestFlatForwardSquared ? kForward : normalize(flat);
  const float away = random.range(kNearestStrike, kFarthestStrike);
  const float aside = random.range(-kWidestStrike, kWidestStrike);
  const Vec3 bottom = viewer.position + ahead * away + cross(kUp, ahead) * aside - kUp * kFootBelowViewer;
  const Vec3 top = bottom + kUp * random.range(kShortestBolt, kTallestBolt);
  if (settings.boltRenderer) {
    shapeBolt(settings.boltRenderer->points, top, bottom, random);
    settings.boltRenderer->setEnabled(true);
    _boltTimer = kBoltSeconds;
  }
  _flash = 1;
  _strikeStage = Stage::FirstFlash;
  _strikeTime = 0;
  // Between 60 m and 160 m this gives about 0.17 to 0.47 seconds.
  _thunderDelay = away / kSpeedOfSound;
  // Halfway, at 110 m, the volume is 0.75.
  _thunderVolume = lerp(1.f, kFarthestThunderVolume, fractionBetween(kNearestStrike, kFarthestStrike, away));
}

void Lightning::advance(float seconds, const LightningSettings& settings, Random& random) {
  _strikeTime += seconds;
  // The stage goes first, so a flash it sets already loses this frame's share: in a frame of 0.02
  // s the second flash shows as 0.78, not 0.9.
  advanceStage(settings, random);
  _flash = moveTowards(_flash, 0, kFlashDecayPerSecond * seconds);
  if (_boltTimer <= 0) return;
  _boltTimer -= seconds;
  if (_boltTimer <= 0 && settings.boltRenderer) settings.boltRenderer->setEnabled(false);
}

// Moves on by one stage a call at most, so even a very long frame shows the lull and the second
// flash in separate frames.
void Lightning::advanceStage(const LightningSettings& settings, Random& random) {
  if (_strikeStage == Stage::FirstFlash && _strikeTime >= kLullSeconds) {
    _flash = kLullFlash;
    _strikeStage = Stage::Lull;
  } else if (_strikeStage == Stage::Lull && _strikeTime >= kSecondFlashSeconds) {
    _flash = kSecondFlash;
    _strikeStage = Stage::AwaitingThunder;
  } else if (_strikeStage == Stage::AwaitingThunder && _strikeTime >= _thunderDelay + kSecondFlashSeconds) {
    // Set before the early returns, so a strike without a source or clip still comes to its end.
    _strikeStage = Stage::Idle;
    if (!settings.thunderSource || settings.thunderClips.empty()) return;
    const AudioClipPtr& clip = random.pick(settings.thunderClips);
    if (!clip) return;
    settings.thunderSource->pitch = random.range(kLowestThunderPitch, kHighestThunderPitch);
    settings.thunderSource->playOneShot(clip, _thunderVolume);
  }
}

}  // namespace lumbreck
