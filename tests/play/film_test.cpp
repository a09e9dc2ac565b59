/*
 * Plays the station film in its two forms, a short opening that hands the train to the player and
 * a journey that runs to the end of the mission, and checks what is left behind. Captions mark the
 * progress: a test waits for one, then skips, leaves or watches on. Afterwards the tests look at
 * state the film borrows from the level, such as the throttle, the controls, the sounds and the
 * camera, and several let the bot win the level as proof that it is still playable.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/presentation/film/track_change_camera_transition.h"
#include "game/presentation/sound/train_audio.h"
#include "game/presentation/sound/train_engine_sound.h"
#include "game/train/train_move.h"
#include "play/level_from_text.h"
#include "play/play_test.h"

namespace lumbreck {
namespace {

// Kept in the order in which the film shows them, because the tests wait for one after another and
// a caption out of its turn could be missed.
constexpr std::string_view kOpeningCaptions[] = {"Start at the station",  "Approaching the train", "Board passengers",
                                                 "Doors closing",         "Red signal - waiting",  "Signal green",
                                                 "Departing the station", "Taking control"};

class Film : public PlayTest {
 protected:
  // The form becomes the "film" entry at 120, beside the first station. The text carries the id of
  // the level it replaces, and that level is then loaded.
  void load(std::string_view form) {
    playDrivingLevelFrom(fmt::format(R"({{
      "id": 9, "name": "Challenge08", "landscape": "suburb", "hour": 10, "route": [{{"straight": 1000}}],
      "along": [{{"at": 120, "station": "First"}}, {{"at": 120, "film": "{}"}}, {{"at": 480, "junction": "right"}},
                {{"at": 820, "station": "Last", "side": "left", "final": true}}]}})",
                                     form));
    game().load(kChallengeLevels.last);
  }
  void watchUntil(std::string_view caption) {
    player().waitFor(
        caption, [&] { return Player::sees(caption); }, 90);
  }
};

TEST_F(Film, WatchedToItsEndItHandsOverARollingTrain) {
  load("opening");
  for (const std::string_view caption : kOpeningCaptions) {
    watchUntil(caption);
    EXPECT_FALSE(Player::canTap("HornBtn"));
  }
  player().waitFor("the controls", [] { return Player::canTap("HornBtn"); });
  // The film leaves the throttle slightly open and the train moving, so the player takes over
  // without having to set off.
  EXPECT_FLOAT_EQ(TrainMove::_instance->ScrollbarSize->value(), 0.15f);
  EXPECT_GT(*botForCurrentLevel()->trainSpeed(), 1);
  EXPECT_TRUE(GameMaster::_instance->MainStaticCamera->get<AudioListener>()->isRunning());
  solveCurrentLevel(player());
}

TEST_F(Film, SkippedInAnyShotItLeavesALevelThatCanBeWon) {
  for (const std::string_view caption : kOpeningCaptions) {
    SCOPED_TRACE(caption);
    // Begins each round with a fresh game, so that nothing from the film skipped before can help
    // or harm the next one.
    restart();
    load("opening");
    watchUntil(caption);
    // Read before the skip, which ends the film. A skip before the departure must leave the
    // throttle shut, a later one must leave it open.
    const bool hasDeparted = Scenes::find<StationOpeningCutscene>()->DepartureStarted();
    player().tap("Skip");
    EXPECT_EQ(TrainMove::_instance->ScrollbarSize->value() > 0, hasDeparted);
    solveCurrentLevel(player());
  }
}

TEST_F(Film, LeavingInTheMiddleIsNoFault) {
  load("journey");
  watchUntil("Board passengers");
  game().load(kMenuId);
  EXPECT_FALSE(StationOpeningCutscene::isAnyPlaying());
}

TEST_F(Film, AFullJourneyTakesItsJunctionAndCompletesTheMissionOnce) {
  load("journey");
  for (const char* caption : {"Drive the route", "Switch the track", "Destination arrival", "Journey complete"}) {
    watchUntil(caption);
  }
  // The long wait gives a second completion time to pay out again; exactly 700 coins then means
  // that the reward came once.
  player().wait(30);
  EXPECT_EQ(outcome(), Outcome::Won);
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 700);
  EXPECT_TRUE(Player::canTap("MenuBtn"));
}

TEST_F(Film, EveryOneOfTheTrainsOwnSoundsIsMutedUntilItEnds) {
  Prefs::setString("Sound Status", "True");
  load("journey");
  watchUntil("Board passengers");
  std::vector<Ref<AudioSource>> own{TrainMove::_instance->TrainSound, Scenes::find<TrainEngineSound>()->A1};
  std::ranges::copy(TrainAudio::Instance->layers(), std::back_inserter(own));
  // The count below reads through each reference, so a missing source has to stop the test here.
  ASSERT_EQ(std::ranges::count(own, nullptr), 0);
  const auto muted = [&] {
    return std::ranges::count_if(own, [](const Ref<AudioSource>& source) { return source->mute; });
  };
  EXPECT_EQ(muted(), std::ssize(own));
  // By this caption the train is under way, when its own sounds would otherwise be heard, so
  // muting is checked again.
  watchUntil("Drive the route");
  EXPECT_EQ(muted(), std::ssize(own));
  player().tap("Skip");
  EXPECT_EQ(muted(), 0);
  EXPECT_GT(TrainAudio::Instance->clack->volume, 0);
  solveCurrentLevel(player());
}

TEST_F(Film, TheDesertRunIsShownAllTheWayToMirageSprings) {
  game().load(kCareerLevels.first + 10);
  for (const char* caption : {"Drive the route", "Switch the track", "Destination arrival", "Journey complete"}) {
    // This level's own line needs more time than the short one, hence a limit of 240 in place of
    // the 90 in watchUntil.
    player().waitFor(
        caption, [&] { return Player::sees(caption); }, 240);
  }
  player().wait(10);
  EXPECT_EQ(outcome(), Outcome::Won);
}

TEST_F(Film, TheJunctionShotIsOnTheCameraOnlyWhileItDraws) {
  load("opening");
  const Ref<TrackChangeCameraTransition> shots = Scenes::find<TrackChangeCameraTransition>();
  const Ref<Camera> camera = GameMaster::_instance->MainStaticCamera->get<Camera>();
  std::vector<float> departures;
  game().afterFrame = [&] {
    if (!shots->IsPlaying()) return;
    const CameraView own = CameraView::of(*camera);
    // Calls the hooks around drawing by hand. Between them the camera may stand elsewhere; after
    // the second one its position, rotation and field of view must be exactly what they were.
    Camera::preRender()(camera);
    departures.push_back(distance(camera->object().position(), own.pose.position));
    Camera::postRender()(camera);
    EXPECT_EQ(camera->object().position(), own.pose.position);
    EXPECT_EQ(camera->object().rotation(), own.pose.rotation);
    EXPECT_EQ(camera->fieldOfView, own.fieldOfView);
  };
  solveCurrentLevel(player());
  // The hook refers to locals of this test and adds to the samples, so it is taken off before they
  // are judged.
  game().afterFrame = {};
  // One sample per frame: 5.5 * 60 = 330, give or take 2. Stopping here on a wrong count also
  // keeps the indexing below away from an empty list.
  ASSERT_NEAR(departures.size(), 5.5 * 60, 2);
  EXPECT_GT(departures[departures.size() / 2], 5);
  // The last sample lies almost on the camera's own place, so the view returns without a visible
  // jump.
  EXPECT_LT(departures.back(), 0.05f);
}

}  // namespace
}  // namespace lumbreck
