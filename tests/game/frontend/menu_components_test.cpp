/*
 * Runs the menu's moving parts through simulated time and looks at where they are along the way:
 * the change of trains in the garage, the typed line, the scrolling texture and the scroll hint.
 * Some tests set the time scale to 0 to tell real time from game time. Others interrupt or repeat
 * an action to see that it neither starts again nor leaves something out of place. The share link
 * is checked as plain text.
 */
#include "engine/core/game_time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/builder.h"
#include "engine/ui/controls/slider.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/frontend/garage/alpine_train_selection_transition.h"
#include "game/services/service_settings.h"
#include "kits/spline/spline.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

/// Three one-car trains parked at z = 100 on a track from 0 to 200, so that they leave and arrive beyond its ends.
class TrainTransitionTest : public EngineTest {
 protected:
  TrainTransitionTest() : transition(SceneObject::create("Garage").add<AlpineTrainSelectionTransition>()) {
    transition.spline = Spline::through(SceneObject::create("Track"), std::array{Vec3(), kForward * 200.f});
    for (int index = 0; index < 3; ++index) {
      SceneObject& root = SceneObject::create("Train");
      // The first train alone is showing; the other two wait at the same place.
      root.setActive(index == 0);
      SceneObject& car = root.addChild("Car", kForward * 100.f);
      // 0.5 of the 200 long track is z = 100, so the percentage and the position describe the same
      // spot.
      transition.trains.push_back(
          {.root = root,
           .carriages = {{.transform = car, .parkedPercent = 0.5f, .parkedLocalPosition = car.position()}}});
      transition.navigationButtons.emplace_back(SceneObject::create("Button").add<ui::Button>());
    }
    // One button starts disabled, which shows whether a transition restores the earlier states or
    // simply enables everything.
    transition.navigationButtons[1]->interactable = false;
  }

  // How far the train's car is from its parking place, negative toward the start of the track.
  float offsetOf(int train) const { return transition.trains[train].root->child(0).position().z - 100; }

  AlpineTrainSelectionTransition& transition;
};

TEST_F(TrainTransitionTest, OneTrainLeavesAndTheOtherArrivesInRealTime) {
  // Stands in for the menu, which swaps the visible trains when the transition announces the new
  // selection.
  transition.previousSelection.subscribe(transition, [this] {
    transition.trains[0].root->setActive(false);
    transition.trains[2].root->setActive(true);
  });
  // With game time stopped, movement can come from real time alone.
  Time::setScale(0);
  transition.Previous();
  runSeconds(1.2f);
  // Pressed during a transition, this must have no effect: train 2 still arrives below.
  transition.Next();
  EXPECT_NEAR(offsetOf(0), -32.5f, 1);
  EXPECT_FALSE(transition.navigationButtons[0]->interactable);
  runSeconds(1.15f);
  // This is z = -24.6, already beyond the track's start at 0.
  EXPECT_NEAR(offsetOf(0), -124.6f, 2);
  runSeconds(1.65f);
  // The train that left is back at its parking place, hidden, while the other is still coming in.
  EXPECT_EQ(offsetOf(0), 0);
  EXPECT_NEAR(offsetOf(2), 32.5f, 1.5f);
  runSeconds(1.7f);
  EXPECT_FALSE(transition.IsTransitioning());
  EXPECT_EQ(offsetOf(2), 0);
  EXPECT_TRUE(transition.navigationButtons[0]->interactable);
  EXPECT_FALSE(transition.navigationButtons[1]->interactable);
}

TEST_F(TrainTransitionTest, EverythingIsParkedWhenNoTrainFollows) {
  // Hides the current train and shows no other, so there is none to bring in. The transition must
  // still end and put everything back.
  transition.nextSelection.subscribe(*transition.trains[0].root, &SceneObject::setActive, false);
  transition.Next();
  runSeconds(2.5f);
  EXPECT_FALSE(transition.IsTransitioning());
  for (const int train : {0, 1, 2}) EXPECT_EQ(offsetOf(train), 0);
}

