// What tells the driver how the run is going: cab warnings, ratings, slow motion and the result card.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth/score.h"

namespace lumbreck::sounds {
namespace {

// Some cues play buzzers almost back to back, so the short fades keep a note from clicking as it
// starts or stops.
Signal buzzer(float seconds, const Curve& hz) {
  static const Wave kReed{1, 0.15f, 0.5f, 0.1f, 0.3f, 0.05f, 0.18f, 0, 0.1f};
  return tone(seconds, hz, kReed).lowPass(3400).fade(0.008f, 0.03f);
}

Signal whoosh(float seconds, float fromHz, float toHz, Random& random) {
  return noise(seconds, random)
      .bandPass(glide(fromHz, toHz, seconds), 2)
      .lowPass(6000)
      .fade(seconds * 0.45f, seconds * 0.55f);
}

/// A spray of tiny bells.
Signal sparkle(float seconds, Random& random) {
  constexpr float kPentatonicHz[] = {2093, 2349, 2637, 3136, 3520, 4186, 5274};
  // The extra 0.4 seconds make room for the last bell, which may start just before `seconds` and
  // rings for 0.35.
  Signal spray(seconds + 0.4f);
  for (float at = 0; at < seconds; at += random.range(0.03f, 0.08f)) {
    // The level falls from 1 towards 0.2: a bell at 0.3 seconds of a 0.6-second spray plays at
    // 0.6.
    spray.addAt(at, sine(0.35f, random.pick(kPentatonicHz)).strike(), 1 - 0.8f * at / seconds);
  }
  return spray;
}

void speedLimitChime(Signal& out, Random& /*random*/) {
  Score(out, 0.22f).play(chime, "B5 G5");
  out.reverb(0.6f, 0.2f);
}

void signalWarning(Signal& out, Random& /*random*/) {
  out.add(ring(0.6f, 1180, kGong), 0.8f);
  for (const float at : {0.16f, 0.44f, 0.72f}) out.addAt(at, buzzer(0.18f, 698));
  out.reverb(0.3f, 0.2f);
}

void trackBusy(Signal& out, Random& /*random*/) {
  // Calls of 0.24 seconds start 0.25 apart, so the two pitches alternate with hardly a break and
  // end at 0.99 seconds.
  for (int call = 0; call < 4; ++call) out.addAt(0.25f * call, buzzer(0.24f, call % 2 == 0 ? 880 : 622));
  out.reverb(0.4f, 0.25f);
}

void wrongRoute(Signal& out, Random& /*random*/) {
  // Reeds at 247 and 262 Hz beat 15 times a second, which makes the buzz sound rough. The second
  // pair stays 11 to 12 Hz apart as it slides down.
  out.add(buzzer(0.17f, 247)).add(buzzer(0.17f, 262), 0.6f);
  out.addAt(0.21f, buzzer(0.38f, glide(196, 180, 0.38f))).addAt(0.21f, buzzer(0.38f, glide(208, 191, 0.38f)), 0.6f);
  out.reverb(0.3f, 0.2f);
}

void overspeedAlarm(Signal& out, Random& /*random*/) {
  // Both chirps are over by 0.43 seconds, and the rest of the 0.85-second loop separates one pair
  // from the next. Since render doesn't fade the ends of loops, the chirps bring their own fades.
  for (const float at : {0.02f, 0.26f})
    out.addAt(at, tone(0.17f, glide(900, 1250, 0.12f), {1, 0.3f, 0.15f}).fade(0.01f, 0.04f));
  out.reverb(0.3f, 0.2f);
}

void timerTick(Signal& out, Random& random) {
  out.add(knock(0.11f, 1050, random)).add(clank(0.03f, 2600, random), 0.3f);
}

void timerExpired(Signal& out, Random& /*random*/) {
  // An alarm clock's hammer between its two bells.
  for (int blow = 0; blow < 16; ++blow) out.addAt(0.048f * blow, ring(0.6f, blow % 2 == 0 ? 1560 : 1850, kGong));
  out.addAt(0.05f, buzzer(0.7f, glide(220, 165, 0.7f)), 0.7f);
}

void heartbeat(Signal& out, Random& random) {
  // The second beat is placed by half the loop's length, so the beats stay even across the seam:
  // 0.02 and 0.77 seconds in a loop of 1.5. A new length changes the pulse rate but not its
  // evenness.
  for (const float beat : {0.02f, 0.02f + out.seconds() / 2}) {
    out.addAt(beat, thump(0.3f, 62)).addAt(beat, burst(0.12f, 170, random), 0.35f);
    out.addAt(beat + 0.24f, thump(0.22f, 78), 0.7f);
  }
  out.drive(2).lowPass(420);
}

void slowMotionIn(Signal& out, Random& random) {
  out.add(whoosh(1, 3200, 180, random));
  out.add(tone(1.2f, glide(440, 62, 1), Wave::rich(6, 1.5f)).fade(0.08f, 0.5f), 0.7f);
  out.addAt(0.55f, thump(0.7f, 52), 0.8f).reverb(1.2f, 0.4f);
}

// The reverse of slowMotionIn: noise and tone climb instead of falling, and the tone swells slowly
// and stops short.
void slowMotionOut(Signal& out, Random& random) {
  out.add(whoosh(0.7f, 220, 4200, random));
  out.add(tone(0.6f, glide(70, 560, 0.6f), Wave::rich(6, 1.5f)).fade(0.35f, 0.1f), 0.6f).reverb(0.5f, 0.3f);
}

void nearMiss(Signal& out, Random& random) {
  out.add(whoosh(0.5f, 2600, 420, random));
  Score(out, 0.16f, 0.2f).play(brass, "D4+G#4+C#5 - . D4+A4+D5 - -", 0.4f);
  out.addAt(0.2f, thump(0.4f, 70), 0.6f).reverb(0.9f, 0.3f);
}

void wildlifeSafe(Signal& out, Random& /*random*/) {
  Score(out, 0.12f).play(flute, "D5 G5 A5 B5 - D6 - - - -").play(guitar, "G3 D4 G4 B4 - G3+D4+B4 - - - -", 0.5f);
  out.reverb(1, 0.35f);
}

void parkingPerfect(Signal& out, Random& random) {
  // The five rests hold the brass back until the chime reaches its closing chord, at 5 * 0.085 =
  // 0.425 seconds. The sparkle is timed by hand to follow it, so a new tempo means moving it too.
  Score(out, 0.085f).play(chime, "C5 E5 G5 C6 E6 G6+C6 - -").play(brass, ". . . . . C4+G4+E5 - - - - -", 0.4f);
  out.addAt(0.45f, sparkle(0.6f, random), 0.3f).reverb(1, 0.3f);
}

void parkingGood(Signal& out, Random& /*random*/) {
  Score(out, 0.12f).play(marimba, "G4 C5 E5+C5").play(chime, ". . E5", 0.5f);
  out.reverb(0.7f, 0.25f);
}

void parkingLate(Signal& out, Random& /*random*/) {
  Score(out, 0.2f).play(marimba, "E4 Eb4 D4+G#3").play(bass, ". . D3 -", 0.6f);
  out.reverb(0.6f, 0.2f);
}

void missionFailed(Signal& out, Random& /*random*/) {
  Score(out, 0.16f)
      .play(brass, "G4+Eb4 - F4+D4 - Eb4+C4 - D4+B3 - C4+G3+Eb3 - - - - - -")
      .play(piano, "C3 - - - Ab2 - G2 - C2+C3 - - - - - -", 0.9f);
  // The thump lands on the final minor chord, eight steps of 0.16 seconds in, and must move if the
  // tempo does.
  out.addAt(1.28f, thump(1, 65)).reverb(1.3f, 0.35f);
}

void pause(Signal& out, Random& /*random*/) { Score(out, 0.085f).play(marimba, "A5 D5"); }

void unpause(Signal& out, Random& /*random*/) { Score(out, 0.065f).play(marimba, "D5 F#5 A5"); }

void cardWhoosh(Signal& out, Random& random) { out.add(whoosh(0.42f, 380, 2600, random)).reverb(0.3f, 0.2f); }

void cardRow(Signal& out, Random& random) {
  out.add(sine(0.2f, glide(480, 740, 0.03f)).strike(0.003f)).add(knock(0.05f, 1480, random), 0.25f);
}

void cardCoins(Signal& out, Random& random) {
  constexpr int kCoins = 16;
  for (int coin = 0; coin < kCoins; ++coin) {
    const Signal clink = ring(0.2f, random.range(2500, 3500), kCoin);
    // The loop is cut into 16 slots of about 0.056 seconds, and a coin falls 0.1 to 0.4 of the way
    // into its own. The clinks are uneven but don't bunch up, even where the loop starts again.
    out.addAt((coin + random.range(0.1f, 0.4f)) * out.seconds() / kCoins, clink, random.range(0.5f, 1));
  }
}

void cardStar(Signal& out, Random& random) {
  out.add(whoosh(0.2f, 900, 4000, random), 0.35f);
  Score(out, 0.1f, 0.14f).play(chime, "G5+D6");
  // The thump shares the 0.14-second start given to the Score, so the star lands with its chime
  // while the whoosh dies away.
  out.addAt(0.14f, thump(0.2f, 110), 0.8f).addAt(0.18f, sparkle(0.3f, random), 0.35f).reverb(0.7f, 0.25f);
}

void fanfare(Signal& out, Random& random) {
  Score(out, 0.115f)
      .play(brass, "G4 C5 E5 G5 - E5 G5 - C6 - - - - - -")
      .play(brass, ". . . C4+E4 - . D4+B4 - C4+G4+E5 - - - - - -", 0.5f)
      .play(bass, ". . . C3 - . G2 - C2+C3 - - - - -", 0.7f);
  // The sparkle and the burst enter with the last chord, eight steps of 0.115 seconds in.
  out.addAt(0.92f, sparkle(0.8f, random), 0.35f).addAt(0.92f, burst(1.4f, 7000, random), 0.25f).reverb(1.2f, 0.35f);
}

void raceCount(Signal& out, Random& /*random*/) { out.add(buzzer(0.28f, 440)).reverb(0.5f, 0.3f); }

// The main note is an octave above raceCount's 440 Hz, with a fifth on top, so the start stands
// out from the count.
void raceGo(Signal& out, Random& /*random*/) {
  out.add(buzzer(0.8f, 880)).add(buzzer(0.8f, 1319), 0.4f).reverb(0.7f, 0.3f);
}

/// A grandstand on its feet: voices, applause and whistles.
void raceWon(Signal& out, Random& random) {
  const float seconds = out.seconds();
  // The crowd is mixed apart so that its reverb is faded with it, over the last half of the clip.
  Signal crowd(seconds);
  crowd.add(murmur(seconds, 10, random).drive(3)).add(rush(seconds, glide(700, 1300, 0.8f), random), 0.8f);
  crowd.add(crackle(seconds, 260, random).bandPass(1700, 1.2f), 0.7f);
  for (const float at : {0.5f, 1.7f, 2.6f}) {
    crowd.addAt(at, sine(0.5f, glide(1900, random.range(2500, 3000), 0.2f)).fade(0.05f, 0.25f), 0.3f);
  }
  out.add(crowd.reverb(1.2f, 0.4f).fade(0.15f, seconds / 2));
}

// A clip that isn't marked with loopOf loses its last 12% to render's fade, about 0.38 seconds of
// a 3.2-second one, so its length must leave room for the tail.
constexpr Recipe kRecipes[] = {
    {"TrainSfx/speed_limit_chime", 1.3f, speedLimitChime},
    {"TrainSfx/signal_warning", 1.1f, signalWarning},
    {"TrainSfx/track_busy_alert", 1.25f, trackBusy},
    {"TrainSfx/wrong_route", 0.8f, wrongRoute},
    {"TrainSfx/overspeed_alarm_loop", loopOf(0.85f), overspeedAlarm},
    {"TrainSfx/timer_tick", 0.14f, timerTick},
    {"TrainSfx/timer_expired", 1.3f, timerExpired},
    {"TrainSfx/heartbeat_loop", loopOf(1.5f), heartbeat},
    {"TrainSfx/slowmo_in", 1.7f, slowMotionIn},
    {"TrainSfx/slowmo_out", 0.95f, slowMotionOut},
    {"TrainSfx/near_miss", 1.7f, nearMiss},
    {"TrainSfx/wildlife_safe", 1.9f, wildlifeSafe},
    {"TrainSfx/parking_perfect", 1.9f, parkingPerfect},
    {"TrainSfx/parking_good", 1.2f, parkingGood},
    {"TrainSfx/parking_late", 1.2f, parkingLate},
    {"TrainSfx/pause", 0.5f, pause},
    {"TrainSfx/unpause", 0.5f, unpause},
    {kLevelLost, 3.2f, missionFailed},
    {"CareerResultUI/Sfx/whoosh", 0.5f, cardWhoosh, Loudness::Soft},
    {"CareerResultUI/Sfx/row", 0.2f, cardRow, Loudness::Soft},
    {"CareerResultUI/Sfx/coins", loopOf(0.9f), cardCoins, Loudness::Soft},
    {"CareerResultUI/Sfx/star", 1.1f, cardStar},
    {kLevelWon, 2.6f, fanfare},
    {kRaceCount, 0.7f, raceCount},
    {kRaceGo, 1.4f, raceGo},
    {kRaceWon, 6, raceWon},
};

}  // namespace

Recipes cueRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
