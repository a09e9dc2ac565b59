#include "content/sounds/recipe.h"

#include <algorithm>

namespace lumbreck::sounds {
namespace {

using synth::Signal;

constexpr float kLowestHz = 28;
/// The ear, and a phone's loudspeaker, make little of what lies under this, so it counts less toward loudness.
constexpr float kWeightingHz = 110;
constexpr float kLoudnessSeconds = 0.2f;
/// Samples above the knee are bent so that they only near the ceiling.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.92f;
/// A spikier clip is left quieter rather than bent any harder.
constexpr float kHighestPeakBeforeBending = 1.2f;
constexpr float kFadeInSeconds = 0.0007f;
constexpr float kFadeOutShare = 0.12f;

std::uint64_t seedOf(std::string_view path) {
  std::uint64_t seed = 0;
  for (const char letter : path) seed = seed * 31 + static_cast<unsigned char>(letter);
  return seed;
}

float gainFor(const Signal& signal, Loudness loudness) {
  const float wanted = std::pow(10.f, static_cast<float>(loudness) / 20);
  const float heard = Signal(signal).highPass(kWeightingHz).loudest(kLoudnessSeconds);
  return std::min(wanted / heard, kHighestPeakBeforeBending / signal.peak());
}

float bent(float sample) {
  constexpr float kRoom = kCeiling - kKnee;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

std::vector<float> Recipe::render() const {
  Signal out(length);
  Random random(seedOf(path));
  layer(out, random);
  out.highPass(kLowestHz);
  if (!length.loops) out.fade(kFadeInSeconds, kFadeOutShare * length.seconds);

  const float gain = gainFor(out, loudness);
  std::vector<float> samples(out.size());
  std::ranges::transform(out.samples(), samples.begin(), [gain](float sample) { return bent(sample * gain); });
  return samples;
}

std::vector<Recipe> allRecipes() {
  std::vector<Recipe> all;
  for (const Recipes topic : {runningRecipes(), engineRecipes(), hornRecipes(), stationRecipes(), crashRecipes(),
                              natureRecipes(), yardRecipes(), cueRecipes(), interfaceRecipes(), musicRecipes()}) {
    all.insert(all.end(), topic.begin(), topic.end());
  }
  return all;
}

}  // namespace lumbreck::sounds