using MenuEffectsTest = EngineTest;

TEST_F(MenuEffectsTest, TheTypewriterTypesWholeCharactersInGameTime) {
  const ui::Node line = ui::canvas("Canvas").text("Line", "", 30);
  auto& typewriter = line.object().add<TypeWritter>();
  typewriter.ShowText = line;
  typewriter.output = "火车a";
  frameSeconds = 0.06f;
  runFrames();
  // The character takes three bytes in UTF-8, and a single frame must not show just a part of it.
  EXPECT_EQ(line.get<ui::Text>().text, "火");
  Time::setScale(0);
  // Frames without game time type nothing.
  runFrames(5);
  EXPECT_EQ(line.get<ui::Text>().text, "火");
  Time::setScale(1);
  runFrames(5);
  EXPECT_EQ(line.get<ui::Text>().text, "火车a");
}

TEST_F(MenuEffectsTest, AScrollingTextureRunsSidewaysUntilItsTriggerStopsIt) {
  SceneObject& board = SceneObject::create("Board");
  // Reads the renderer's properties at each call, so the values compared are those set at that
  // moment.
  const auto offset = [&] { return board.get<Renderer>()->properties.getVector("_MainTexOffset"); };
  board.add<MeshRenderer>();
  auto& scroller = board.add<ScrollingTextures>();
  runSeconds(1);
  const Vec4 running = offset();
  // The offset follows from the clock, and `std::fmod` keeps the minus sign: at 2 s, -1.7 becomes
  // -0.7.
  EXPECT_NEAR(running.x, std::fmod(-0.85 * Time::now(), 1.0), 0.02);
  EXPECT_LT(running.x, 0);
  EXPECT_EQ(running.y, 0);
  scroller.DoActivateTrigger();
  runSeconds(1);
  EXPECT_EQ(offset(), running);
  scroller.DoActivateTrigger();
  runSeconds(0.5f);
  // Neither 0.5 s nor the whole 1.5 s since the stop makes a full turn at 0.85 a second, so the
  // offset must differ.
  EXPECT_NE(offset().x, running.x);
}

TEST_F(MenuEffectsTest, TheScrollHintRunsFromEndToEndOnItsFirstShowingOnly) {
  // Hidden while the hint is set up, so that its first showing comes with the fields filled in.
  SceneObject& list = ui::canvas("List").hidden().object();
  auto& hint = list.add<ScrollbarAnimator>();
  hint.myScrollbar = list.add<ui::Scrollbar>();
  hint.handimage = list.addChild("Hand");
  hint.startvalue = 0.8f;
  hint.endvalue = 0.2f;
  list.setActive(true);
  runSeconds(0.25f);
  EXPECT_NEAR(hint.myScrollbar->value(), 0.75f, 0.03f);
  // Interrupts the hint on its way. The second showing must neither resume nor restart it: the bar
  // stays at 0.75 and the hand is gone.
  list.setActive(false);
  list.setActive(true);
  runSeconds(2);
  EXPECT_NEAR(hint.myScrollbar->value(), 0.75f, 0.03f);
  EXPECT_FALSE(hint.handimage->isActive());
}

TEST(ShareLinkTest, CarriesTheStorePageAsOneParameter) {
  const ServiceSettings settings{.storeLink = "https://s.example/d?id=a&b", .sharePages = {"https://n.example/?u="}};
  // The address is percent-encoded; a bare & would end the parameter and make `b` a separate one.
  EXPECT_EQ(settings.shareLinkOn(0), "https://n.example/?u=https%3A%2F%2Fs.example%2Fd%3Fid%3Da%26b");
  // There is one page, so index 1 is past the end and gives an empty text.
  EXPECT_EQ(settings.shareLinkOn(1), "");
}

}  // namespace
}  // namespace lumbreck
