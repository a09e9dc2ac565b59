/*
 * Follows the passengers of the first career level from the platform to their seats. The walkers
 * are collected early and the same references are used to the end, so each can be checked on its
 * way to the door and again in the coach. Their counter tells how far they have come: up to 2 they
 * are still making for the door, and at kSeated they sit.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/missions/passengers/boarding_walker.h"
#include "game/missions/passengers/door_queues.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"
#include "play_test.h"

namespace lumbreck {
namespace {

using PassengersInPlayTest = PlayTest;

constexpr int kSeated = 6;

TEST_F(PassengersInPlayTest, TheFirstPassengersFindTheDoorsAndAreAboardBeforeTheIntroEnds) {
  game().load(kCareerLevels.first);
  player().tapWhenShown("StartBtn");
  player().wait(1);
  const std::vector<Ref<BoardingWalker>> walkers = Scenes::findAll<BoardingWalker>();
  EXPECT_GE(walkers.size(), 8U);
  player().wait(8.5f);
  // The list was taken about 8.5 seconds earlier, so it covers those who were walking then, and
  // all must be past the door stage.
  for (const Ref<BoardingWalker>& walker : walkers) EXPECT_GE(walker->counter, 3);
}

TEST_F(PassengersInPlayTest, TwoOfAClassKeepApartAndThoseWhoFindASeatRideOnSeatedInTheCoach) {
  game().load(kCareerLevels.first);
  player().tapWhenShown("StartBtn");
  player().waitFrame();
  const std::vector<Ref<BoardingWalker>> walkers = Scenes::findAll<BoardingWalker>();
  std::vector<std::pair<Ref<BoardingWalker>, Ref<BoardingWalker>>> pairs;
  for (const Ref<BoardingWalker>& first : walkers) {
    for (const Ref<BoardingWalker>& second : walkers) {
      // Comparing addresses takes each pair once and keeps a walker from being paired with itself.
      // A shared Target1 means that both head for the same spot.
      if (first.get() < second.get() && first->Target1 == second->Target1) pairs.emplace_back(first, second);
    }
  }
  EXPECT_GE(pairs.size(), 3U) << "a door holds two of a class";
  float nearest = kInfinity;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    for (const auto& [first, second] : pairs) {
      // Distances count only while both are still on the way; once one has gone further, the two
      // may come close.
      if (first->counter <= 2 && second->counter <= 2) {
        nearest = std::min(nearest, distance(first->object().position(), second->object().position()));
      }
    }
    player().waitFrame();
  }
  EXPECT_GT(nearest, 0.5f) << "they keep apart on the way to the door";

  const Ref<TrainMove> cab = Scenes::find<TrainMove>();
  player().waitFor(
      "the train to pull away", [&] { return cab->TrainManagerScript->Speed > 5; }, 40);
  player().tap("CarCameraBtn");
  player().wait(1);
  std::set<const SceneObject*> seats;
  for (const Ref<BoardingWalker>& walker : walkers) {
    // Walkers without a seat may be destroyed or switched off by now, so an empty reference or an
    // inactive object is passed over.
    if (!walker || !walker->object().isActive()) continue;
    const SceneObject& seat = *walker->object().parent();
    ASSERT_EQ(seat.name(), "Seat") << "only those in a seat are still to be seen";
    EXPECT_FALSE(seat.hasTag(kSeatTag)) << "it is no longer free";
    // insert() reports false for a seat already in the set, which would mean two passengers on one
    // seat.
    EXPECT_TRUE(seats.insert(&seat).second) << "one to a seat";
    EXPECT_EQ(walker->counter, kSeated);
    EXPECT_TRUE(walker->anim->isIn("Sit"));
    EXPECT_LT(distance(walker->object().position(), seat.position()), 0.001f) << "on the seat, not beside it";
    // A dot product above 0.999 allows about 2.6 degrees between the passenger's direction and the
    // seat's.
    EXPECT_GT(dot(walker->object().forward(), seat.forward()), 0.999f);
  }
  EXPECT_GE(seats.size(), 3U);
}

}  // namespace
}  // namespace lumbreck
