/*
 * Makes each clip's samples once, converts them to 16 bits and uploads them to an OpenAL buffer. A
 * caller repeats `request` until it returns a buffer: the first call starts the synthesis, and a
 * later one uploads the result. OpenAL is called only from `request`, `dropUnused` and the
 * destructor, never from the background job.
 */
#include "engine/audio/clip_buffers.h"

#include <AL/al.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>

#include "engine/core/jobs.h"

namespace lumbreck {
namespace {

/// Clicks and ticks take a millisecond or two to make, and must not lag behind the touch.
constexpr float kLongestMadeAtOnceSeconds = 0.5f;

std::vector<std::int16_t> toPcm(const std::vector<float>& samples) {
  constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
  std::vector<std::int16_t> pcm(samples.size());
  std::ranges::transform(samples, pcm.begin(), [](float sample) {
    // Clamping comes first because a value beyond the 16-bit range could not be converted. The
    // fraction is cut off: 0.5 becomes 16383.
    return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * kFullScale);
  });
  return pcm;
}

}  // namespace

// Shared by the entry and the job. `pcm` belongs to the job until `isDone` is set, and may be read
// only after that.
struct ClipBuffers::Synthesis {
  std::vector<std::int16_t> pcm;
  std::atomic<bool> isDone = false;
};

ClipBuffers::~ClipBuffers() {
  for (const auto& [clip, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
}

unsigned ClipBuffers::request(const AudioClipPtr& clip) {
  Entry& entry = entries_[clip];
  if (entry.buffer != 0) return entry.buffer;
  if (!entry.synthesis) entry.synthesis = synthesise(clip);
  if (!entry.synthesis->isDone) return 0;

  const std::vector<std::int16_t>& pcm = entry.synthesis->pcm;
  alGenBuffers(1, &entry.buffer);
  alBufferData(entry.buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
               clip->sampleRate());
  // OpenAL has its own copy by now, so the samples can go.
  entry.synthesis.reset();
  return entry.buffer;
}

void ClipBuffers::dropUnused() {
  std::erase_if(entries_, [](const auto& item) {
    const auto& [clip, entry] = item;
    // The map's key is one holder. A running job holds the clip too, so its entry outlasts the
    // synthesis.
    if (clip.use_count() > 1) return false;
    alDeleteBuffers(1, &entry.buffer);
    return true;
  });
}

std::shared_ptr<ClipBuffers::Synthesis> ClipBuffers::synthesise(const AudioClipPtr& clip) {
  auto synthesis = std::make_shared<Synthesis>();
  const auto work = [synthesis, clip] {
    synthesis->pcm = toPcm(clip->makeSamples());
    synthesis->isDone = true;
  };
  if (clip->length() <= kLongestMadeAtOnceSeconds) {
    work();
  } else {
    Jobs::inBackground(work);
  }
  return synthesis;
}

}  // namespace lumbreck
