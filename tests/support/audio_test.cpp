/*
 * Turns the loopback device's mix into numbers that a test can compare. `listen` lets pending
 * changes settle, throws away what was mixed meanwhile, then runs the engine and takes the new
 * samples. The measuring functions only read a recording, so several can be applied to the same
 * one.
 */
#include "support/audio_test.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/jobs.h"

namespace lumbreck {
namespace {

constexpr float kRate = AudioDevice::kSampleRate;

}  // namespace

float rmsOf(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += square(sample);
  return samples.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

float peakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Recording Recording::take() {
  const std::vector<float> both = Audio::device()->takeRecording();
  Recording recording;
  // The samples are interleaved, left first: {a, b, c, d} becomes left {a, c} and right {b, d}.
  for (std::size_t i = 0; i < both.size(); ++i) (i % 2 == 0 ? recording.left : recording.right).push_back(both[i]);
  return recording;
}

float Recording::peak() const { return std::max(peakOf(left), peakOf(right)); }

float Recording::pitchHz() const {
  int crossings = 0;
  for (std::size_t i = 1; i < left.size(); ++i) crossings += (left[i - 1] < 0) != (left[i] < 0) ? 1 : 0;
  // A tone crosses zero twice a cycle, so 880 crossings in one second of samples give 440 Hz.
  return static_cast<float>(crossings) / 2 * kRate / static_cast<float>(left.size());
}

float Recording::levelBelow(float hz) const {
  std::vector<float> lows = left;
  float follower = 0;
  // A one-pole low-pass filter: each sample moves the follower part of the way, about 0.13 for
  // 1000 Hz at 48000 samples a second.
  for (float& sample : lows) sample = follower = lerp(follower, sample, kTau * hz / kRate);
  return rmsOf(lows);
}

AudioClipPtr toneClip(float hz, float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * std::sin(kTau * hz * static_cast<float>(i) / kRate);
  return std::make_shared<AudioClip>("tone", AudioDevice::kSampleRate, std::move(samples));
}

AudioTest::AudioTest() { Audio::setDevice(AudioDevice::open(AudioDeviceKind::Loopback)); }

Recording AudioTest::listen(float realSeconds) {
  runFrames();
  Jobs::finishAll();
  runFrames(3);
  Recording::take();
  runSeconds(realSeconds);
  return Recording::take();
}

}  // namespace lumbreck
