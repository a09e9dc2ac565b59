/*
 * Renders single notes, either as struck or plucked modes through `ring` or as sustained tones
 * that are filtered and faded. Each function returns a finished signal that outlasts the held time
 * by its own release, except the marimba, whose length is fixed. All share the signature of
 * `Instrument`, so a score can take any of them.
 */
#include "content/sounds/synth/score.h"
#include "content/sounds/synth/sources.h"

namespace lumbreck::synth {
namespace {

/// A string that would ring for `ringSeconds`, damped soon after it is let go.
Signal dampedString(float hz, float heldSeconds, float ringSeconds, Body body) {
  constexpr float kDampingSeconds = 0.3f;
  // The ring is cut off at the end of this shorter signal, and the fade hides the cut. A piano
  // note of 0.5 s is held for 0.7 s and gone at 1 s.
  return Signal(heldSeconds + kDampingSeconds).add(ring(ringSeconds, hz, body)).fade(0.004f, kDampingSeconds);
}

/// A pitch that starts straight and then begins to waver.
Curve vibrato(float hz, float depth) {
  // The pitch stays straight for 0.15 s and wavers fully from 0.6 s on. At 440 Hz, a depth of
  // 0.005 swings it by 2.2 Hz either way.
  return Curve([=](float seconds) {
    return hz * (1 + depth * smoothStep(0.15f, 0.6f, seconds) * std::sin(kTau * 5.2f * seconds));
  });
}

}  // namespace

Signal chime(float hz, float seconds) {
  static constexpr Mode kBar[] = {{1, 1, 1}, {2, 0.22f, 0.6f}, {3.01f, 0.1f, 0.4f}, {4.02f, 0.16f, 0.25f}};
  return ring(seconds + 1.2f, hz, kBar).fade(0.003f, 0.1f);
}

Signal musicBox(float hz, float seconds) {
  static constexpr Mode kTine[] = {{1, 1, 1}, {2.76f, 0.22f, 0.35f}, {5.4f, 0.1f, 0.15f}, {8.9f, 0.04f, 0.06f}};
  return ring(seconds + 0.9f, hz, kTine).fade(0.002f, 0.1f);
}

// The held time is ignored: a long note sounds no longer than a short one.
Signal marimba(float hz, float /*seconds*/) {
  static constexpr Mode kKey[] = {{1, 1, 1}, {3.98f, 0.35f, 0.3f}, {9.9f, 0.08f, 0.08f}};
  return ring(0.7f, hz, kKey).fade(0.002f, 0.05f);
}

Signal piano(float hz, float seconds) {
  static constexpr Mode kStrings[] = {{1, 1, 1},
                                      {1.0016f, 0.4f, 0.9f},
                                      {2.002f, 0.55f, 0.7f},
                                      {3.006f, 0.25f, 0.5f},
                                      {4.014f, 0.14f, 0.35f},
                                      {5.03f, 0.08f, 0.25f},
                                      {6.05f, 0.04f, 0.18f},
                                      {7.08f, 0.02f, 0.12f}};
  return dampedString(hz, seconds + 0.2f, 4, kStrings);
}

Signal guitar(float hz, float seconds) {
  static constexpr Mode kString[] = {{1, 1, 1},         {2, 0.75f, 0.75f}, {3, 0.5f, 0.55f},  {4, 0.2f, 0.4f},
                                     {6, 0.14f, 0.25f}, {7, 0.16f, 0.2f},  {8, 0.12f, 0.15f}, {11, 0.06f, 0.08f}};
  return dampedString(hz, seconds + 0.15f, 2, kString);
}

Signal bass(float hz, float seconds) {
  static constexpr Mode kString[] = {{1, 1, 1}, {2, 0.7f, 0.7f}, {3, 0.4f, 0.45f}, {4, 0.2f, 0.3f}, {5, 0.1f, 0.2f}};
  // Damping starts 0.1 s before the note's time is up and ends 0.2 s after it, so `seconds` should
  // be at least 0.1.
  return dampedString(hz, seconds - 0.1f, 3, kString);
}

Signal flute(float hz, float seconds) {
  static const Wave kPipe{1, 0.28f, 0.14f, 0.04f, 0.02f};
  // Seeded by the pitch, since an `Instrument` is handed no generator; the same note thus gets the
  // same breath each time.
  Random breath(static_cast<std::uint64_t>(hz));
  Signal note(seconds + 0.08f);
  note.add(tone(note.length(), vibrato(hz, 0.005f), kPipe));
  note.add(noise(note.length(), breath).bandPass(2 * hz, 4), 0.06f);
  return note.shape(glide(1, 0.6f, 2)).fade(0.045f, 0.12f);
}

Signal brass(float hz, float seconds) {
  static const Wave kBell = Wave::rich(14);
  Signal note(seconds + 0.1f);
  // The second tone is 0.4% sharp and beats slowly against the first, about 1.8 times a second at
  // 440 Hz.
  note.add(tone(note.length(), vibrato(hz, 0.004f), kBell)).add(tone(note.length(), hz * 1.004f, kBell), 0.4f);
  // The cut-off follows the pitch, so high and low notes open alike: at 220 Hz it goes from 220 to
  // 1100 and settles at 660.
  return note.lowPass(through({{0, hz}, {0.06f, 5 * hz}, {0.6f, 3 * hz}})).fade(0.02f, 0.14f);
}

Signal strings(float hz, float seconds) {
  static const Wave kBowed = Wave::rich(12, 1.3f);
  Signal note(seconds + 0.5f);
  for (const float detuning : {0.9965f, 1.f, 1.004f}) note.add(tone(note.length(), hz * detuning, kBowed));
  // The fade-out begins 0.2 s before the held time ends. Notes under 0.65 s start it before the
  // fade-in is over, and so never reach full level.
  return note.lowPass(1900).fade(0.45f, 0.7f);
}

}  // namespace lumbreck::synth
