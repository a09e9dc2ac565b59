// Seeded noise for shapes and textures: the same place and seed always give the same value.
#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace lumbreck {

/// Well-mixed bits for a cell of a grid.
constexpr std::uint32_t hashCell(int x, int y, std::uint32_t seed = 0) {
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ static_cast<std::uint32_t>(y) * 0x85ebca77U;
  bits += seed * 0xc2b2ae3dU;
  bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
  return bits ^ (bits >> 16);
}
/// In 0..1, never 1.
constexpr float hashUnit(int x, int y, std::uint32_t seed = 0) { return (hashCell(x, y, seed) >> 8) / 16777216.f; }

/// In −1..1, with features about 1 apart. With a `period` it repeats after that many units, for tiling textures.
float smoothNoise(Vec2 point, std::uint32_t seed = 0, int period = 0);
float smoothNoise(Vec3 point, std::uint32_t seed = 0);
/// Layers of smooth noise, each twice as fine and half as strong as the last; in −1..1.
float fractalNoise(Vec2 point, int octaves, std::uint32_t seed = 0, int period = 0);
/// Sharp crests and round valleys, in 0..1: mountains and dunes.
float ridgedNoise(Vec2 point, int octaves, std::uint32_t seed = 0);

}  // namespace lumbreck
