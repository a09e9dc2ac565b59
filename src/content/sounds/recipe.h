// How a clip is made: its path, length and loudness, and the function that layers it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/sounds/synth/signal.h"

namespace lumbreck::sounds {

/// The level of a clip's loudest fifth of a second, in dB under full scale. Clips of one kind share one, so that the
/// volumes they are played at say how they compare.
enum class Loudness { Soft = -21, Normal = -16, Loud = -12 };

struct Recipe {
  std::string_view path;
  synth::Length length;
  /// Layers the sound into `out`, which starts silent. The levels need only be right among themselves.
  void (*layer)(synth::Signal& out, Random& random);
  Loudness loudness = Loudness::Normal;

  /// The finished samples: always the same, at their loudness, under full scale, and without a click at either end.
  std::vector<float> render() const;
};

using Recipes = std::span<const Recipe>;

Recipes runningRecipes();
Recipes engineRecipes();
Recipes hornRecipes();
Recipes stationRecipes();
Recipes crashRecipes();
Recipes natureRecipes();
Recipes yardRecipes();
Recipes cueRecipes();
Recipes interfaceRecipes();
Recipes musicRecipes();

std::vector<Recipe> allRecipes();

}  // namespace lumbreck::sounds
