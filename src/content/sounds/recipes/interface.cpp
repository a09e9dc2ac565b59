// Menus and puzzles: small, round sounds that bear being heard a hundred times.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth/score.h"

namespace lumbreck::sounds {
namespace {

void click(Signal& out, Random& random) {
  out.add(knock(0.07f, 820, random)).add(thump(0.05f, 210), 0.5f).addAt(0.035f, burst(0.02f, 3200, random), 0.2f);
}

void select(Signal& out, Random& random) {
  out.add(tone(0.18f, glide(620, 990, 0.05f), {1, 0.15f}).strike(0.004f)).add(burst(0.03f, 2400, random), 0.2f);
}

void purchase(Signal& out, Random& random) {
  // A till: the key, the drawer, the bell, and coins going in.
  out.add(clank(0.08f, 760, random), 0.7f).addAt(0.04f, rush(0.14f, 1600, random).fade(0.03f, 0.04f), 0.35f);
  out.addAt(0.17f, ring(1.2f, 2093, kGong)).addAt(0.17f, knock(0.12f, 240, random), 0.6f);
  // The gaps are uneven (0.07, 0.04, 0.09, 0.06 s) and each coin draws its own pitch, so they fall
  // like loose change and not like a rhythm.
  for (const float at : {0.3f, 0.37f, 0.41f, 0.5f, 0.56f})
    out.addAt(at, ring(0.22f, random.range(3000, 4300), kCoin), 0.4f);
  out.reverb(0.5f, 0.2f);
}

void denied(Signal& out, Random& random) {
  // Two knocks, the second lower and longer. The filter ends the chain so that it dulls both.
  out.add(knock(0.16f, 233, random)).addAt(0.12f, knock(0.24f, 175, random)).lowPass(1800);
}

void coinTick(Signal& out, Random& /*random*/) { out.add(ring(0.13f, 2960, kCoin)); }

void coinPickup(Signal& out, Random& /*random*/) {
  // The second ring ends at 0.06 + 0.44 = 0.5 s, the length the table gives the clip; lengthen one
  // and the other must follow.
  out.add(ring(0.15f, 1568, kCoin), 0.7f).addAt(0.06f, ring(0.44f, 2349, kCoin));
}

void toyTrain(Signal& out, Random& random) {
  // A multiple of four, so that the accent on the first beat of four carries on evenly when the
  // loop starts again.
  constexpr int kBeats = 16;
  for (int beat = 0; beat < kBeats; ++beat) {
    const bool isFirstOfFour = beat % 4 == 0;
    // Beats divide the clip's own length: 2.8 s / 16 = 0.175 s each. The last falls at 2.635 s,
    // and the first of the next round comes 0.175 s after it, so no hitch is heard at the seam.
    const float at = 0.01f + beat * out.seconds() / kBeats;
    out.addAt(at, chuff(0.24f, isFirstOfFour ? 820 : 1050, random), isFirstOfFour ? 1 : 0.55f);
    if (beat % 4 >= 2) out.addAt(at, knock(0.07f, 430, random), 0.4f);
  }
  out.add(rumble(out.length(), 220, random), 0.2f);
}

void toyTrainStop(Signal& out, Random& random) {
  out.add(squeal(0.5f, glide(1750, 1350, 0.5f), random).fade(0.06f, 0.15f), 0.6f);
  // The knock comes at 0.44 s, inside the squeal's closing fade, and the steam waits until the
  // squeal ends at 0.5 s.
  out.addAt(0.44f, knock(0.14f, 260, random)).addAt(0.5f, hiss(0.55f, 3900, random), 0.5f);
}

void tileMove(Signal& out, Random& random) {
  out.add(rush(0.07f, glide(900, 1700, 0.07f), random).fade(0.03f, 0.03f), 0.3f);
  out.addAt(0.04f, knock(0.14f, 390, random)).addAt(0.04f, thump(0.08f, 140), 0.5f);
}

// It lasts while the little train runs its route, and is stopped when the result shows.
void pathCompleted(Signal& out, Random& random) {
  // The chuffs get a signal of their own so that the long fades touch them and not the tune. The
  // last of the 34 starts at 0.3 + 0.16 * 33 = 5.58 s and is over before the clip's 6 s are.
  Signal ride(out.length());
  for (int beat = 0; beat < 34; ++beat)
    ride.addAt(0.3f + 0.16f * beat, chuff(0.2f, 950, random), beat % 4 == 0 ? 1 : 0.5f);
  out.add(ride.fade(0.8f, 2), 0.6f);
  // Both lines count the same steps of 0.08 s. The flute's seven leading dots keep it silent until
  // 0.56 s, one step after the marimba's sixth and last chord has had its turn.
  Score(out, 0.08f).play(marimba, "C5 D5 E5 G5 A5 C6+G5").play(flute, ". . . . . . . E6+G5 - . E6+G5 - - -", 0.4f);
  out.reverb(0.6f, 0.25f);
}

void hint(Signal& out, Random& /*random*/) {
  Score(out, 0.055f).play(musicBox, "D6 F6 A6 C7 E7");
  // The echo is three steps of the tune, 3 * 0.055 = 0.165 s, so the repeats fall in time with the
  // notes; change both together.
  out.echo(0.165f, 0.35f).reverb(0.9f, 0.35f);
}

void starPickup(Signal& out, Random& /*random*/) {
  // The glide climbs to 1760 Hz, the pitch of A6, and the tune opens on that note at 0.07 s, so
  // the sweep runs into it.
  out.add(sine(0.12f, glide(700, 1760, 0.1f)).fade(0.01f, 0.05f), 0.5f);
  Score(out, 0.05f, 0.07f).play(musicBox, "A6 E7");
}

void goal(Signal& out, Random& /*random*/) {
  Score(out, 0.1f).play(marimba, "G4 C5 E5 G5 . E5 C6+G5+E5").play(chime, ". . . . . . C6", 0.6f);
  // A second Score over the same `out` with the same step, so the bass keeps time with the melody:
  // the last marimba chord, the chime and the closing C3 all fall on step six, at 0.6 s.
  Score(out, 0.1f).play(bass, "C3 - - - G2 - C3 - - -", 0.6f);
  out.reverb(0.9f, 0.3f);
}

/// Each star of a result lands a step higher than the last, and the third rings a chord.
template <int kStar>
void resultStar(Signal& out, Random& /*random*/) {
  // `kStar` picks the notes and must be 0, 1 or 2. It is a template argument because the table
  // needs a function with the plain recipe signature, which has no room for a number.
  constexpr std::string_view kNotes[] = {"G5 C6", "C6 E6", "E6 G6 C7+G6"};
  Score(out, 0.05f).play(chime, kNotes[kStar]);
  // The thump climbs with the star: 130, 160, then 190 Hz.
  out.add(thump(0.14f, 130 + 30 * kStar), 0.7f).reverb(0.6f, 0.25f);
}

constexpr Recipe kRecipes[] = {
    {kButtonClick, 0.1f, click, Loudness::Soft},
    {kSelect, 0.2f, select, Loudness::Soft},
    {kPurchase, 1.3f, purchase},
    {kDenied, 0.4f, denied, Loudness::Soft},
    {kCoinTick, 0.13f, coinTick, Loudness::Soft},
    {kCoinPickup, 0.5f, coinPickup, Loudness::Soft},
    {kToyTrainLoop, loopOf(2.8f), toyTrain, Loudness::Soft},
    {kToyTrainStop, 1.1f, toyTrainStop, Loudness::Soft},
    {kTileMove, 0.2f, tileMove, Loudness::Soft},
    {kPathCompleted, 6, pathCompleted},
    {kHint, 1.4f, hint, Loudness::Soft},
    {kStarPickup, 0.8f, starPickup, Loudness::Soft},
    {kGoal, 1.8f, goal},
    {kResultStars[0], 1, resultStar<0>},
    {kResultStars[1], 1, resultStar<1>},
    {kResultStars[2], 1.3f, resultStar<2>},
};

}  // namespace

Recipes interfaceRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
