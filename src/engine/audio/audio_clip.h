// A mono sound. Its length is known from the start; its samples are made only when a device is about to play it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumbreck {

class AudioClip {
 public:
  /// Returns the samples, in −1..1. It may run on another thread, so it must not touch the state of the run.
  using Recipe = std::function<std::vector<float>()>;

  AudioClip(std::string name, int sampleRate, float seconds, Recipe recipe);
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  /// In seconds.
  float length() const { return seconds_; }

  /// Runs the recipe, which is slow for a long clip. Safe on any thread.
  std::vector<float> makeSamples() const { return recipe_(); }

 private:
  std::string name_;
  int sampleRate_;
  float seconds_;
  Recipe recipe_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace lumbreck
