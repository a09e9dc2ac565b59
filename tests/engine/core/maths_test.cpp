/*
 * Pins down the conventions of the engine's maths, then checks the seeded random source and the
 * parallel job helper. Angles are in degrees, and results that rounding can disturb are compared
 * within a tolerance. The tests share no state, but the last one narrows the CPU affinity of the
 * thread it runs on and has to put it back.
 */
#include "engine/core/maths.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <set>
#include <stdexcept>

#include "engine/core/jobs.h"
#include "engine/core/random.h"

namespace lumbreck {
namespace {

constexpr float kClose = 1e-3f;

TEST(Maths, SpaceIsLeftHandedInDegrees) {
  EXPECT_LT(distance(euler(0, 90, 0) * kForward, kRight), kClose);
  // A positive pitch tips the nose down: 90 degrees about x takes forward to -up.
  EXPECT_LT(distance(euler(90, 0, 0) * kForward, -kUp), kClose);
  EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90, kClose);
  EXPECT_NEAR(headingOf(-kRight), -90, kClose);
}

TEST(Maths, RotationsSurviveTheirConversions) {
  for (const Vec3& angles : {Vec3(10, 200, 35), Vec3(300, 5, 0), Vec3(90, 40, 0), Vec3(0, 180, 180)}) {
    const Quat rotation = euler(angles);
    // Compares rotations, not angle triples, because several triples can name one rotation: at a
    // pitch of 90, as in (90, 40, 0), yaw and roll turn about the same axis.
    EXPECT_LT(angleBetween(euler(eulerOf(rotation)), rotation), 0.05f);
    EXPECT_LT(angleBetween(lookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
  }
  EXPECT_LT(distance(lookRotation(kUp) * kForward, kUp), kClose);
  // Opposite directions have a zero cross product, so it yields no axis to turn about.
  EXPECT_LT(distance(rotationBetween(kUp, -kUp) * kUp, -kUp), kClose);
}

TEST(Maths, HalvesRoundAsNamedAndAnglesWrap) {
  EXPECT_EQ(roundHalfToEven(2.5), 2);
  EXPECT_EQ(roundHalfToEven(3.5), 4);
  EXPECT_EQ(roundHalfAwayFromZero(-2.5), -3);
  EXPECT_EQ(roundHalfToEven(kInfinity), std::numeric_limits<int>::max());
  EXPECT_FLOAT_EQ(angleDelta(350, 10), 20);
  // Floats near 360 lie about 3e-5 apart, so -1e-9 + 360 rounds to 360 itself, which the range
  // excludes.
  EXPECT_LT(wrap(-1e-9f, 360), 360);
}

TEST(Maths, SmoothDampDoesNotDependOnTheFrameRate) {
  const auto afterOneSecond = [](int frames) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < frames; ++frame) value = smoothDamp(value, 10, velocity, 0.5f, 1.f / frames);
    return value;
  };
  EXPECT_NEAR(afterOneSecond(30), afterOneSecond(144), kClose);
  EXPECT_GT(afterOneSecond(30), 9);
}

TEST(Random, ASeedRepeatsAndIntegersStopShortOfTheirEnd) {
  Random first(7);
  Random second(7);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) {
    const int value = first.rangeInt(-2, 3);
    ASSERT_EQ(value, second.rangeInt(-2, 3));
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
  EXPECT_NE(Random(1).next(), Random(2).next());
}

TEST(Jobs, ParallelWorkCoversEveryIndexAndPassesOnAFailure) {
  std::atomic<int> sum = 0;
  Jobs::parallelFor(100, [&](int index) { sum += index; });
  EXPECT_EQ(sum, 4950);
  EXPECT_THROW(Jobs::parallelFor(8, [](int) { throw std::runtime_error("no"); }), std::runtime_error);
}

TEST(Jobs, CountsOnlyTheCoresTheProcessMayUse) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  const int pinned = Jobs::cores();
  // Restored before the checks, so that even a failed one leaves later tests with their cores.
  sched_setaffinity(0, sizeof(all), &all);
  EXPECT_EQ(pinned, 1);
  EXPECT_EQ(Jobs::cores(), CPU_COUNT(&all));
}

}  // namespace
}  // namespace lumbreck
