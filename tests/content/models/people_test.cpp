/*
 * Puts people and animals into a bare level, runs frames and compares where they and their feet
 * have got to. The walking tests depend on the length of a frame, since speeds are turned into
 * steps with frameSeconds. Walkers get their targets and are then left to their own state
 * machines; the largest test takes whole groups through a train's doors in both directions.
 */
#include "content/models/people/people.h"

#include <algorithm>

#include "content/models/animals/animals.h"
#include "content/models/people/platform_people.h"
#include "engine/animation/clip_player.h"
#include "game/missions/passengers/alighting_walker.h"
#include "game/missions/passengers/boarding_walker.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

class PeopleTest : public EngineTest {
 protected:
  /// Carries `figure` forwards for three seconds; returns the share of that time for which `foot` stayed in place.
  float plantedShare(SceneObject& figure, std::string_view footName, float speed) {
    constexpr int kFrames = 180;
    const SceneObject& foot = *figure.findDescendant(footName);
    // Lets the change from standing to walking pass before counting begins.
    runSeconds(0.5f);
    int planted = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Taken before the figure is moved, so the difference holds both the carrying forwards and
      // the foot's swing back. In a planted foot the two cancel.
      const Vec3 before = foot.position();
      figure.setPosition(figure.position() + kForward * (speed * frameSeconds));
      runFrames();
      // A foot counts as planted if it moved less than 6 percent of the figure's step in this
      // frame. A foot in the air outruns the body and fails this.
      if (distance(before, foot.position()) < 0.06f * speed * frameSeconds) ++planted;
    }
    return static_cast<float>(planted) / kFrames;
  }

  // The class is the caller's choice because walkers take notice of their own class alone. The
  // target is set right after the walker is added, before a frame runs.
  template <class WalkerClass>
  WalkerClass& addWalker(Vec3 position, Vec3 target) {
    SceneObject& person = addPerson(root, 1);
    person.setPosition(position);
    WalkerClass& walker = person.add<WalkerClass>();
    walker.Target1 = root.addChild("Target", target);
    return walker;
  }

  SceneObject& root = SceneObject::create("Level");
};

TEST_F(PeopleTest, FeetStayPlantedAtTheAdvertisedPace) {
  SceneObject& person = addPerson(root, 3);
  person.get<Animator>()->setBool("Walk", true);
  // Each foot of a walker is on the ground for a good part of the cycle. If the pace and the clip
  // disagreed, the feet would slide in nearly all frames and the share would drop towards zero.
  EXPECT_GT(plantedShare(person, "RightToes", kPersonWalkSpeed), 0.35f);
  for (const Species species : {Species::Deer, Species::Cow, Species::Sheep, Species::Camel, Species::Horse}) {
    SceneObject& animal = addAnimal(root, species);
    animal.get<ClipPlayer>()->keepPlaying("walk");
    EXPECT_GT(plantedShare(animal, "LeftHindHoof", kAnimalWalkSpeed), 0.45f) << animal.name();
  }
}

TEST_F(PeopleTest, AFarPersonIsTheSameFigureInUnderTwoThirdsOfTheTriangles) {
  for (const auto& [seed, stance] : {std::pair(1u, Stance::Standing), {4u, Stance::Waving}, {9u, Stance::Sitting}}) {
    const Mesh near(posedPerson(seed, stance));
    const Mesh far(posedPerson(seed, stance, Attire::Everyday, true));
    // Multiplied out to stay in whole numbers: three times the far count below twice the near
    // count means less than two thirds.
    EXPECT_LT(far.triangleCount() * 3, near.triangleCount() * 2) << seed;
    // The two opposite corners of the bounds may together differ by less than 6 cm, so the outline
    // does not jump when one mesh replaces the other.
    EXPECT_LT(distance(far.bounds().min, near.bounds().min) + distance(far.bounds().max, near.bounds().max), 0.06f)
        << seed;
  }
}

