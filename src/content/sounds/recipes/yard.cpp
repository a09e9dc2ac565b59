// Machines that are not trains: cars, the helicopter, cranes and forklifts.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"

namespace lumbreck::sounds {
namespace {

// `add` levels out each layer's loudness, so the noise sits at a quarter of the tone however much
// the filters take away. `length` carries the loop flag, so this serves loops and the 1.7 s run in
// `outriggers` alike.
Signal hydraulics(Length length, const Curve& hz, Random& random) {
  Signal pump(length);
  pump.add(tone(length, hz, Wave::rich(12, 0.9f)).bandPass(950, 1.4f));
  return pump.add(noise(length, random).bandPass(2700, 2.5f), 0.25f);
}

void carEngine(Signal& out, Random& random) {
  out.add(pistons(out.length(), 84, 380, random).lowPass(1500)).add(rush(out.length(), 820, random), 0.4f);
}

void helicopter(Signal& out, Random& random) {
  // The pulses and the tone's pitch share this rate. In a 3 s loop it makes 39 whole cycles, and
  // the tone's 78 Hz makes 234; at 13.5 the loop would end half-way through a cycle and jump at
  // the seam.
  constexpr float kBladesPerSecond = 13;
  out.add(noise(out.length(), random).lowPass(650).shape(pulses(kBladesPerSecond, 6, 0.08f)));
  out.add(tone(out.length(), 6 * kBladesPerSecond, Wave::rich(9)).shape(pulses(kBladesPerSecond, 2, 0.3f)), 0.6f);
  out.add(noise(out.length(), random).bandPass(4100, 40), 0.06f).add(rush(out.length(), 1500, random), 0.15f);
}

void craneEngine(Signal& out, Random& random) {
  out.add(pistons(out.length(), 32, 470, random)).add(hydraulics(out.length(), wobble(144, 2, 1), random), 0.2f);
}

void outriggers(Signal& out, Random& random) {
  out.add(clank(0.15f, 520, random), 0.6f);
  const Curve pitch = through({{0, 90}, {0.25f, 190}, {1.3f, 200}, {1.7f, 140}});
  // The pump fades from 1.6 s to 1.75 s, so the thump at 1.62 s lands as it dies away.
  out.addAt(0.05f, hydraulics(1.7f, pitch, random).fade(0.12f, 0.15f), 0.6f);
  out.addAt(1.62f, thump(0.3f, 65)).addAt(1.62f, clank(0.4f, 230, random), 0.7f).reverb(0.6f, 0.2f);
}

void forkliftEngine(Signal& out, Random& random) {
  out.add(pistons(out.length(), 48, 560, random)).add(whine(out.length(), 288), 0.12f);
}

void forkMotor(Signal& out, Random& random) {
  // The 2 s loop holds 6 whole cycles of this wobble and 28 of the pulses below.
  out.add(hydraulics(out.length(), wobble(245, 2.5f, 3), random));
  // The lift chain runs over its wheel.
  out.add(noise(out.length(), random).bandPass(1900, 5).shape(pulses(14, 9)), 0.3f);
}

void shutter(Signal& out, Random& random) {
  constexpr int kSlats = 22;
  constexpr float kRunSeconds = 1.4f;
  for (int slat = 0; slat < kSlats; ++slat) {
    // A statement of its own, so that the rattle draws from `random` before its level does; the
    // order between arguments of one call is unspecified.
    const Signal rattle = clank(0.14f, 380 + 7 * slat + random.range(-25, 25), random);
    // Slats come 1.4 / 22 = 0.064 s apart, the last at 1.34 s, just before the closing clank.
    out.addAt(kRunSeconds * slat / kSlats, rattle, random.range(0.3f, 0.55f));
  }
  out.add(whine(kRunSeconds, glide(95, 125, 0.3f)).fade(0.1f, 0.1f), 0.3f);
  out.addAt(kRunSeconds, clank(0.5f, 200, random)).reverb(1, 0.35f);
}

constexpr Recipe kRecipes[] = {
    {kCarEngineLoop, loopOf(3), carEngine},
    {kHelicopterLoop, loopOf(3), helicopter},
    {kCraneEngineLoop, loopOf(3), craneEngine, Loudness::Soft},
    {kCraneOutriggers, 2.2f, outriggers},
    {kForkliftEngineLoop, loopOf(3), forkliftEngine, Loudness::Soft},
    {kForkMotorLoop, loopOf(2), forkMotor, Loudness::Soft},
    {kShutter, 2.1f, shutter},
};

}  // namespace

Recipes yardRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
