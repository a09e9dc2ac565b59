#include "engine/scene/scenes.h"
#include "game/missions/passengers/boarding_walker.h"
#include "play_test.h"

namespace lumbreck {
namespace {

using PassengersInPlayTest = PlayTest;

TEST_F(PassengersInPlayTest, TheFirstPassengersFindTheDoorsAndAreAboardBeforeTheIntroEnds) {
  game().load(kCareerLevels.first);
  player().tapWhenShown("StartBtn");
  player().wait(1);
  const std::vector<Ref<BoardingWalker>> walkers = Scenes::findAll<BoardingWalker>();
  EXPECT_GE(walkers.size(), 8U);
  player().wait(8.5f);
  for (const Ref<BoardingWalker>& walker : walkers) EXPECT_GE(walker->counter, 3);
}

}  // namespace
}  // namespace lumbreck
