// The samples of the clips in use, as OpenAL buffers. Private to the audio device.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/audio_clip.h"

namespace lumbreck {

/// Needs the device's context for as long as it lives.
class ClipBuffers {
 public:
  ClipBuffers() = default;
  ClipBuffers(const ClipBuffers&) = delete;
  ClipBuffers& operator=(const ClipBuffers&) = delete;
  ~ClipBuffers();

  /// The buffer of `clip`, or 0 while its samples are being made in the background.
  unsigned request(const AudioClipPtr& clip);
  /// Frees the buffers of clips that nothing else holds any more.
  void dropUnused();

 private:
  struct Synthesis;
  struct Entry {
    std::shared_ptr<Synthesis> synthesis;
    unsigned buffer = 0;
  };

  static std::shared_ptr<Synthesis> synthesise(const AudioClipPtr& clip);

  std::unordered_map<AudioClipPtr, Entry> entries_;
};

}  // namespace lumbreck
