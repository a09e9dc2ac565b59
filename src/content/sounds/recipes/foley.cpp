/*
 * Builds the sounds that the recipes share out of noise, tones and rings, which are filtered,
 * shaped and layered. Small sounds feed larger ones: a chuff holds a hiss, a murmur is many
 * speeches over a rush, and debris scatters whichever piece function it is handed. Filters and
 * shapes change a signal in place, so a source that is needed twice is copied first. The random
 * functions draw from the caller's generator, so an added or reordered draw alters what is drawn
 * later in that clip.
 */
#include "content/sounds/recipes/foley.h"

namespace lumbreck::sounds {
namespace {

struct Vowel {
  float lowFormantHz;
  float highFormantHz;
};
constexpr Vowel kVowels[] = {{730, 1100}, {530, 1840}, {300, 2250}, {570, 850}, {350, 900}, {650, 1700}};

/// What mouth and voice do, syllable by syllable.
struct Utterance {
  // Starting from a silent knot keeps the voice quiet until the first syllable.
  std::vector<Knot> loudness{{0, 0}};
  std::vector<Knot> pitch;
  std::vector<Knot> lowFormant;
  std::vector<Knot> highFormant;
};

Utterance utter(float seconds, float hz, Random& random) {
  constexpr float kLongestSyllable = 0.24f;
  Utterance said;
  // Stopping 0.24 seconds early lets the longest syllable finish in time. A clip longer than 0.34
  // seconds gets at least one, as the first starts by 0.1.
  for (float start = random.range(0, 0.1f); start < seconds - kLongestSyllable;) {
    const float end = start + random.range(0.12f, kLongestSyllable);
    // The peak comes early, at 1.08 for a syllable from 1 to 1.2 seconds, so the voice opens
    // faster than it closes.
    const float middle = lerp(start, end, 0.4f);
    const Vowel& vowel = random.pick(kVowels);
    said.loudness.insert(said.loudness.end(), {{start, 0}, {middle, random.range(0.5f, 1)}, {end, 0}});
    said.pitch.push_back({middle, hz * random.range(0.88f, 1.18f)});
    said.lowFormant.push_back({middle, vowel.lowFormantHz});
    said.highFormant.push_back({middle, vowel.highFormantHz});
    start = end + (random.chance(0.2f) ? random.range(0.1f, 0.35f) : 0);
  }
  return said;
}

}  // namespace

Signal clank(float seconds, float hz, Random& random) {
  Signal blow(seconds);
  blow.add(ring(seconds, hz, kSteel));
  blow.add(ring(seconds * 0.6f, hz * random.range(1.2f, 1.45f), kSteel), 0.6f);
  return blow.add(burst(seconds * 0.35f, hz * 3, random), 0.9f);
}

Signal knock(float seconds, float hz, Random& random) {
  return Signal(seconds).add(ring(seconds, hz, kWood)).add(burst(seconds * 0.4f, hz * 3, random), 0.5f);
}

Signal hiss(float seconds, float hz, Random& random) {
  return noise(seconds, random)
      .bandPass(glide(hz, hz * 0.6f, seconds), 0.9f)
      .lowPass(hz * 2.2f)
      .shape(glide(1, 0.12f, seconds))
      .fade(0.015f, seconds * 0.4f);
}

Signal chuff(float seconds, float hz, Random& random) {
  Signal beat(seconds);
  beat.add(noise(seconds, random).bandPass(glide(hz * 1.6f, hz * 0.6f, seconds), 1.1f).lowPass(hz * 5).strike(0.012f));
  beat.add(noise(seconds * 0.6f, random).lowPass(hz * 0.3f, 2).strike(0.008f), 0.7f);
  return beat.add(hiss(seconds * 0.7f, 4200, random), 0.13f);
}

Signal rumble(Length length, float hz, Random& random) {
  Signal deep = noise(length, random);
  return deep.lowPass(hz).highPass(45).shape(drift(0.7f, 1, 5, length.seconds, random));
}

Signal rush(Length length, const Curve& hz, Random& random) {
  return noise(length, random).bandPass(hz, 0.8f).lowPass(hz * 3);
}

Signal squeal(Length length, const Curve& hz, Random& random) {
  static const Wave kEdge{1, 0.3f, 0.12f};
  Signal steel(length);
  // The pitches aren't whole multiples, which sounds like metal, and separate drifts let the three
  // take turns at being loudest.
  for (const Mode mode : {Mode{1, 1}, Mode{1.34f, 0.5f}, Mode{1.92f, 0.3f}}) {
    Signal note = tone(length, hz * mode.pitch * drift(0.993f, 1.007f, 17, length.seconds, random), kEdge);
    steel.add(note.shape(drift(0.15f, 1, 3.5f, length.seconds, random)), mode.level);
  }
  return steel.add(noise(length, random).bandPass(hz, 5), 0.4f);
}

Signal pistons(Length length, float firingHz, float toneHz, Random& random) {
  Signal exhaust(length);
  // A whole number of firings, spread evenly, keeps the beat steady where a loop restarts: 62 Hz
  // over 4 seconds gives 248, also a multiple of four, so the lope carries on too.
  const int firings = roundHalfAwayFromZero(firingHz * length.seconds);
  for (int firing = 0; firing < firings; ++firing) {
    // One cylinder in four fires harder, which gives the engine its lope.
    const float strength = (firing % 4 == 0 ? 1 : 0.72f) * random.range(0.9f, 1.1f);
    // A firing is a single sample, and the filters below turn it into a thud and a bark.
    exhaust.samples()[firing * exhaust.size() / firings] = strength;
  }
  Signal engine(length);
  engine.add(Signal(exhaust).lowPass(toneHz * 0.4f, 3).highPass(30));
  engine.add(Signal(exhaust).bandPass(toneHz, 3).lowPass(toneHz * 2), 0.7f);
  engine.add(noise(length, random).bandPass(toneHz * 3.5f, 1.5f).lowPass(toneHz * 8).shape(pulses(firingHz, 4)), 0.25f);
  return engine.drive(1.6f);
}

Signal whine(Length length, const Curve& hz) {
  static const Wave kWindings{1, 0.55f, 0.2f, 0.3f, 0.06f, 0.12f};
  Signal motor = tone(length, hz, kWindings);
  // The slightly sharp sine beats slowly against the motor, about 1.4 times a second at 196 Hz.
  return Signal(length).add(motor).add(sine(length, hz * 1.007f), 0.25f).add(sine(length, hz * 3.37f), 0.22f);
}

Signal footstep(Random& random) {
  // One factor scales heel, scuff and toe alike, so a step sounds like one shoe.
  const float shoe = random.range(0.8f, 1.25f);
  Signal step(0.22f);
  step.add(thump(0.08f, 105 * shoe), 0.6f);
  step.add(burst(0.07f, 1100 * shoe, random));
  return step.addAt(random.range(0.06f, 0.09f), burst(0.11f, 2100 * shoe, random), 0.35f).lowPass(5000);
}

Signal speech(Length length, float hz, Random& random) {
  static const Wave kThroat = Wave::rich(22);
  const Utterance said = utter(length.seconds, hz, random);
  Signal throat = tone(length, through(said.pitch), kThroat);
  throat.shape(through(said.loudness));
  Signal mouth(length);
  // The copy matters: the next band pass alters the throat itself.
  mouth.add(Signal(throat).bandPass(through(said.lowFormant), 4));
  return mouth.add(throat.bandPass(through(said.highFormant), 7), 0.45f);
}

Signal murmur(Length length, int people, Random& random) {
  Signal crowd(length);
  for (int person = 0; person < people; ++person) {
    const float hz = person % 2 == 0 ? random.range(95, 135) : random.range(175, 235);
    const Signal talk = speech(length.seconds * 0.6f, hz, random);
    crowd.addAt(length.seconds * person / people, talk, random.range(0.5f, 1));
  }
  return crowd.add(rush(length, 480, random), 0.3f).lowPass(2300).reverb(1.3f, 0.9f);
}

Signal debris(float seconds, int count, Signal (*piece)(float, float, Random&), float lowHz, float highHz,
              Random& random) {
  constexpr float kLongestPiece = 0.3f;
  Signal shower(seconds + kLongestPiece);
  for (int i = 0; i < count; ++i) {
    // Squaring crowds the pieces towards the start: a draw of 0.5 lands a quarter of the way in,
    // where the level has dropped to about 0.79 before its random share.
    const float lateness = square(random.unit());
    const float hz = random.range(lowHz, highHz);
    const Signal sound = piece(random.range(0.08f, kLongestPiece), hz, random);
    shower.addAt(lateness * seconds, sound, lerp(1.f, 0.15f, lateness) * random.range(0.4f, 1));
  }
  return shower;
}

}  // namespace lumbreck::sounds
