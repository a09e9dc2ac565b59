// The colours and the character of each landscape.
#pragma once

#include <array>

#include "content/scenery/scenery_plan.h"
#include "engine/core/color.h"

namespace lumbreck {

struct Palette {
  Landscape landscape = Landscape::Farmland;
  /// What the terrain calls its ground.
  const char* groundName = "Grass";
  /// Open ground shifts between these two.
  std::array<Color, 2> ground;
  Color soil;
  Color rock;
  /// The slopes of the far hills, and their tops.
  Color upland;
  Color summit;
  Color water;
  Color ballast;
  Color sleeper;
  std::array<Color, 4> leaves;
  Color needles;
  std::array<Color, 6> walls;
  std::array<Color, 4> roofs;
  /// Bridges, portals and platform walls.
  Color masonry;
  /// The railway's paint: canopies, lamps, girders.
  Color railway;
  /// How high the land rolls near the line, and how high it rises on the horizon, in metres.
  float hillHeight = 0;
  float mountainHeight = 0;
  /// Masts and wires in place of telegraph poles.
  bool electrified = false;

  bool isSnowy() const { return landscape == Landscape::Snow; }
  bool isUrban() const { return landscape == Landscape::City || landscape == Landscape::Port; }
};

/// Each landscape has three looks, such as summer, autumn and spring, which follow each other as the seed counts up.
const Palette& paletteOf(Landscape landscape, std::uint32_t seed = 1);

inline constexpr Color kAsphalt = rgb(0x5b5d63);
inline constexpr Color kPaving = rgb(0xb4afa5);
inline constexpr Color kConcrete = rgb(0xa5a39c);
inline constexpr Color kTimber = rgb(0x7a5c40);
inline constexpr Color kIron = rgb(0x34383d);
inline constexpr Color kGalvanised = rgb(0x939ba1);
inline constexpr Color kOffWhite = rgb(0xf1ede2);
inline constexpr Color kWarningRed = rgb(0xcf3a2e);
inline constexpr Color kWarningYellow = rgb(0xf0c33c);
inline constexpr Color kWindowGlass = rgb(0x3a5266);
inline constexpr Color kSnow = rgb(0xeef3f9);

}  // namespace lumbreck
