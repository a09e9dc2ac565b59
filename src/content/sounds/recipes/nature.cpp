// Weather, birds and hooves.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"

namespace lumbreck::sounds {
namespace {

// A phrase of equal notes, each sliding from `fromHz` to `toHz`: falling if the first is higher,
// as in kChirps, and rising in the other two.
struct Birdsong {
  int notes;
  float noteSeconds;
  float gapSeconds;
  float fromHz;
  float toHz;
};
constexpr Birdsong kChirps{3, 0.07f, 0.09f, 4600, 3100};
constexpr Birdsong kTrill{11, 0.03f, 0.025f, 3700, 4700};
constexpr Birdsong kCall{2, 0.24f, 0.1f, 2300, 3000};

Signal bird(const Birdsong& song, Random& random) {
  const float beat = song.noteSeconds + song.gapSeconds;
  // A gap follows the last note too, so kChirps takes 3 * 0.16 = 0.48 s.
  Signal phrase(song.notes * beat);
  // One factor for both ends of the slide, so a higher or lower bird keeps the shape of its song.
  float voice = random.range(0.88f, 1.12f);
  for (int note = 0; note < song.notes; ++note) {
    const Curve pitch = glide(song.fromHz * voice, song.toHz * voice, song.noteSeconds) * wobble(1, 0.02f, 45);
    // The fades are shares of the note, 30% in and 50% out, so they never meet, however short it
    // is: a trill note of 0.03 s rises for 0.009 s and sinks for 0.015 s.
    const Signal chirp = sine(song.noteSeconds, pitch).fade(song.noteSeconds * 0.3f, song.noteSeconds * 0.5f);
    phrase.addAt(note * beat, chirp, random.range(0.6f, 1));
    // The range leans below 1, so the phrase tends to sink as it goes on.
    voice *= random.range(0.96f, 1.02f);
  }
  return phrase;
}

void outdoors(Signal& out, Random& random) {
  // One curve sets both the colour and the loudness of the wind, so it brightens as it swells,
  // from 216 Hz at the weakest to 480 Hz.
  const Curve breeze = drift(0.45f, 1, 0.35f, out.seconds(), random);
  out.add(rush(out.length(), breeze * 480, random).shape(breeze), 0.6f);
  // Squared, the breeze falls off faster: at its weakest, 0.45, the leaves are down to about 0.2.
  out.add(rush(out.length(), 3800, random).shape(breeze * breeze), 0.1f);  // leaves

  constexpr int kPhrases = 13;
  constexpr Birdsong kSongs[] = {kChirps, kCall, kTrill};
  // Kept apart from the wind so that the reverb below falls on the birds alone.
  Signal birds(out.length());
  for (int phrase = 0; phrase < kPhrases; ++phrase) {
    // Each phrase has a slot of 20 / 13 = 1.54 s and starts within the first 70% of it, so the
    // songs sound scattered but keep their order, with at least 0.46 s from one start to the next.
    const float at = (phrase + random.range(0, 0.7f)) * out.seconds() / kPhrases;
    const Signal song = bird(kSongs[phrase % std::size(kSongs)], random);
    birds.addAt(at, song, random.range(0.25f, 1));
  }
  // Far off, since the loop also plays at night, in snow and in town.
  out.add(birds.reverb(1.1f, 0.35f), 0.3f);
}

void lightRain(Signal& out, Random& random) {
  out.add(rush(out.length(), 3600, random).shape(drift(0.8f, 1, 0.6f, out.seconds(), random)), 0.6f);
  out.add(crackle(out.length(), 260, random).bandPass(2900, 1.5f));
  for (int drip = 0; drip < 40; ++drip) {
    // Pitch and time are drawn in statements of their own, which fixes the order of the draws; as
    // arguments of one call, their order would be up to the compiler.
    const float hz = random.range(1000, 2400);
    const float at = random.range(0, out.seconds());
    out.addAt(at, sine(0.035f, glide(hz, hz * 1.5f, 0.035f)).strike(), random.range(0.1f, 0.45f));
  }
  out.reverb(0.4f, 0.3f);
}

void heavyRain(Signal& out, Random& random) {
  const Curve sheets = drift(0.7f, 1, 0.8f, out.seconds(), random);
  out.add(rush(out.length(), sheets * 2600, random).shape(sheets));
  out.add(crackle(out.length(), 2200, random).bandPass(4200, 0.8f), 0.55f);
  out.add(crackle(out.length(), 300, random).bandPass(620, 3), 0.5f);  // on the roof
  out.add(rumble(out.length(), 260, random), 0.45f);
}

void stormWind(Signal& out, Random& random) {
  const Curve gusts = drift(0.4f, 1, 0.7f, out.seconds(), random);
  out.add(rush(out.length(), gusts * 700, random).shape(gusts));
  for (const float howlHz : {620.f, 1010.f}) {
    // The lambda copies what it uses. At the weakest gust, 0.4, the pitch sinks to 0.7 of
    // `howlHz`, so the lower howl moves between 434 and 620 Hz.
    const Curve pitch([=](float seconds) { return howlHz * (0.5f + 0.5f * gusts(seconds)); });
    out.add(noise(out.length(), random).bandPass(pitch, 20).shape(gusts * gusts), 400 / howlHz);
  }
  out.add(rumble(out.length(), 120, random).shape(gusts), 0.5f);
}

/// Claps from ever farther along the bolt, each duller than the last.
void rollOfThunder(Signal& out, float hz, float riseSeconds, Random& random) {
  constexpr int kClaps = 9;
  for (int clap = 0; clap < kClaps; ++clap) {
    // Runs from 0 to 8/9 and never reaches 1, so the last clap still sounds, at about a quarter of
    // full level. Its filter starts at 0.38 * `hz`: for the far thunder 125 Hz, just above the 110
    // it sinks to. With `hz` below about 291 the last claps would brighten instead.
    const float distance = static_cast<float>(clap) / kClaps;
    Signal sound = noise(out.seconds() * 0.6f, random);
    sound.lowPass(glide(hz * (1 - 0.7f * distance), 110, 1.8f)).shape(drift(0.3f, 1, 16, sound.seconds(), random));
    // The first clap starts at 0, so the thunder answers at once. The others shift by up to 0.05
    // either way; the second, at 0.11, still cannot fall before the start.
    const float at = clap == 0 ? 0 : (distance + random.range(-0.05f, 0.05f)) * out.seconds() * 0.6f;
    out.addAt(at, sound.strike(riseSeconds), (1 - 0.85f * distance) * random.range(0.6f, 1));
  }
  out.drive(1.5f).reverb(2.4f, 0.5f);
}

void thunderCrack(Signal& out, Random& random) {
  // Must come before rollOfThunder, which drives and reverberates all of `out`, so that crack and
  // roll become one sound.
  out.add(crackle(0.9f, 1400, random).bandPass(glide(3200, 700, 0.6f), 0.6f).drive(4).strike(0.003f), 1.4f);
  rollOfThunder(out, 1300, 0.02f, random);
}

void thunderRoll(Signal& out, Random& random) { rollOfThunder(out, 750, 0.07f, random); }

void thunderFar(Signal& out, Random& random) { rollOfThunder(out, 330, 0.35f, random); }

void hooves(Signal& out, Random& random) {
  // Three animals at a gallop, each with its own stride.
  for (const int strides : {7, 8, 9}) {
    // Where in its stride this animal is when the clip begins. A whole number of strides fits the
    // loop, 0.51, 0.45 or 0.4 s each, so the gallop keeps its beat over the seam.
    const float offset = random.unit();
    for (int stride = 0; stride < strides; ++stride) {
      for (const float footfall : {0.f, 0.17f, 0.38f}) {
        const float at = (stride + offset + footfall) * out.seconds() / strides;
        // `footfall` is both the place within the stride and an addition to the level, so the
        // three beats grow: 0.6, 0.77, 0.98.
        out.addAt(at, thump(0.1f, random.range(80, 115)), 0.6f + footfall);
        out.addAt(at, knock(0.06f, random.range(380, 560), random), 0.35f + footfall);
      }
    }
  }
  out.add(crackle(out.length(), 300, random).bandPass(2200), 0.12f).lowPass(3500);
}

constexpr Recipe kRecipes[] = {
    {kOutdoorLoop, loopOf(20), outdoors, Loudness::Soft},
    {kLightRainLoop, loopOf(8), lightRain, Loudness::Soft},
    {kHeavyRainLoop, loopOf(8), heavyRain, Loudness::Soft},
    {kStormWindLoop, loopOf(14), stormWind, Loudness::Loud},
    {kThunder[0], 5, thunderCrack, Loudness::Loud},
    {kThunder[1], 6, thunderRoll, Loudness::Loud},
    {kThunder[2], 6.5f, thunderFar},
    {"TrainSfx/hooves_loop", loopOf(3.6f), hooves},
};

}  // namespace

Recipes natureRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
