// Tunes written as text, and the instruments that play them.
#pragma once

#include <string_view>

#include "content/sounds/synth/signal.h"

namespace lumbreck::synth {

/// Makes one note that is held for `seconds`; it may ring on beyond that.
using Instrument = Signal (*)(float hz, float seconds);

Signal chime(float hz, float seconds);
Signal musicBox(float hz, float seconds);
Signal marimba(float hz, float seconds);
Signal piano(float hz, float seconds);
Signal guitar(float hz, float seconds);
Signal bass(float hz, float seconds);
Signal flute(float hz, float seconds);
Signal brass(float hz, float seconds);
Signal strings(float hz, float seconds);

/// Writes notes into a signal on a grid of equal steps, which starts at `startSeconds`. Throws on text it cannot read.
class Score {
 public:
  Score(Signal& out, float stepSeconds, float startSeconds = 0)
      : out_(out), stepSeconds_(stepSeconds), startSeconds_(startSeconds) {}

  /// Each word takes a step: a note ("C4", "F#5", "Bb3"), notes together ("C4+E4"), "-" to hold the last one on, or "."
  /// for a rest. Bar lines ("|") are for the reader.
  Score& play(Instrument instrument, std::string_view notes, float level = 1);

  /// Plays `pattern` once for each of the `chords` ("C", "Am", "Bb", "Fmaj7", "Dm7", "G7"). It is written like notes,
  /// with digits for the chord's tones counted upward: 0 is the root in `octave`, 3 the root above or the seventh.
  Score& accompany(Instrument instrument, std::string_view chords, int octave, std::string_view pattern, float level);

 private:
  Signal& out_;
  float stepSeconds_;
  float startSeconds_;
};

}  // namespace lumbreck::synth
