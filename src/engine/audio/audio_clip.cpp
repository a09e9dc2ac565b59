/*
 * Builds clips from a recipe, or from ready samples wrapped in a recipe that returns a copy.
 */
#include "engine/audio/audio_clip.h"

namespace lumbreck {

AudioClip::AudioClip(std::string name, int sampleRate, float seconds, Recipe recipe)
    : name_(std::move(name)), sampleRate_(sampleRate), seconds_(seconds), recipe_(std::move(recipe)) {}

// `seconds_` is declared before `recipe_`, so the size is read before `samples` is moved away:
// 22050 samples at 44100 Hz last 0.5 s.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      seconds_(static_cast<float>(samples.size()) / static_cast<float>(sampleRate)),
      recipe_([samples = std::move(samples)] { return samples; }) {}

}  // namespace lumbreck
