// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/maths.h"

namespace lumbreck {

/// A small, fast generator (PCG32). Content makes its own from a fixed seed; rules draw from `Random::shared()`.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0);

  /// The run's generator, seeded by the engine.
  static Random& shared();

  std::uint32_t next();
  /// In 0..1, never 1.
  float unit();
  float range(float min, float max);
  /// In min..max − 1; `min` when that is empty.
  int rangeInt(int min, int max);
  bool chance(float probability) { return unit() < probability; }
  /// −1 or 1.
  float sign() { return chance(0.5f) ? -1.f : 1.f; }
  Vec2 insideCircle();
  Vec3 insideSphere();

  /// One element of a container that is not empty.
  template <class Container>
  auto& pick(Container& items) {
    return items[rangeInt(0, static_cast<int>(std::size(items)))];
  }
  template <class Container>
  void shuffle(Container& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
      std::swap(items[count - 1], items[rangeInt(0, count)]);
    }
  }

 private:
  std::uint64_t state_ = 0;
};

}  // namespace lumbreck
