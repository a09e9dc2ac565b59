// The noises that many clips are put together from.
#pragma once

#include "content/sounds/recipe.h"
#include "content/sounds/synth/sources.h"

namespace lumbreck::sounds {

using namespace synth;  // NOLINT(google-build-using-namespace): recipes are written in the toolkit's words.

/// Steel on steel.
Signal clank(float seconds, float hz, Random& random);
Signal knock(float seconds, float hz, Random& random);
/// Air or steam let out at once; it dulls as the pressure falls.
Signal hiss(float seconds, float hz, Random& random);
/// One beat of a steam engine's exhaust.
Signal chuff(float seconds, float hz, Random& random);
/// Deep noise that swells and sinks.
Signal rumble(Length length, float hz, Random& random);
/// Rushing air whose colour follows `hz`.
Signal rush(Length length, const Curve& hz, Random& random);
/// Steel singing under friction.
Signal squeal(Length length, const Curve& hz, Random& random);
/// A piston engine that fires `firingHz` times a second; the higher `toneHz`, the harder it works. In a loop, give it a
/// whole number of firings.
Signal pistons(Length length, float firingHz, float toneHz, Random& random);
/// An electric motor and its gears.
Signal whine(Length length, const Curve& hz);
/// Heel and toe on a hard floor.
Signal footstep(Random& random);
/// Talk without words, around that pitch of voice.
Signal speech(Length length, float hz, Random& random);
/// Many people talking a little way off.
Signal murmur(Length length, int people, Random& random);
/// Pieces coming down, fewer and softer as time goes on; each is made by `piece` at a pitch in that range.
Signal debris(float seconds, int count, Signal (*piece)(float, float, Random&), float lowHz, float highHz,
              Random& random);

}  // namespace lumbreck::sounds
