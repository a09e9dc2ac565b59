/*
 * Works out the braking that lets a herd cross ahead of the train, or lets the train meet its
 * nearest animal. `PlanCrossing` turns each animal into a `Passage`, picks one deceleration for
 * the hardest of them, and then finds the speed cap that suits them all at that deceleration. A
 * wanted hit can only raise this cap.
 */
#include "game/missions/wildlife/crossing_plan.h"

#include <vector>

namespace lumbreck {
namespace {

// Keeps `DistanceIn` from dividing by zero.
constexpr float kLeastDecel = 0.1f;
constexpr int kHalvings = 20;
/// An animal is let get this far past the path and have this long to spare, with the train this far short of its line.
constexpr float kExitClearance = 0.5f;
constexpr float kSpareSeconds = 0.3f;
constexpr float kStoppingMargin = 1.5f;
constexpr float kFastestHarmless = 2;
constexpr float kLeastWorthBraking = 0.2f;
/// The part of the train that strikes, from its front axle.
constexpr float kStrikesFrom = -4;
constexpr float kStrikesTo = 1.2f;

/// One animal's run across the path. Times are from now, and places are ahead of where the train is now.
struct Passage {
  float along = 0;
  float forwardRate = 0;
  float enterSeconds = 0;
  float exitSeconds = 0;

  float alongAfter(float seconds) const { return along + seconds * forwardRate; }
  float clearSeconds() const { return exitSeconds + kSpareSeconds; }
  // An animal 30 ahead that gains 2 a second and exits after 2 seconds is clear at 2.3, which
  // leaves 30 + 4.6 - 1.5 = 33.1 for the train.
  float roomUntilClear() const { return alongAfter(clearSeconds()) - kStoppingMargin; }
};

Passage passageOf(int animal, TrackOffset place, const CrossingTerms& terms) {
  const TrackOffset direction = crossingDirection(animal);
  const float lateralRate = -direction.lateral * terms.runSpeed;
  // An animal already inside the path enters at 0 seconds. `lateral` shrinks as it crosses, so the
  // exit lies beyond the far edge.
  return {place.along, direction.along * terms.runSpeed,
          std::max(place.lateral - terms.pathHalfWidth, 0.f) / lateralRate,
          (place.lateral + terms.pathHalfWidth + kExitClearance) / lateralRate};
}

}  // namespace

float RequiredDecel(float speed, float distance, float seconds) {
  if (distance <= 0) return kInfinity;
  if (speed * seconds <= distance) return 0;
  const float rolling = 2 * (speed * seconds - distance) / square(seconds);
  // If the train would stop before the time is up, the first formula no longer holds and the
  // stopping distance decides. Speed 10 over 5 in 2 seconds gives 7.5, which stops it after 1.33
  // seconds, so the answer is 100 / 10 = 10.
  return speed / rolling >= seconds ? rolling : square(speed) / (2 * distance);
}

float DistanceIn(float speed, float cap, float decel, float seconds) {
  const float rate = std::max(decel, kLeastDecel);
  const float brakingSeconds = (speed - cap) / rate;
  if (brakingSeconds >= seconds) return speed * seconds - rate * square(seconds) / 2;
  // From 20 to 10 at 5 takes 2 seconds and covers 30; two more seconds at 10 make it 50.
  return (square(speed) - square(cap)) / (2 * rate) + (seconds - brakingSeconds) * cap;
}

float MaxSpeedToCover(float speed, float decel, float distance, float seconds) {
  if (speed * seconds <= distance) return speed;
  float low = 0;
  float high = speed;
  for (int halving = 0; halving < kHalvings; ++halving) {
    const float middle = (low + high) / 2;
    (DistanceIn(speed, middle, decel, seconds) > distance ? high : low) = middle;
  }
  // The lower bound has been tested not to overrun the distance. It stays 0 when even braking to a
  // stop covers too much.
  return low;
}

TrackOffset crossingDirection(int animal) {
  const Vec2 direction = directionOf(Vec2(0.3f + 0.07f * static_cast<float>(animal), -0.93f));
  return {direction.x, direction.y};
}

bool InTrainPath(TrackOffset animal, float pathHalfWidth) {
  return animal.along >= kStrikesFrom && animal.along <= kStrikesTo && std::abs(animal.lateral) <= pathHalfWidth;
}

BrakePlan PlanCrossing(std::span<const TrackOffset> herd, const CrossingTerms& terms) {
  const float speed = terms.trainSpeed;
  std::vector<Passage> passages;
  passages.reserve(herd.size());
  for (int animal = 0; animal < std::ssize(herd); ++animal) passages.push_back(passageOf(animal, herd[animal], terms));

  float decel = terms.leastDecel;
  for (const Passage& passage : passages) {
    decel = std::max(decel, RequiredDecel(speed, passage.roomUntilClear(), passage.clearSeconds()));
  }
  // An animal with no room ahead of the train asks for infinite braking, which this limit makes
  // finite.
  decel = std::min(decel, terms.greatestDecel);

  float cap = speed;
  for (const Passage& passage : passages) {
    cap = std::min(cap, MaxSpeedToCover(speed, decel, passage.roomUntilClear(), passage.clearSeconds()));
  }
  if (terms.hitShare && speed > kFastestHarmless && !passages.empty()) {
    // The nearest animal is the one to meet. A share of 0.5 between entering at 1 second and
    // leaving at 2 aims the train at its place after 1.5 seconds.
    const Passage lead = std::ranges::min(passages, {}, &Passage::along);
    const float seconds = lerp(lead.enterSeconds, lead.exitSeconds, *terms.hitShare);
    cap = std::max(cap, MaxSpeedToCover(speed, decel, lead.alongAfter(seconds), seconds));
  }
  // A cap that barely slows the train is dropped.
  return {decel, cap < speed - kLeastWorthBraking ? std::optional(cap) : std::nullopt};
}

}  // namespace lumbreck
