// A train on the move: wheels, air, brakes, points and the driver's lever.
#include "content/sounds/recipes/foley.h"
#include "content/sounds/sounds.h"

namespace lumbreck::sounds {
namespace {

/// A wheel dropping over a joint in the rail.
Signal wheelBeat(float hz, Random& random) {
  Signal beat(0.25f);
  // The layers are tied to one pitch: for 350 Hz the thump lies at 87.5 and the burst at 700, so a
  // change of `hz` moves the whole blow.
  beat.add(thump(0.2f, hz * 0.25f), 0.9f);
  beat.add(clank(0.14f, hz, random), 0.7f);
  return beat.add(burst(0.12f, hz * 2, random), 0.7f).lowPass(4500);
}

void railClack(Signal& out, Random& random) {
  constexpr float kCarSeconds = 1.2f;
  // The rear bogie of one car, then the front bogie of the next: da-dum, da-dum.
  constexpr Knot kAxles[] = {{0.05f, 0.7f}, {0.19f, 1}, {0.46f, 0.6f}, {0.6f, 0.85f}};
  // Four cars fill the loop of 4.8 s, starting at 0, 1.2, 2.4 and 3.6. The half car taken off the
  // limit keeps a rounding error from adding a fifth at the very end. A new length should stay a
  // multiple of 1.2, or the beat would stumble at the seam.
  for (int car = 0; car * kCarSeconds < out.seconds() - kCarSeconds / 2; ++car) {
    for (const Knot& axle : kAxles) {
      // The two heavier axles, 1 and 0.85, sound lower than the others. A shift of up to 5% keeps
      // the cars from sounding alike.
      const Signal beat = wheelBeat((axle.value > 0.8f ? 290 : 350) * random.range(0.95f, 1.05f), random);
      out.addAt(car * kCarSeconds + axle.seconds, beat, axle.value * random.range(0.85f, 1));
    }
  }
  out.add(rumble(out.length(), 260, random), 0.28f);
  out.add(rush(out.length(), 900, random), 0.08f).reverb(0.35f, 0.25f);
}

void motorWhine(Signal& out, Random& random) {
  out.add(whine(out.length(), wobble(410, 1.5f, 1)));
  // 102 Hz makes 306 whole periods in the 3 s of the loop, so the end of the wave meets its
  // beginning.
  out.add(tone(out.length(), 102, Wave::rich(8, 1.4f)), 0.5f);
  out.add(noise(out.length(), random).bandPass(1700, 3), 0.12f);
}

void slipstream(Signal& out, Random& random) {
  // Each layer has a drift of its own, so hiss, rumble and whistle come and go independently,
  // unlike stormWind, where one curve moves them all.
  out.add(rush(out.length(), drift(480, 820, 0.9f, out.seconds(), random), random));
  out.add(rumble(out.length(), 150, random).shape(drift(0.4f, 1, 9, out.seconds(), random)), 0.3f);
  out.add(noise(out.length(), random).bandPass(drift(1500, 2100, 0.6f, out.seconds(), random), 9), 0.14f);
}

void wheelSqueal(Signal& out, Random& random) {
  out.add(squeal(out.length(), 2250, random));
  out.add(rush(out.length(), 750, random).shape(pulses(9, 2, 0.5f)), 0.45f).reverb(0.7f, 0.3f);
}

void tunnelRumble(Signal& out, Random& random) {
  out.add(rumble(out.length(), 220, random));
  // The bore rings like a pipe.
  for (const float hz : {96.f, 187.f, 311.f}) out.add(noise(out.length(), random).bandPass(hz, 9), 0.55f);
  out.add(rush(out.length(), 620, random).shape(pulses(2.5f, 2, 0.55f)), 0.5f);
  // The reverb follows the echo so that it blurs the repeats as well.
  out.echo(0.043f, 0.55f).reverb(2.2f, 0.6f);
}

void throttleNotch(Signal& out, Random& random) {
  out.add(clank(0.04f, 1500, random), 0.5f);
  out.addAt(0.022f, knock(0.09f, 520, random));
}

void junctionRattle(Signal& out, Random& random) {
  // Time and level of each blow. They come in pairs 0.06 to 0.08 s apart, the second weaker, and
  // each pair is softer than the one before.
  for (const Knot& blow : {Knot{0, 1}, {0.07f, 0.6f}, {0.18f, 0.9f}, {0.24f, 0.5f}, {0.39f, 0.7f}, {0.47f, 0.35f}}) {
    out.addAt(blow.seconds, wheelBeat(random.range(330, 520), random), blow.value);
  }
  // `clank` is handed over as a function and called for the pieces; knock, hiss or chuff would fit
  // too, having the same signature.
  out.add(debris(0.5f, 9, clank, 900, 1800, random), 0.25f);
  out.add(rumble(0.8f, 200, random).fade(0.02f, 0.5f), 0.4f).reverb(0.4f, 0.25f);
}

void stopSettle(Signal& out, Random& random) {
  const Wave creak = Wave::rich(18, 0.7f);
  out.add(tone(0.35f, glide(150, 85, 0.35f), creak).bandPass(700, 3).fade(0.08f, 0.1f), 0.4f);
  // The weight settles at 0.28 s, while the creak is fading. The couplings then follow at 0.3,
  // 0.47 and 0.64 s, each lower and softer: 260, 235, 210 Hz.
  out.addAt(0.28f, thump(0.4f, 58));
  // The couplings close up, car by car.
  for (int car = 0; car < 3; ++car)
    out.addAt(0.3f + 0.17f * car, clank(0.25f, 260 - 25 * car, random), 0.55f / (1 + car));
  out.addAt(0.75f, hiss(1.1f, 3400, random), 0.3f).reverb(0.6f, 0.2f);
}

void brakeApply(Signal& out, Random& random) {
  // The order tells the story: the lever, then air, then the shoes meeting the wheel at 0.24 s,
  // and the drag that follows from 0.26 s.
  out.add(knock(0.07f, 700, random), 0.6f);
  out.addAt(0.03f, hiss(0.45f, 2600, random), 0.8f);
  out.addAt(0.24f, clank(0.25f, 210, random), 0.7f);
  out.addAt(0.26f, rush(0.6f, glide(700, 420, 0.6f), random).fade(0.1f, 0.4f), 0.45f);
}

void brakeRelease(Signal& out, Random& random) {
  out.add(clank(0.12f, 620, random), 0.45f);
  out.addAt(0.04f, hiss(1.25f, 5200, random));
  // Starts with the hiss, so that the falling whistle seems to be in the escaping air.
  out.addAt(0.04f, noise(1, random).bandPass(glide(2900, 1700, 1), 14).fade(0.03f, 0.8f), 0.25f);
}

void brakeLoop(Signal& out, Random& random) {
  // All three layers last as long as `out`, so none of them stops before the loop comes round.
  out.add(rush(out.length(), 1150, random).shape(pulses(6, 1, 0.6f)));
  out.add(rumble(out.length(), 300, random), 0.6f);
  out.add(squeal(out.length(), 1480, random), 0.6f);
}

void emergencyBrake(Signal& out, Random& random) {
  out.add(hiss(1, 3600, random));
  out.addAt(0.08f, clank(0.4f, 180, random), 0.9f);
  // The slide lasts as long as the squeal, 2.8 s, so the pitch is still falling as the sound
  // fades. It ends at 3 s and leaves the reverb 0.2 s of the clip.
  out.addAt(0.2f, squeal(2.8f, glide(1950, 1500, 2.8f), random).fade(0.25f, 1.4f), 0.9f);
  out.addAt(0.1f, rush(2.8f, glide(1000, 380, 2.8f), random).shape(pulses(11, 1, 0.5f)).fade(0.1f, 1.5f), 0.7f);
  out.reverb(0.9f, 0.25f);
}

void pointsSwitch(Signal& out, Random& random) {
  out.add(clank(0.1f, 880, random), 0.6f);
  out.addAt(0.05f, whine(0.42f, through({{0, 110}, {0.12f, 210}, {0.42f, 180}})).fade(0.04f, 0.05f), 0.3f);
  out.addAt(0.1f, rush(0.36f, 1800, random).fade(0.1f, 0.05f), 0.2f);
  // Clank and thump share 0.46 s to make one blow. The motor runs from 0.05 to 0.47 s and the
  // sliding ends at 0.46, so the blades land just as the movement stops; shift these times
  // together.
  out.addAt(0.46f, clank(0.4f, 310, random)).addAt(0.46f, thump(0.2f, 80), 0.7f).reverb(0.5f, 0.2f);
}

void coupling(Signal& out, Random& random) {
  out.add(thump(0.5f, 55)).add(clank(0.7f, 190, random));
  out.addAt(0.16f, clank(0.3f, 540, random), 0.55f);
  out.addAt(0.2f, debris(0.35f, 7, clank, 1100, 2000, random), 0.2f);
  out.addAt(0.6f, hiss(0.5f, 4400, random), 0.2f).reverb(0.9f, 0.3f);
}

/// A train passing through `speed`, which runs from 0 to 1.
void passage(Signal& out, const Curve& speed, Random& random) {
  // The lambdas hold `speed` by reference, so these curves must not be kept beyond this call.
  out.add(whine(out.length(), Curve([&](float seconds) { return lerp(140.f, 620.f, speed(seconds)); })), 0.4f);
  out.add(rush(out.length(), Curve([&](float seconds) { return lerp(250.f, 950.f, speed(seconds)); }), random), 0.8f);
  // The gap between wheel beats shrinks from 0.5 s at rest to 0.16 s at full speed; at half speed
  // it is 0.33 s. `speed` has to stay within its range: near 1.47 the gap would be nothing and the
  // loop would not end.
  for (float at = 0.1f; at < out.seconds(); at += lerp(0.5f, 0.16f, speed(at))) {
    out.addAt(at, wheelBeat(330, random), 0.6f);
  }
}

void departure(Signal& out, Random& random) {
  passage(out, glide(0.1f, 1, 1.6f), random);
  // The fade comes before the hiss is added, so the burst of air at the start keeps its full
  // attack.
  out.fade(0.5f, 1.1f).add(hiss(0.5f, 4200, random), 0.5f);
}

void arrival(Signal& out, Random& random) {
  passage(out, through({{0, 1}, {1.7f, 0}}), random);
  out.addAt(0.8f, squeal(0.9f, 1700, random).fade(0.4f, 0.2f), 0.25f);
  // The envelope closes at 1.8 s, just after the train stops at 1.7. The hiss is added afterwards,
  // or its greater part, which runs on to 2.25 s, would be silenced with the train.
  out.shape(through({{0, 0}, {0.45f, 1}, {1.8f, 0}})).addAt(1.55f, hiss(0.7f, 3600, random), 0.4f);
}

constexpr Recipe kRecipes[] = {
    {"TrainSfx/rail_clack_loop", loopOf(4.8f), railClack},
    {"TrainSfx/motor_whine_loop", loopOf(3), motorWhine},
    {"TrainSfx/wind_loop", loopOf(9), slipstream, Loudness::Loud},
    {"TrainSfx/wheel_squeal_loop", loopOf(5), wheelSqueal},
    {"TrainSfx/tunnel_rumble_loop", loopOf(6), tunnelRumble, Loudness::Loud},
    {"TrainSfx/throttle_notch", 0.14f, throttleNotch, Loudness::Soft},
    {"TrainSfx/junction_rattle", 1, junctionRattle},
    {"TrainSfx/stop_settle", 2, stopSettle},
    {"TrainSfx/brake_apply", 0.95f, brakeApply},
    {"TrainSfx/brake_release", 1.35f, brakeRelease},
    {"TrainSfx/emergency_brake", 3.2f, emergencyBrake, Loudness::Loud},
    {"TrainSfx/points_switch", 1, pointsSwitch},
    {kBrakeLoop, loopOf(4), brakeLoop, Loudness::Soft},
    {kCoupling, 1.4f, coupling},
    {kTrainDeparture, 2.2f, departure},
    {kTrainArrival, 2.3f, arrival},
};

}  // namespace

Recipes runningRecipes() { return kRecipes; }

}  // namespace lumbreck::sounds
