/*
 * Plays the first forklift level with stick and keys, and checks the fork, the pallet counters,
 * the guide's pointer and the final payment. The fixture's constructor loads and starts the level,
 * so each test begins in the yard with the fork still down. Some tests drive as a player would,
 * while others place the forklift directly to reach a position quickly. Physics and triggers need
 * time to respond, so a short wait follows each such placement before anything is read.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/missions/game_master.h"
#include "game/world/forklift/forklift_guide.h"
#include "game/world/forklift/lifter_controller.h"
#include "game/world/forklift/open_shutter.h"
#include "game/world/forklift/pallet_load.h"
#include "play/play_test.h"

namespace lumbreck {
namespace {

/// Its first pallet, and the place on the wagon for it, lie straight ahead of the forklift.
constexpr int kFirstLevel = 36;

class ForkliftTest : public PlayTest {
 protected:
  ForkliftTest() {
    game().load(kFirstLevel);
    player().tap("StartBtn");
  }

  static LifterController& lifter() { return *Scenes::find<LifterController>(); }
  /// The right tine's x and the fork's height.
  static Vec2 forkPlace() { return {lifter().forkRightArm->localPosition().x, lifter().fork->localPosition().y}; }

  void loadFirstPallet() {
    // The order matters: raise the fork, drive over the wagon, then lower. Driving in with the
    // fork down does not put the pallet on the deck.
    player().holdKey(Key::R, 3);
    player().holdKey(Key::Up, 3);
    player().holdKey(Key::F, 2);
  }
};

// The cases build on one another. Leaning down does nothing at first, since the fork has not been
// raised yet; the same lean moves it at the end, after the second case has lifted it.
TEST_F(ForkliftTest, TheStickMovesTheForkAlongOneAxisAndTheMotorStopsWithIt) {
  const struct {
    Vec2 lean, movement;
  } cases[] = {{{0, -1}, {0, 0}}, {{0, 1}, {0, 1}},  {{1, 1}, {0, 0}},  {{0.2f, 0.2f}, {0, 0}},
               {{-1, 0}, {1, 0}}, {{1, 0}, {-1, 0}}, {{0, -1}, {0, -1}}};
  const Vec2 middle = Player::reach("ForkStick").value();
  for (const auto& [lean, movement] : cases) {
    SCOPED_TRACE(testing::Message() << lean.x << ", " << lean.y);
    const Vec2 before = forkPlace();
    // A full lean is 80 pixels from the middle, so the weak one of 0.2 is just 16 along each axis
    // and must be ignored, as must the full diagonal.
    player().press(middle + lean * 80.f);
    player().wait(0.2f);
    EXPECT_EQ(lifter().forkSound->isPlaying(), movement != Vec2());
    player().release();
    player().wait(0.1f);
    // Compares signs for both axes at once, so the axis that should rest must not have moved at
    // all.
    EXPECT_EQ(glm::sign(forkPlace() - before), movement);
    EXPECT_FALSE(lifter().forkSound->isPlaying());
  }
}

TEST_F(ForkliftTest, APalletGoesOnTheWagonOnlyOnceItIsLiftedOverTheDeck) {
  // Driving straight ahead picks the pallet up, which the first counter shows, but with the fork
  // low it must not count as delivered.
  player().holdKey(Key::Up, 10);
  EXPECT_EQ(*Palletload::paletloadcounter, 1);
  EXPECT_EQ(*Palletload::Paletliftcounter, 0);
  EXPECT_TRUE(Player::sees("Raise the forks"));

  loadFirstPallet();
  EXPECT_EQ(*Palletload::Paletliftcounter, 1);
  EXPECT_TRUE(Player::sees("Back away"));
  EXPECT_NEAR(forkPlace().y - lifter().minDownLimit, 1.25f, 0.08f) << "the fork rests on the deck";

  // The doors' timer has switched the train's controls on by now.
  EXPECT_FALSE(Player::canTap("BrakeBtn"));
  player().tap("PauseBtn");
  player().tapWhenShown("Restart");
  player().tapWhenShown("StartBtn");
  // The counters are reached through the class and not through a pallet in the scene, so the
  // restart has to bring them back to zero.
  EXPECT_EQ(*Palletload::paletloadcounter, 0);
  EXPECT_EQ(*Palletload::Paletliftcounter, 0);
}

TEST_F(ForkliftTest, TheForkliftCannotLeaveTheYardAlongTheTrack) {
  SceneObject& forklift = lifter().object();
  player().holdKey(Key::R, 3);
  // One pass for each end of the track. With way at -1 the forklift starts at x = -28 facing
  // outwards, and multiplying by way turns the limit into x > -36.
  for (const float way : {-1.f, 1.f}) {
    forklift.setLocalPosition({way * 28, 0, 2.2f});
    forklift.setLocalRotation(euler(0, way * 90, 0));
    player().holdKey(Key::Up, 5);
    EXPECT_LT(way * forklift.localPosition().x, 36);
  }
}

TEST_F(ForkliftTest, NearAPalletThePointerShowsTheWayRoundToItsOpenSide) {
  const ForkliftGuide& guide = *Scenes::find<ForkliftGuide>();
  const SceneObject& goal = guide.goal()->object();
  // In this order no move sweeps the forklift through the pallet or across the trigger that lines it up.
  const struct {
    Vec3 offset;
    bool pointerShown;
  } cases[] = {{-goal.forward() * 3.5f, false}, {goal.right() * 3.5f, true}, {goal.forward() * 3.f, true}};
  SceneObject& forklift = lifter().object();
  for (const auto& [offset, pointerShown] : cases) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
    // Facing the way the pallet is entered; it comes in from further out along the same line.
    for (const float reach : {2.5f, 1.f}) {
      forklift.setPose({goal.position() + offset * reach, lookRotation(flattened(goal.forward()))});
      player().wait(0.1f);
    }
    // Behind the pallet, already facing the way in, no pointer is needed; from the side or the
    // front it has to appear.
    ASSERT_EQ(guide.pointer->isActive(), pointerShown);
    if (!pointerShown) continue;
    const Vec3 way = normalize(flattened(guide.goal()->entrance() - forklift.position()));
    // Both directions have length one, so 0.95 allows the pointer to be about 18 degrees off.
    EXPECT_GT(dot(guide.pointer->forward(), way), 0.95f);
  }
}

TEST_F(ForkliftTest, TheThrottleHintGoesWithTheTrainsControls) {
  const Ref<SceneObject> hint = GameMaster::_instance->fingeruP;
  hint->setActive(true);
  // The controls are switched on first to show that the hint can stay up; otherwise its absence at
  // the end would prove nothing.
  lifter().traincanvas->setActive(true);
  player().wait(0.1f);
  ASSERT_TRUE(hint->isActive());
  lifter().traincanvas->setActive(false);
  player().wait(0.1f);
  EXPECT_FALSE(hint->isActive()) << "it would point at the forks";
}

TEST_F(ForkliftTest, AnOverturnedForkliftGetsUpAndTheLevelIsWonAndPaidOnce) {
  SceneObject& forklift = lifter().object();
  // Lifted by one unit and rolled by 90 degrees, so it falls onto its side instead of starting
  // inside the ground.
  forklift.setPose({forklift.position() + kUp, forklift.rotation() * euler(0, 0, 90)});
  player().wait(4);
  EXPECT_LT(angleBetween(forklift.up(), kUp), 2);

  solveCurrentLevel(player());
  // Leaves time for a second payment to arrive, which would push the balance past 700.
  player().wait(2);
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 700);
  EXPECT_EQ(Scenes::findAll<openShutter>().size(), 1U) << "the one that was driven through is gone";
}

}  // namespace
}  // namespace lumbreck
