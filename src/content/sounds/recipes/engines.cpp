// The engines of the six trains, running and standing, and coming to life.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"

namespace lumbreck::sounds {
namespace {

constexpr Length kLoop = loopOf(4);

Signal transformerHum(float hz) { return tone(kLoop, hz, {1, 0.7f, 0.35f, 0.3f, 0.1f, 0.12f, 0.04f, 0.05f}); }

Signal coolingFan(float hz, Random& random) {
  return Signal(kLoop).add(rush(kLoop, hz, random)).add(noise(kLoop, random).bandPass(hz * 0.6f, 18), 0.4f);
}

Signal turbocharger(float hz, Random& random) { return noise(kLoop, random).bandPass(wobble(hz, 12, 0.5f), 45); }

void commuterRun(Signal& out, Random& random) {
  // The inverter sings a fifth above the motors.
  out.add(whine(kLoop, 196), 0.7f).add(whine(kLoop, wobble(294, 1, 0.5f)), 0.35f);
  out.add(rumble(kLoop, 240, random)).add(coolingFan(750, random), 0.3f);
}

void commuterIdle(Signal& out, Random& random) {
  out.add(transformerHum(100), 0.7f).add(coolingFan(520, random), 0.5f);
  out.add(pistons(kLoop, 12, 330, random), 0.5f);  // the air compressor
}

void dieselRun(Signal& out, Random& random) {
  out.add(pistons(kLoop, 62, 420, random));
  out.add(turbocharger(2300, random), 0.09f).add(rumble(kLoop, 200, random), 0.4f).reverb(0.3f, 0.3f);
}

void dieselIdle(Signal& out, Random& random) {
  out.add(pistons(kLoop, 24, 340, random)).add(coolingFan(600, random), 0.16f).reverb(0.3f, 0.3f);
}

void freightRun(Signal& out, Random& random) {
  // Two engines a little out of step throb against each other.
  out.add(pistons(kLoop, 42, 290, random)).add(pistons(kLoop, 44, 350, random), 0.6f);
  out.add(whine(kLoop, 168), 0.15f).add(turbocharger(1500, random), 0.08f).reverb(0.45f, 0.35f);
}

void freightIdle(Signal& out, Random& random) {
  out.add(pistons(kLoop, 15, 260, random)).add(rumble(kLoop, 140, random), 0.35f);
  out.addAt(1.3f, hiss(0.25f, 4800, random), 0.12f).reverb(0.45f, 0.35f);  // the air drier spits
}

// The exhaust beats are played apart, in step with the wheels: this is the fire, the leaks and the rods.
void steamRun(Signal& out, Random& random) {
  out.add(rumble(kLoop, 280, random));
  out.add(rush(kLoop, 2400, random).shape(pulses(6, 2, 0.45f)), 0.35f);
  for (int stroke = 0; stroke < 12; ++stroke) {
    out.addAt(stroke / 3.f, clank(0.16f, stroke % 2 == 0 ? 240 : 310, random).lowPass(2200), 0.5f);
  }
}

void steamIdle(Signal& out, Random& random) {
  out.add(rush(kLoop, 3600, random).shape(drift(0.7f, 1, 1, kLoop.seconds, random)), 0.45f);
  out.add(rumble(kLoop, 170, random), 0.7f).add(crackle(kLoop, 40, random).bandPass(420, 7), 0.3f);
  // The air pump pants.
  for (const float at : {0.3f, 0.85f, 2.3f, 2.85f}) out.addAt(at, chuff(0.5f, 520, random), 0.9f);
}

void expressRun(Signal& out, Random& random) {
  out.add(whine(kLoop, wobble(330, 1, 0.75f)), 0.75f).add(transformerHum(110), 0.4f);
  out.add(rush(kLoop, 560, random), 0.4f).add(rumble(kLoop, 180, random), 0.7f);
}

void expressIdle(Signal& out, Random& random) {
  out.add(transformerHum(120)).add(coolingFan(820, random), 0.45f).add(sine(kLoop, 1200), 0.04f);
}

void bulletRun(Signal& out, Random& random) {
  out.add(whine(kLoop, wobble(520, 2, 0.25f)), 0.45f).add(turbocharger(3100, random), 0.12f);
  out.add(rush(kLoop, drift(850, 1100, 1, kLoop.seconds, random), random), 0.4f);
  out.add(sine(kLoop, 130), 0.3f).add(rumble(kLoop, 150, random), 0.7f);
}

void bulletIdle(Signal& out, Random& random) {
  out.add(tone(kLoop, 150, {1, 0.2f, 0.3f}).shape(wobble(1, 0.15f, 0.5f)), 0.6f);
  out.add(coolingFan(1250, random), 0.25f).add(rumble(kLoop, 130, random), 0.5f);
}

void steamChuff(Signal& out, Random& random) { out.add(chuff(0.45f, 680, random)).reverb(0.25f, 0.2f); }

// A modern engine waking: the main switch shuts, the blowers and the compressor run up, and the traction hum rises.
void powerUp(Signal& out, Random& random) {
  out.addAt(0.04f, knock(0.3f, 150, random), 0.8f);
  out.addAt(0.06f, clank(0.35f, 640, random).lowPass(2600), 0.3f);
  out.addAt(0.35f, tone(3.2f, glide(48, 98, 1.6f), {1, 0.65f, 0.35f, 0.22f, 0.08f}).fade(0.7f, 1.1f), 0.55f);
  out.addAt(0.6f, rush(3, glide(160, 820, 2.3f), random).fade(1.3f, 0.9f), 0.42f);
  out.addAt(1.1f, pistons(2.4f, 11, 310, random).fade(0.4f, 0.8f), 0.3f);
  out.addAt(3.3f, hiss(0.45f, 3900, random), 0.14f);
  out.reverb(0.3f, 0.25f);
}

// Steam raised: the cylinder cocks blow off, then the regulator opens and the first heavy beats come slowly.
void steamUp(Signal& out, Random& random) {
  out.add(hiss(1.5f, 5400, random), 0.65f);
  out.addAt(0.2f, hiss(1.2f, 2900, random), 0.45f);
  constexpr float kBeats[] = {1.35f, 2.25f, 2.95f, 3.5f};
  for (std::size_t beat = 0; beat < std::size(kBeats); ++beat) {
    out.addAt(kBeats[beat], chuff(0.6f, 520 + 40.f * static_cast<float>(beat), random), 0.95f);
    out.addAt(kBeats[beat] + 0.03f, clank(0.2f, beat % 2 == 0 ? 230 : 300, random).lowPass(2000), 0.35f);
  }
  out.reverb(0.4f, 0.3f);
}

constexpr Recipe kRecipes[] = {
    {kCommuterEngine.running, kLoop, commuterRun},
    {kCommuterEngine.idle, kLoop, commuterIdle, Loudness::Soft},
    {kDieselEngine.running, kLoop, dieselRun},
    {kDieselEngine.idle, kLoop, dieselIdle, Loudness::Soft},
    {kSteamEngine.running, kLoop, steamRun},
    {kSteamEngine.idle, kLoop, steamIdle, Loudness::Soft},
    {kFreightEngine.running, kLoop, freightRun},
    {kFreightEngine.idle, kLoop, freightIdle, Loudness::Soft},
    {kExpressEngine.running, kLoop, expressRun},
    {kExpressEngine.idle, kLoop, expressIdle, Loudness::Soft},
    {kBulletEngine.running, kLoop, bulletRun},
    {kBulletEngine.idle, kLoop, bulletIdle, Loudness::Soft},
    {"TrainSfx/steam_chuff", 0.45f, steamChuff, Loudness::Loud},
    {kEngineStarts.modern, 4, powerUp},
    {kEngineStarts.steam, 4.3f, steamUp},
};

}  // namespace

Recipes engineRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
