// Horns and whistles.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"

namespace lumbreck::sounds {
namespace {

using Chord = std::initializer_list<float>;

/// Air horns scoop up to their pitch as the pressure builds, one a moment after the other, and sag as it goes.
Signal airHorns(float seconds, Chord chord, Random& random) {
  // A static local, so it is built on the first call and shared by the later ones.
  static const Wave kDiaphragm = Wave::rich(20, 0.8f);
  // The spare 0.1 s makes room for the staggered starts: the fifth note of a chord begins at 4 *
  // 0.012 = 0.048 s and still ends inside the blast.
  Signal blast(seconds + 0.1f);
  float lag = 0;
  for (const float hz : chord) {
    // The times must rise, so `seconds` has to exceed 0.17. The shortest blast, 0.32 s, puts the
    // knots at 0, 0.07, 0.22 and 0.32.
    const Curve pitch = through({{0, hz * 0.93f}, {0.07f, hz}, {seconds - 0.1f, hz}, {seconds, hz * 0.97f}});
    blast.addAt(lag, tone(seconds, pitch * drift(0.999f, 1.001f, 9, seconds, random), kDiaphragm).fade(0.035f, 0.1f));
    lag += 0.012f;
  }
  return blast.drive(1.3f).lowPass(2900, 1.1f).highPass(170);
}

// Works on all that `out` holds so far, so a horn of two blasts calls it once, after the second; a
// call after each would echo the first blast twice.
void inOpenCountry(Signal& out) { out.echo(0.21f, 0.14f).reverb(1.1f, 0.3f); }

void chordHorn(Signal& out, Random& random) {
  inOpenCountry(out.add(airHorns(1.35f, {311, 370, 415, 494, 622}, random)));
}

void deepHorn(Signal& out, Random& random) { inOpenCountry(out.add(airHorns(1.5f, {185, 233, 277}, random))); }

void doubleHorn(Signal& out, Random& random) {
  out.add(airHorns(0.32f, {262, 330, 440}, random));
  inOpenCountry(out.addAt(0.44f, airHorns(0.95f, {262, 330, 440}, random)));
}

// The second chord enters at 0.56 s, while the first, 0.6 s long plus its stagger, is still dying,
// so the two overlap. In doubleHorn a short gap parts them.
void twoToneHorn(Signal& out, Random& random) {
  out.add(airHorns(0.6f, {466, 587}, random));
  inOpenCountry(out.addAt(0.56f, airHorns(0.8f, {370, 466}, random)));
}

/// Pipes blown by steam or breath: nearly pure tones in a halo of air.
Signal pipes(float seconds, Chord chord, Random& random) {
  Signal blown(seconds);
  for (const float hz : chord) {
    // Here `seconds` has to exceed 0.24 for the times to rise; the toy's 0.26 s leaves the pitch
    // level only from 0.12 to 0.14.
    const Curve pitch = through({{0, hz * 0.9f}, {0.12f, hz}, {seconds - 0.12f, hz}, {seconds, hz * 0.94f}});
    // The band of noise follows the same curve as the tone, so the breath slides with the note.
    blown.add(tone(seconds, pitch, {1, 0.12f, 0.22f, 0.03f, 0.05f}))
        .add(noise(seconds, random).bandPass(pitch, 22), 0.4f);
  }
  return blown.add(rush(seconds, 3200, random), 0.25f).fade(0.05f, 0.1f);
}

void steamWhistle(Signal& out, Random& random) {
  out.add(pipes(0.4f, {440, 523, 659}, random));
  inOpenCountry(out.addAt(0.5f, pipes(1.1f, {440, 523, 659}, random)));
}

void toyTrainStart(Signal& out, Random& random) {
  out.add(pipes(0.26f, {784, 988}, random)).addAt(0.28f, pipes(0.38f, {784, 988}, random));
  out.addAt(0.6f, chuff(0.25f, 900, random), 0.7f).addAt(0.82f, chuff(0.25f, 1000, random), 0.5f).reverb(0.5f, 0.2f);
}

void guardWhistle(Signal& out, Random& random) {
  // The pea inside chops and bends the note.
  const Curve pitch = through({{0, 2450}, {0.05f, 2750}, {0.5f, 2780}, {0.62f, 2600}}) * wobble(1, 0.03f, 34);
  out.add(tone(0.62f, pitch, {1, 0.08f}).shape(wobble(0.7f, 0.3f, 34)).fade(0.02f, 0.08f));
  out.add(noise(0.62f, random).bandPass(2800, 3).fade(0.01f, 0.1f), 0.2f).reverb(0.8f, 0.3f);
}

void carHorn(Signal& out, Random& /*random*/) {
  const Wave buzzer = Wave::rich(14, 0.5f);
  // A Knot serves as a plain pair here: `seconds` is the start and `value` the length, so the
  // honks run from 0 to 0.16 s and from 0.25 to 0.7 s. The first element names the type for the
  // rest of the list.
  for (const Knot& honk : {Knot{0, 0.16f}, {0.25f, 0.45f}}) {
    for (const float hz : {415.f, 508.f}) out.addAt(honk.seconds, tone(honk.value, hz, buzzer).fade(0.008f, 0.02f));
  }
  out.drive(2).bandPass(1500, 0.7f).lowPass(4500).reverb(0.5f, 0.2f);
}

constexpr Recipe kRecipes[] = {
    {kHorns[0], 2, chordHorn, Loudness::Loud},           {kHorns[1], 2.1f, deepHorn, Loudness::Loud},
    {kHorns[2], 2, doubleHorn, Loudness::Loud},          {kHorns[3], 1.95f, twoToneHorn, Loudness::Loud},
    {kSteamWhistle, 2.3f, steamWhistle, Loudness::Loud}, {kToyTrainStart, 1.2f, toyTrainStart},
    {"TrainSfx/guard_whistle", 1.1f, guardWhistle},      {kCarHorn, 1, carHorn, Loudness::Loud},
};

}  // namespace

Recipes hornRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
