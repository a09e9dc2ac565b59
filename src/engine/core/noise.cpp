/*
 * Hashes the corners of grid cells to seeded values and blends between them, so no table is
 * stored. The flat smoothNoise does the hashing and the Vec3 form blends two flat slices. The
 * fractal and ridged forms add up octaves, each with its own seed, and divide by the total
 * strength to keep the range, so octaves must be at least 1.
 */
#include "engine/core/noise.h"

namespace lumbreck {

float smoothNoise(Vec2 point, std::uint32_t seed, int period) {
  const Vec2 cell = floor(point);
  // The second modulo brings negative indices into range: with a period of 4, −1 becomes 3, and
  // the right neighbour of 3 is 0.
  const auto wrapped = [period](int index) { return period > 0 ? (index % period + period) % period : index; };
  const int left = wrapped(static_cast<int>(cell.x));
  const int right = wrapped(left + 1);
  const int low = wrapped(static_cast<int>(cell.y));
  const int high = wrapped(low + 1);
  const float u = smoothStep(point.x - cell.x);
  const float below = lerpUnclamped(hashUnit(left, low, seed), hashUnit(right, low, seed), u);
  const float above = lerpUnclamped(hashUnit(left, high, seed), hashUnit(right, high, seed), u);
  return lerpUnclamped(below, above, smoothStep(point.y - cell.y)) * 2 - 1;
}

float smoothNoise(Vec3 point, std::uint32_t seed) {
  const float layer = std::floor(point.y);
  const auto slice = [&](int offset) {
    return smoothNoise(Vec2(point.x, point.z), hashCell(static_cast<int>(layer) + offset, 0, seed));
  };
  return lerpUnclamped(slice(0), slice(1), smoothStep(point.y - layer));
}

float fractalNoise(Vec2 point, int octaves, std::uint32_t seed, int period) {
  float sum = 0;
  float total = 0;
  float strength = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += smoothNoise(point, seed + octave * 131, period) * strength;
    total += strength;
    strength /= 2;
    // The shift keeps the layers' grids from lining up.
    point = point * 2.f + Vec2(0.37f, 0.61f);
    // The point has doubled, so the period must too, or the finer layer would repeat twice within
    // one tile.
    period *= 2;
  }
  return sum / total;
}

float ridgedNoise(Vec2 point, int octaves, std::uint32_t seed) {
  float sum = 0;
  float total = 0;
  float strength = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    // Crests lie where the noise crosses zero, and squaring narrows them.
    sum += square(1 - std::abs(smoothNoise(point, seed + octave * 131))) * strength;
    total += strength;
    strength *= 0.45f;
    // Each layer is turned as well as made finer, or the crests would follow the grid.
    point = Vec2(1.6f * point.x - 1.2f * point.y, 1.2f * point.x + 1.6f * point.y);
  }
  return sum / total;
}

}  // namespace lumbreck
