#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "engine/audio/clip_buffers.h"
#include "engine/core/log.h"

namespace lumbreck {
namespace {

constexpr int kMostChannels = 96;
constexpr int kOutputChannels = 2;
/// Long enough for the mixer to have ramped a released channel down before it is cut.
constexpr float kReleaseSeconds = 0.08f;
/// Longer than a channel can lag behind its voice.
constexpr float kPlayOutSeconds = 0.4f;
/// Panning takes about 4.5 dB from a sound in the middle; this gives some of it back.
constexpr float kMasterGain = 1.3f;

/// An open device with its context made current.
class Output {
 public:
  explicit Output(AudioDeviceKind kind) {
    const bool isLoopback = kind == AudioDeviceKind::Loopback;
    device_ = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device_) return;
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_FREQUENCY, AudioDevice::kSampleRate};
    if (isLoopback) {
      attributes.insert(attributes.end(),
                        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    context_ = alcCreateContext(device_, attributes.data());
    if (context_) alcMakeContextCurrent(context_);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() {
    if (context_) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  bool isOpen() const { return context_ != nullptr; }
  ALCdevice* device() const { return device_; }

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
};

/// Distance and Doppler are the sources' business; OpenAL resamples, pans, mixes and limits.
class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(std::unique_ptr<Output> output, bool isRecording)
      : output_(std::move(output)), isRecording_(isRecording) {
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterGain);
  }
  ~OpenAlDevice() override {
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  }

  std::vector<float> takeRecording() override { return std::exchange(recording_, {}); }

  bool prepare(const AudioClipPtr& clip) override { return buffers_.request(clip) != 0; }

  unsigned start(const AudioClipPtr& clip, float seconds, const VoiceMix& mix) override {
    if (std::ssize(channels_) >= kMostChannels) return 0;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return 0;
    channels_.push_back({.source = source, .clip = clip});
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_.request(clip)));
    alSourcef(source, AL_MAX_GAIN, kMasterGain);
    alSourcef(source, AL_SEC_OFFSET, seconds);
    adjust(source, mix);
    // Joining a wave halfway would click: the next adjustment ramps it up instead.
    if (seconds > 0 || mix.loop) alSourcef(source, AL_GAIN, 0);
    alSourcePlay(source);
    return source;
  }

  void adjust(unsigned channel, const VoiceMix& mix) override {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener looks down −z. Stereo cannot tell behind from ahead, and would only make it quieter.
    alSource3f(channel, AL_POSITION, mix.direction.x, mix.direction.y, -std::abs(mix.direction.z));
  }

  void release(unsigned channel) override {
    alSourcef(channel, AL_GAIN, 0);
    giveBack(channel, kReleaseSeconds);
  }

  void playOut(unsigned channel) override { giveBack(channel, kPlayOutSeconds); }

  void endFrame(float realSeconds) override {
    if (isRecording_) record(realSeconds);
    for (Channel& channel : channels_) channel.secondsLeft -= realSeconds;
    std::erase_if(channels_, [](const Channel& channel) {
      if (channel.secondsLeft > 0) return false;
      alDeleteSources(1, &channel.source);
      return true;
    });
    buffers_.dropUnused();
  }

 private:
  struct Channel {
    ALuint source = 0;
    /// Keeps the buffer alive.
    AudioClipPtr clip;
    /// Finite once the channel has been given back.
    float secondsLeft = kInfinity;
  };

  void giveBack(ALuint source, float afterSeconds) {
    const auto channel = std::ranges::find(channels_, source, &Channel::source);
    if (channel != channels_.end()) channel->secondsLeft = afterSeconds;
  }

  void record(float seconds) {
    framesDue_ += static_cast<double>(seconds) * kSampleRate;
    const int frames = static_cast<int>(framesDue_);
    framesDue_ -= frames;
    const std::size_t end = recording_.size();
    recording_.resize(end + static_cast<std::size_t>(frames) * kOutputChannels);
    if (frames > 0) alcRenderSamplesSOFT(output_->device(), recording_.data() + end, frames);
  }

  std::unique_ptr<Output> output_;
  ClipBuffers buffers_;
  std::vector<Channel> channels_;
  bool isRecording_;
  double framesDue_ = 0;
  std::vector<float> recording_;
};

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::open(AudioDeviceKind kind) {
  if (kind == AudioDeviceKind::None) return nullptr;
  auto output = std::make_unique<Output>(kind);
  if (!output->isOpen()) {
    Log::warning("No sound device could be opened; the game goes on without sound.");
    return nullptr;
  }
  return std::make_shared<OpenAlDevice>(std::move(output), kind == AudioDeviceKind::Loopback);
}

}  // namespace lumbreck