TEST_F(PeopleTest, OnlyWalkersOfOneClassKeepApart) {
  // One neighbour stands half a metre to either side, but only the one at +0.5 is of the same
  // class. If the stranger pushed as well, the two would cancel and the step would go straight
  // ahead.
  const auto& pushed = addWalker<Character1Enter>({0, 0, 0}, {0, 0, 100});
  addWalker<Character1Enter>({0.5f, 0, 0}, {0.5f, 0, 100});
  const auto& stranger = addWalker<Character2Enter>({-0.5f, 0, 0}, {-0.5f, 0, 100});
  runFrames();
  const Vec3 step = pushed.object().position();
  // The step keeps its normal length of one metre per second and only turns: as far to the side as
  // forwards, which is 45 degrees.
  EXPECT_NEAR(length(step), frameSeconds, 1e-5f);
  EXPECT_NEAR(step.x, -step.z, 1e-5f);
  EXPECT_EQ(stranger.object().position().x, -0.5f);
}

TEST_F(PeopleTest, AlightingWalkersSetOffAfterSittingAndStandingUp) {
  const auto& walker = addWalker<Character3Exit>({}, {0, 0, 9});
  // After 1.5 seconds the walker is still getting up, on the spot. At 2.6 seconds it has gone
  // about 1 m, which at one metre per second puts its start at about 1.6.
  runSeconds(1.5f);
  EXPECT_EQ(walker.CurrentState, AlightingWalker::PlayAnim::ExittoStandAnim);
  EXPECT_EQ(walker.object().position(), Vec3());
  runSeconds(1.1f);
  EXPECT_NEAR(walker.object().position().z, 1, 0.05f);
}

TEST_F(PeopleTest, EveryoneGetsThroughTheDoorsOfTheTrainThatStopped) {
  constexpr float kDoorways[] = {-21, -13, -2, 6, 17, 25};
  // The doorways are unevenly spaced, so walkers must look for the tagged objects and cannot rely
  // on a regular pitch.
  for (const float along : kDoorways) root.addChild("Door", {100, 0, along}).setTag(std::string(kDoorwayTag));
  const PlatformPlan plan{.middle = {{100, 0, 0}}, .side = -1, .seed = 5};
  SceneObject& boarding = addBoardingGroup(root, plan);
  SceneObject& alighting = addAlightingGroup(root, plan);
  boarding.setActive(true);
  alighting.setActive(true);
  // Longer frames than in the other tests, so walkers also have to arrive with coarse steps.
  frameSeconds = 1 / 20.f;
  runSeconds(10);

  // Inactive walkers are included, so that one that has been switched off on reaching its seat
  // would still be counted.
  const auto boarders = boarding.findAllInTree<BoardingWalker>(Include::Inactive);
  ASSERT_EQ(boarders.size(), 10U);
  for (const Ref<BoardingWalker>& walker : boarders) {
    EXPECT_EQ(walker->CurrentState, BoardingWalker::PlayAnim::SitAnim);
    EXPECT_LT(std::abs(walker->object().position().x - 100), 1.2f);
    // Target2 must have been put at one of the real doorways, to within 0.4 m along the train.
    const float doorway = walker->Target2->position().z;
    EXPECT_TRUE(std::ranges::any_of(kDoorways, [&](float along) { return std::abs(along - doorway) < 0.4f; }));
  }
  runSeconds(1);
  const auto leavers = alighting.findAllInTree<AlightingWalker>();
  ASSERT_EQ(leavers.size(), 8U);
  for (const Ref<AlightingWalker>& walker : leavers) {
    EXPECT_EQ(walker->CurrentState, AlightingWalker::PlayAnim::IdleAnim);
    // The platform is on the negative side, so x below 97.5 means more than 2.5 m from the middle
    // of the track.
    EXPECT_LT(walker->object().position().x, 97.5f);
  }
}

}  // namespace
}  // namespace lumbreck
