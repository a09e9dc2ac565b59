// Platforms and crossings: people, doors, announcements and bells.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth/score.h"

namespace lumbreck::sounds {
namespace {

/// Someone who walks up, passes and is gone.
Signal passerBy(int steps, Random& random) {
  const float pace = random.range(0.46f, 0.6f);
  // The extra 0.3 s lets the last footstep ring out.
  Signal walk(steps * pace + 0.3f);
  for (int step = 0; step < steps; ++step) {
    // Made before the call below, so the draws for the sound come ahead of the one for its time.
    const Signal sound = footstep(random);
    // Half a sine over the walk makes the steps swell and sink: of nine, the first has level 0.17,
    // the fifth 1 and the last 0.17 again. The added 0.5 keeps the first from being silent.
    walk.addAt(step * pace + random.range(0, 0.03f), sound, std::sin(kPi * (step + 0.5f) / steps));
  }
  return walk;
}

void stationAmbience(Signal& out, Random& random) {
  out.add(murmur(out.length(), 8, random)).add(rumble(out.length(), 160, random), 0.35f);
  // Whatever happens far off in the hall goes into its own signal, so the strong reverb leaves the
  // murmur and the rumble as they are.
  Signal hall(out.length());
  for (const float at : {0.5f, 4.f, 8.5f}) hall.addAt(at, passerBy(9, random));
  // A suitcase on wheels, and a chime from a far platform.
  hall.addAt(5.5f, rush(3.5f, 700, random).shape(pulses(7, 4, 0.3f)).fade(1.5f, 1.5f), 0.5f);
  // The third argument delays the tune: the chime enters at 2 s, over the first walker.
  Score(hall, 0.4f, 2).play(chime, "A5 F5", 0.3f);
  out.add(hall.reverb(1.5f, 0.7f), 0.55f);
}

void crowd(Signal& out, Random& random) { out.add(murmur(out.length(), 14, random)); }

void boardingFootsteps(Signal& out, Random& random) {
  // One person sets out each second of the 5 s loop. Seven steps take 3.2 to 4.2 s, so several are
  // walking at once.
  for (int person = 0; person < 5; ++person) out.addAt(person * out.seconds() / 5, passerBy(7, random));
  // A foot on the hollow sill of the car.
  for (const float at : {0.7f, 2.1f, 3.8f}) out.addAt(at, knock(0.18f, 170, random), 0.8f);
  out.reverb(0.6f, 0.3f);
}

void announcement(Signal& out, Random& random) {
  Score(out, 0.34f).play(chime, "F4 A4 C5 F5 -");
  // The chime's five steps last 1.7 s, so the voice begins just after them and ends at 4.4 s. The
  // drive, the filters and the echo belong to the voice alone, as if from a loudspeaker; the
  // reverb below covers both.
  out.addAt(1.9f, speech(2.5f, 205, random).drive(2).highPass(380).lowPass(2600).echo(0.17f, 0.35f), 0.6f);
  out.reverb(1.5f, 0.5f);
}

Signal slidingDoor(float seconds, const Curve& hz, Random& random) {
  Signal slide(seconds);
  // The rush follows the motor at three times its pitch, so both rise or fall together as the door
  // gains or loses speed.
  slide.add(rush(seconds, hz * 3, random).shape(pulses(19, 1, 0.7f))).add(whine(seconds, hz), 0.35f);
  return slide.fade(0.15f, 0.1f);
}

void doorOpen(Signal& out, Random& random) {
  Score(out, 0.2f).play(chime, "E5 A5", 0.55f);
  out.addAt(0.1f, clank(0.12f, 640, random), 0.5f).addAt(0.12f, hiss(0.6f, 4300, random), 0.7f);
  out.addAt(0.35f, slidingDoor(0.95f, glide(170, 240, 0.6f), random), 0.55f);
  // The door runs from 0.35 to 1.3 s, so this knock falls on its last moment; a change to its
  // length must move the knock too.
  out.addAt(1.27f, knock(0.2f, 150, random), 0.7f).reverb(0.5f, 0.2f);
}

void doorClose(Signal& out, Random& random) {
  for (int beep = 0; beep < 4; ++beep)
    out.addAt(0.19f * beep, tone(0.11f, 1320, {1, 0, 0.15f}).fade(0.006f, 0.02f), 0.4f);
  // The door starts at 0.45 s, before the last beep at 0.57, and reaches its stop at about 1.32 s,
  // where thump and knock fall together.
  out.addAt(0.45f, slidingDoor(0.9f, glide(240, 165, 0.9f), random), 0.5f);
  out.addAt(1.32f, thump(0.25f, 75)).addAt(1.32f, knock(0.18f, 210, random), 0.8f);
  out.addAt(1.46f, clank(0.1f, 900, random), 0.35f).addAt(1.5f, hiss(0.4f, 3800, random), 0.25f).reverb(0.5f, 0.2f);
}

void greenSignal(Signal& out, Random& random) {
  out.add(knock(0.06f, 950, random), 0.5f);  // the relay
  // The chime waits 0.06 s, the length of the relay's knock, so the two are heard one after the
  // other.
  Score(out, 0.13f, 0.06f).play(chime, "E5 B5 -");
  out.reverb(0.8f, 0.25f);
}

void crossingBell(Signal& out, Random& random) {
  // The strokes are 2.4 / 6 = 0.4 s apart. The count has to be even: the two pitches alternate,
  // and an odd one would sound 880 twice in a row where the loop restarts.
  constexpr int kStrokes = 6;
  for (int stroke = 0; stroke < kStrokes; ++stroke) {
    const float at = 0.02f + stroke * out.seconds() / kStrokes;
    out.addAt(at, ring(1.1f, stroke % 2 == 0 ? 880 : 830, kGong)).addAt(at, burst(0.02f, 3500, random), 0.3f);
  }
  out.reverb(0.6f, 0.2f);
}

// Serves four entries of the table, which differ only in what `random` gives them.
void step(Signal& out, Random& random) { out.add(footstep(random)).reverb(0.25f, 0.2f); }

constexpr Recipe kRecipes[] = {
    {"TrainSfx/station_ambience_loop", loopOf(12), stationAmbience},
    {"TrainSfx/station_announce", 5.2f, announcement, Loudness::Loud},
    {"TrainSfx/door_open", 1.8f, doorOpen},
    {kDoorsClosing, 2.1f, doorClose},
    {kBoardingLoop, loopOf(5), boardingFootsteps},
    {kCrowdLoop, loopOf(8), crowd},
    {kGreenSignal, 1.4f, greenSignal},
    {kCrossingBellLoop, loopOf(2.4f), crossingBell},
    {kFootsteps[0], 0.3f, step, Loudness::Soft},
    {kFootsteps[1], 0.3f, step, Loudness::Soft},
    {kFootsteps[2], 0.3f, step, Loudness::Soft},
    {kFootsteps[3], 0.3f, step, Loudness::Soft},
};

}  // namespace

Recipes stationRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
