/*
 * Steps a 64-bit state and scrambles its old value into 32 bits; the other draws are built on
 * next.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

PerRun<Random> runGenerator;

}  // namespace

Random::Random(std::uint64_t seed) : state_((seed + kIncrement) * kMultiplier + kIncrement) { next(); }

Random& Random::shared() { return *runGenerator; }

std::uint32_t Random::next() {
  const std::uint64_t old = std::exchange(state_, state_ * kMultiplier + kIncrement);
  return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::unit() { return static_cast<float>(next() >> 8) * 0x1p-24f; }

float Random::range(float min, float max) { return min + (max - min) * unit(); }

int Random::rangeInt(int min, int max) {
  if (max <= min) return min;
  // In 64 bits the span fits even from the lowest int to the highest. The high half of the product
  // is the offset: a span of 6 and a draw of 2^31 give 3.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((next() * span) >> 32));
}

Vec2 Random::insideCircle() {
  while (true) {
    // Braces draw x before y on every compiler, which keeps results the same. Points outside the
    // circle are drawn again, so the rest stay evenly spread.
    const Vec2 point{range(-1, 1), range(-1, 1)};
    if (lengthSquared(point) <= 1) return point;
  }
}

Vec3 Random::insideSphere() {
  while (true) {
    const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)};
    if (lengthSquared(point) <= 1) return point;
  }
}

}  // namespace lumbreck
