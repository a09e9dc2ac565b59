// The music: four tunes of sixteen bars, written in quavers.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth/score.h"

namespace lumbreck::sounds {
namespace {

// Shared by all four tunes: each has sixteen chords and sixteen bars of melody written out, so a
// new count means rewriting them all.
constexpr int kBars = 16;

// The one source of a tune's timing. The table takes the clip's length from it and the theme its
// step, so a change of tempo here keeps the loop and the notes together.
struct Metre {
  int stepsPerBar;
  float stepSeconds;

  constexpr int steps() const { return kBars * stepsPerBar; }
  // For the menu, 16 * 8 = 128 steps of 0.27 s make a loop of 34.56 s. The loop ends with the last
  // bar, so the first bar follows in time.
  constexpr Length length() const { return loopOf(steps() * stepSeconds); }
};

constexpr Metre kMenuMetre{8, 0.27f};
constexpr Metre kPuzzleMetre{8, 0.37f};
constexpr Metre kCountryMetre{8, 0.3f};
// Six quavers to the bar make the waltz. Its 96 steps of 0.4 s last 38.4 s, as long as the country
// tune's 128 of 0.3 s.
constexpr Metre kEveningMetre{6, 0.4f};

/// Brushes that shuffle like wheels on rails, over a soft bass drum.
void addBrushes(Signal& out, const Metre& metre, float level, Random& random) {
  // The three strokes are made once and mixed in again at each step; only their level and place
  // change.
  const Signal drum = thump(0.22f, 58);
  const Signal slap = burst(0.2f, 2400, random).lowPass(6000);
  const Signal swish = noise(0.12f, random).bandPass(6500, 1.5f).strike(0.012f);
  for (int step = 0; step < metre.steps(); ++step) {
    const float at = step * metre.stepSeconds;
    // Drum and slap take turns two steps apart, counted from the start of the tune and not of the
    // bar. That fits bars of eight; with six, the second bar would open on step 6 and so on a
    // slap.
    if (step % 4 == 0) out.addAt(at, drum, level * 1.6f);
    if (step % 4 == 2) out.addAt(at, slap, level * 0.7f);
    out.addAt(at, swish, level * random.range(0.25f, 0.35f));
    // The second swish comes a little past the middle of the step, which gives the shuffle: with
    // 0.27 s steps it follows the first by 0.151 s and leads the next by 0.119 s.
    out.addAt(at + metre.stepSeconds * 0.56f, swish, level * random.range(0.12f, 0.2f));
  }
}

/// Bright and bound for somewhere, in G.
void menuTheme(Signal& out, Random& random) {
  // One chord to a bar, so the sixteen names here stand against the sixteen bars of the tune
  // below. A chord that lasts two bars is written twice.
  constexpr std::string_view kChords = "G D Em C | G D C D | C D Bm Em | C G Am D";
  // Each bar holds eight tokens, one for each step of the metre. Keep that count when editing, or
  // the bar no longer matches its chord.
  constexpr std::string_view kTune =
      "D5 - G5 - B5 - A5 G5 | A5 - - F#5 D5 - . D5 | E5 - G5 - B5 - A5 G5 | E5 - - - - - . . |"
      "D5 - G5 - B5 - C6 D6 | A5 - - F#5 D5 - E5 F#5 | G5 - E5 - C5 - E5 G5 | A5 - - - - - . . |"
      "G5 - - E5 G5 - C6 - | A5 - - F#5 A5 - D6 - | D6 - B5 - F#5 - A5 - | G5 - - - E5 - . . |"
      "E5 - G5 - C6 - B5 A5 | B5 - G5 - D5 - G5 - | A5 - - G5 E5 - C5 E5 | D5 - F#5 - A5 - . .";
  // Flute and marimba read the same text, so an edit to the tune reaches both. The accompanying
  // patterns are one bar long, eight tokens like the metre.
  Score(out, kMenuMetre.stepSeconds)
      .play(flute, kTune, 0.55f)
      .play(marimba, kTune, 0.4f)
      .accompany(guitar, kChords, 3, "0 2 3+4 2 0 2 3+4 2", 0.36f)
      .accompany(strings, kChords, 3, "1+2+3 - - - - - - -", 0.15f)
      .accompany(bass, kChords, 2, "0 - . 0 2 - 0 .", 0.6f);
  // Added before the reverb so that the brushes sound in the same room as the tune.
  addBrushes(out, kMenuMetre, 0.28f, random);
  out.reverb(1.4f, 0.3f);
}

/// Unhurried, to think to, in F.
void puzzleTheme(Signal& out, Random& /*random*/) {
  constexpr std::string_view kChords = "Fmaj7 Am7 Bbmaj7 C | Fmaj7 Dm7 Gm7 C | Bbmaj7 Am7 Gm7 Fmaj7 | Dm7 Am7 Bbmaj7 C";
  constexpr std::string_view kTune =
      "A5 - C6 - E6 - - - | . . C6 - G5 - A5 - | F5 - A5 - D6 - - - | C6 - - - G5 - . . |"
      "A5 - C6 - F6 - E6 - | D6 - - - A5 - C6 - | Bb5 - - - F5 - A5 - | G5 - - - - - . . |"
      ". . D6 - F6 - D6 - | E6 - C6 - A5 - - - | . . Bb5 - D6 - Bb5 - | C6 - A5 - F5 - - - |"
      "F5 - A5 - C6 - D6 - | E6 - - - C6 - - - | D6 - A5 - F5 - A5 - | G5 - - - E5 - G5 -";
  // Nothing here draws on `random`: this tune has no brushes, whose strokes are what varies in the
  // menu and country tunes.
  Score(out, kPuzzleMetre.stepSeconds)
      .play(musicBox, kTune, 0.55f)
      .accompany(marimba, kChords, 3, "0 . 2 3 . 5 3 2", 0.36f)
      .accompany(strings, kChords, 3, "1+2+3 - - - - - - -", 0.13f)
      .accompany(bass, kChords, 2, "0 - - - - - 2 -", 0.4f);
  // The echo is a step and a half, 3 * 0.37 / 2 = 0.555 s, so the first repeat falls halfway
  // between two steps. Being derived from the metre, it follows a change of tempo.
  out.echo(3 * kPuzzleMetre.stepSeconds / 2, 0.12f).reverb(2, 0.4f);
}

/// Fields going by, in D.
void openCountry(Signal& out, Random& random) {
  constexpr std::string_view kChords = "D D G D | Bm G A A | G A F#m Bm | G D Em A";
  // The eighth bar opens with dashes that carry on the E5 of the seventh, so those two bars cannot
  // be moved apart.
  constexpr std::string_view kTune =
      "F#4 - A4 - D5 - - - | E5 - F#5 - A4 - - - | B4 - D5 - G5 - F#5 E5 | F#5 - - - - - . . |"
      "F#5 - E5 D5 B4 - - - | D5 - B4 - G4 - B4 - | A4 - C#5 - E5 - - - | - - - - . . . . |"
      "G5 - - - D5 - B4 - | C#5 - - - E5 - A5 - | A5 - F#5 - C#5 - E5 - | D5 - - - - - . . |"
      "B4 - D5 - G5 - - - | F#5 - D5 - A4 - - - | G4 - B4 - E5 - D5 - | C#5 - - - A4 - . .";
  Score(out, kCountryMetre.stepSeconds)
      .play(piano, kTune, 0.7f)
      .accompany(guitar, kChords, 3, "0 2 4 2 3 2 4 2", 0.34f)
      .accompany(bass, kChords, 2, "0 - - - 2 - - -", 0.5f);
  addBrushes(out, kCountryMetre, 0.16f, random);
  out.reverb(1.6f, 0.35f);
}

/// A slow waltz home, in A minor.
void eveningLine(Signal& out, Random& /*random*/) {
  constexpr std::string_view kChords = "Am F C G | Am F Dm Em | F G Em Am | F C Dm E";
  constexpr std::string_view kTune =
      "E5 - - - A5 - | A5 - G5 - F5 - | E5 - - - C5 - | D5 - - - . . |"
      "C5 - E5 - A5 - | C6 - - - A5 - | F5 - E5 - D5 - | E5 - - - . . |"
      "A5 - - - C6 - | B5 - - A5 G5 - | G5 - E5 - B4 - | C5 - - - . . |"
      "C5 - F5 - A5 - | G5 - - - E5 - | F5 - - - D5 - | B4 - - - . .";
  // The patterns have six tokens here to match the metre; one copied from the other tunes would be
  // two too long.
  Score(out, kEveningMetre.stepSeconds)
      .play(flute, kTune, 0.5f)
      .accompany(piano, kChords, 3, "0 2 3 4 3 2", 0.36f)
      .accompany(strings, kChords, 3, "0+1+2 - - - - -", 0.15f)
      .accompany(bass, kChords, 2, "0 - - - - -", 0.45f);
  out.reverb(2.1f, 0.4f);
}

// Each length must come from the same Metre that the theme hands to its Score, or the loop would
// cut the tune short or trail into silence.
constexpr Recipe kRecipes[] = {
    {kMenuMusic, kMenuMetre.length(), menuTheme},
    {kPuzzleMusic, kPuzzleMetre.length(), puzzleTheme},
    {kJourneyMusic[0], kCountryMetre.length(), openCountry},
    {kJourneyMusic[1], kEveningMetre.length(), eveningLine},
};

}  // namespace

Recipes musicRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
