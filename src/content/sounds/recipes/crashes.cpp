// Things that hit each other.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"

namespace lumbreck::sounds {
namespace {

// The unused generator gives this the same signature as clank and knock, so that debris can take
// it as its piece.
Signal shard(float seconds, float hz, Random& /*random*/) { return ring(seconds, hz, kCoin); }

/// Sheet metal folding up.
Signal crumple(float seconds, float hz, Random& random) {
  // For 800 Hz the band wanders between 400 and 1440 Hz, and the low pass at 4000 Hz follows the
  // drive so that it also tames the overtones the drive adds.
  Signal grit = crackle(seconds, 900, random);
  return grit.bandPass(drift(hz * 0.5f, hz * 1.8f, 25, seconds, random), 2.5f).drive(5).lowPass(hz * 5).strike(0.004f);
}

Signal blast(float seconds, Random& random) {
  return noise(seconds, random).lowPass(glide(3200, 110, seconds * 0.45f)).drive(3).strike(0.004f);
}

// The latest debris ends by 0.1 + 2.6 + 0.3 = 3 seconds, which leaves the reverb the clip's fourth
// second to die away in.
void trainCrash(Signal& out, Random& random) {
  out.add(thump(1.2f, 42), 1.2f).add(blast(2.6f, random)).add(clank(1.6f, 130, random), 0.9f);
  out.add(crumple(2.4f, 800, random), 0.8f);
  // The cars behind run in, and steel drags along the ballast.
  for (const Knot& car : {Knot{0.38f, 0.8f}, {0.85f, 0.6f}, {1.45f, 0.4f}}) {
    out.addAt(car.seconds, clank(0.9f, random.range(110, 190), random), car.value);
    out.addAt(car.seconds, thump(0.5f, 50), car.value);
  }
  // This drive and fade shape the squeal alone. The drive and reverb that end the function work on
  // the whole mix, so a layer added after them would stay dry.
  out.addAt(0.25f, squeal(2, glide(950, 480, 2), random).drive(3).fade(0.2f, 1.3f), 0.3f);
  out.addAt(0.1f, debris(2.6f, 30, clank, 350, 1900, random), 0.4f);
  out.addAt(0.05f, debris(1.4f, 26, shard, 3000, 6500, random), 0.2f).drive(3).reverb(2, 0.45f);
}

// The hubcap's gap is also its level: 0.2, 0.16, 0.128 and so on, so its eight clanks come ever
// faster and softer. The last starts near 1.69 seconds, inside the clip's 2.2.
void carCrash(Signal& out, Random& random) {
  out.add(thump(0.4f, 68)).add(crumple(0.9f, 1300, random)).add(clank(0.5f, 270, random), 0.7f);
  out.addAt(0.04f, debris(1.1f, 40, shard, 2800, 7000, random), 0.4f);
  out.addAt(0.55f, crumple(0.5f, 700, random), 0.45f).addAt(0.55f, thump(0.3f, 80), 0.5f);
  // A hubcap spins down.
  for (float at = 0.9f, gap = 0.2f; gap > 0.04f; at += gap, gap *= 0.8f) out.addAt(at, clank(0.15f, 1150, random), gap);
  out.drive(2).reverb(0.9f, 0.25f);
}

void metalImpact(Signal& out, Random& random) {
  out.add(clank(1.1f, 340, random)).add(crumple(0.4f, 1700, random), 0.7f).add(thump(0.25f, 85), 0.7f);
  out.reverb(0.7f, 0.25f);
}

void explosion(Signal& out, Random& random) {
  out.add(blast(2.4f, random)).add(thump(1, 46));
  out.addAt(0.15f, crackle(2, 70, random).bandPass(1800).strike(0.1f), 0.25f);
  out.addAt(0.5f, debris(1.2f, 10, knock, 200, 700, random), 0.15f).drive(2.5f).reverb(1.6f, 0.4f);
}

void animalHit(Signal& out, Random& random) {
  out.add(thump(0.35f, 72)).add(burst(0.22f, 380, random), 0.9f);
  out.addAt(0.01f, ring(0.4f, 150, kSteel).lowPass(900), 0.4f);
  out.addAt(0.32f, thump(0.2f, 90), 0.35f).addAt(0.32f, burst(0.35f, 1500, random), 0.18f).reverb(0.5f, 0.2f);
}

void comfortJolt(Signal& out, Random& random) {
  out.add(thump(0.35f, 62)).addAt(0.02f, knock(0.2f, 190, random), 0.7f);
  // Cups rattle and the passengers gasp.
  out.addAt(0.05f, debris(0.4f, 9, shard, 1900, 3300, random), 0.25f);
  // The 210 Hz voice climbs to 273 Hz in 0.12 seconds, then sinks to 189. Random starts keep the
  // three from gasping as one.
  for (const float hz : {135.f, 210.f, 255.f}) {
    Signal gasp = tone(0.42f, through({{0, hz}, {0.12f, hz * 1.3f}, {0.42f, hz * 0.9f}}), Wave::rich(12));
    out.addAt(random.range(0.12f, 0.2f), gasp.bandPass(620, 3).fade(0.07f, 0.25f), 0.22f);
  }
  out.reverb(0.4f, 0.3f);
}

void crateBreak(Signal& out, Random& random) {
  out.add(knock(0.2f, 180, random)).add(thump(0.15f, 95), 0.6f);
  out.add(crackle(0.25f, 500, random).bandPass(2100, 1.5f).strike(), 0.7f);
  out.addAt(0.06f, debris(0.3f, 9, knock, 300, 900, random), 0.5f).drive(2.5f);
}

// The path seeds the random generator in render, so renaming a clip also changes how its pieces
// scatter. Rows without a loudness are Normal.
constexpr Recipe kRecipes[] = {
    {"TrainSfx/train_crash", 4, trainCrash, Loudness::Loud},
    {"TrainSfx/car_crash", 2.2f, carCrash, Loudness::Loud},
    {"TrainSfx/animal_hit", 0.9f, animalHit},
    {"TrainSfx/comfort_jolt", 0.9f, comfortJolt},
    {kMetalImpact, 1.2f, metalImpact, Loudness::Loud},
    {kExplosion, 2.4f, explosion, Loudness::Loud},
    {kCrateBreak, 0.5f, crateBreak},
};

}  // namespace

Recipes crashRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
