/*
 * Plays whole drives from the start button to an outcome and checks what the player meets on the
 * way: winning, losing, pausing, changing views, the opening, engine sounds and levels that cannot
 * be loaded. Most tests load a level, get the train moving with a shared departure helper and then
 * either work single controls or hand over to the bot. Tests of views and trains replace one plain
 * level with a text that packs many track features into a line. Saved settings outlast a restart
 * of the game, while options such as the train and the frame rate are set before a restart so that
 * it takes them up.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/slider.h"
#include "game/levels/level_identity.h"
#include "game/levels/sceneloader.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/sound/train_engine_sound.h"
#include "game/train/selected_train.h"
#include "game/train/train_move.h"
#include "kits/spline/spline_controller.h"
#include "play/level_from_text.h"
#include "play/play_test.h"
#include "playtest/bots/cab.h"

namespace lumbreck {
namespace {

constexpr int kFirstLevel = kCareerLevels.first;
constexpr int kSteamTrain = 2;
/// Only passenger levels end their own intro; this one is not scored and gives no lessons.
constexpr int kPlainLevel = kChallengeLevels.last;

// The straights come to 260 + 700 + 700 = 1660, so the last station at 1700 fits only through the
// length that the curve adds. Shortening the route means moving the features too.
constexpr std::string_view kEveryFeature = R"({
  "id": 9, "name": "Challenge08", "landscape": "forest",
  "route": [{"straight": 260}, {"curve": -30, "radius": 400, "rise": 4}, {"straight": 700}, {"straight": 700}],
  "along": [{"at": 120, "station": "First", "side": "left"},
            {"at": 300, "tunnel": 110},
            {"at": 700, "station": "Between", "fullStop": true},
            {"at": 880, "junction": "right", "otherTrack": "rejoins"},
            {"at": 1100, "secondTrack": "left", "name": "down"},
            {"at": 1250, "junction": "left"},
            {"at": 1700, "station": "Last", "side": "left", "final": true}]})";

class FirstDriveTest : public PlayTest {
 protected:
  static GameMaster& master() { return *GameMaster::_instance; }
  static CameraControllerScript& cameras() { return *master().camctrlr_script; }
  static float speed() { return master().TrainEngineController->speed(); }
  static Vec3 enginePosition() { return master().TrainObj->position(); }

  /// The camera that fills the screen.
  static Ref<SceneObject> view() {
    // The last camera in the list counts as the one on top. The result is null when no camera runs
    // or when that one draws into a target instead of the screen.
    const std::vector<Ref<Camera>> running = Camera::all();
    return running.empty() || running.back()->target ? nullptr : Ref<SceneObject>(running.back()->object());
  }

  void depart(int level) {
    game().load(level);
    player().tapWhenShown("StartBtn");
    // Prompts are answered at each poll, since one left open could keep the train from setting
    // off. More than 1 in speed counts as under way.
    const auto isUnderWay = [this] {
      Cab(player()).answerPrompts();
      return speed() > 1;
    };
    player().waitFor("the departure", isUnderWay, 90);
  }

  void waitForOutcome() {
    player().waitFor(
        "an outcome", [] { return outcome() != Outcome::None; }, 400);
  }

  // Counts lines, not occurrences: a line that holds the text twice counts once.
  int linesWith(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logLines, [&](const auto& line) { return line.find(text) != line.npos; }));
  }
};

TEST_F(FirstDriveTest, TheBotWinsAtEveryFrameRateAndTheRewardOutlastsARestart) {
  int coins = 0;
  for (const int framesPerSecond : {30, 60, 144}) {
    options.framesPerSecond = framesPerSecond;
    restart();
    // Coins are saved, so the fresh game must begin with the total of the round before, and each
    // win must then raise it.
    EXPECT_EQ(Prefs::getInt("ScoreDB"), coins);
    game().load(kFirstLevel);
    ASSERT_NO_THROW(solveCurrentLevel(player())) << framesPerSecond;
    EXPECT_GT(Prefs::getInt("ScoreDB"), coins);
    coins = Prefs::getInt("ScoreDB");
  }
  restart();
  EXPECT_EQ(Prefs::getInt("UnlockedLevel10"), 1);
}

TEST_F(FirstDriveTest, RunningThroughTheStationFailsWithItsReasonAndCanBeTriedAgain) {
  depart(kFirstLevel);
  Cab cab(player());
  const auto rushOn = [&] {
    // Setting the junction correctly keeps a wrong turn from ending the drive, so that the loss
    // comes from the station.
    cab.chooseSide(JunctionSide::Right);
    cab.selectBand(5);
    // A level that stands still until the brake is touched gets just that.
    cab.holdBrake(Time::scale() == 0 && !cab.holdsBrake());
    return outcome() != Outcome::None;
  };
  player().waitFor("an outcome", rushOn, 400);
  player().wait(2);

  EXPECT_EQ(outcome(), Outcome::Lost);
  EXPECT_TRUE(Player::sees("Missed the station stop"));
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 0);

  player().tap("RESTART");
  player().tapWhenShown("StartBtn");
  EXPECT_NO_THROW(solveCurrentLevel(player()));
}

TEST_F(FirstDriveTest, PauseHoldsTheTrainResumeFreesItAndRestartBeginsAfresh) {
  game().load(kFirstLevel);
  // Noted before the start button is tapped. The departure below loads the level again, and
  // RESTART must bring the engine back to exactly this place.
  const Vec3 start = enginePosition();
  depart(kFirstLevel);
  player().tap("PauseBtn");
  const Vec3 paused = enginePosition();
  player().wait(3);
  EXPECT_EQ(enginePosition(), paused);

  player().tap("RESUME");
  player().wait(3);
  EXPECT_GT(distance(enginePosition(), paused), 3);

  player().tap("PauseBtn");
  player().tapWhenShown("RESTART");
  player().waitFor("the start button", [] { return Player::canTap("StartBtn"); });
  EXPECT_EQ(enginePosition(), start);
  EXPECT_EQ(LevelIdentity::CurrentId(), kFirstLevel);
}

TEST_F(FirstDriveTest, TheButtonCyclesThroughFourViewsAndADragSteersThree) {
  playDrivingLevelFrom(kEveryFeature);
  depart(kPlainLevel);
  EXPECT_EQ(view(), cameras().StaticCameraObj);
  for (const Ref<SceneObject>& next : {cameras().MainCameraObj, cameras().CabinCameraObj, cameras().CarCameraObj}) {
    player().tap("CameraBtnChange");
    player().wait(0.6f);
    ASSERT_EQ(view(), next);
    // The heading is taken just before the drag, so the angle measures this drag alone. A pull of
    // 300 to the right must turn the view by more than 10 in the positive sense about the up axis.
    const Vec3 before = next->forward();
    player().drag({500, 420}, {800, 420});
    EXPECT_GT(signedAngle(before, next->forward(), kUp), 10) << next->name();
  }
  player().tap("CameraBtnChange");
  player().wait(0.6f);
  EXPECT_EQ(view(), cameras().StaticCameraObj);

  // The key goes straight to the cabin from the static view, which the button would reach only
  // after two taps.
  player().holdKey(Key::K, 0.6f);
  player().wait(1);
  EXPECT_EQ(view(), cameras().CabinCameraObj);
}

TEST_F(FirstDriveTest, AnOutsideViewGoesIntoTheTrainForATunnelBehindADarknessThatLifts) {
  playDrivingLevelFrom(kEveryFeature);
  depart(kPlainLevel);
  // The darkness is inactive outside tunnels, and a plain search could miss it, so inactive
  // objects are included.
  const Ref<SceneObject> darkness = Scenes::findByName("TunnelDark", Include::Inactive);
  ASSERT_TRUE(darkness);
  player().waitFor(
      "the tunnel", [&] { return darkness->isActive(); }, 60);
  player().wait(1.2f);
  EXPECT_FALSE(darkness->isActive());
  EXPECT_EQ(view(), cameras().CarCameraObj);
}

TEST_F(FirstDriveTest, TheSwungOutsideViewComesNearerRatherThanGoIntoTreesOrTheGround) {
  playDrivingLevelFrom(kEveryFeature);
  depart(kPlainLevel);
  player().tap("CameraBtnChange");
  player().wait(0.6f);
  const SceneObject& eye = *cameras().MainCameraObj;
  ASSERT_EQ(view(), cameras().MainCameraObj);
  // The reach is measured before any swing, as the yardstick for how far the camera has been drawn
  // in later.
  const float fullReach = distance(eye.position(), eye.parent()->position());
  const RayFilter solids{.layers = layerBit(kOutlineLayer) | layerBit(Camera::kLandscapeLayer), .hitsTriggers = false};
  int drawnIn = 0;
  for (int swing = 0; swing < 30; ++swing) {
    // Each drag moves 240 to the right, with 40 up for five swings and 40 down for the next five,
    // so the view circles the train while it rises and sinks.
    player().drag({400, swing % 10 < 5 ? 380.f : 460.f}, {640, 420});
    player().wait(0.4f);
    const Vec3 pivot = eye.parent()->position();
    const float reach = distance(eye.position(), pivot);
    // A clear ray from the pivot to the eye means that nothing solid stands between them, so the
    // camera is neither inside an obstacle nor behind one.
    EXPECT_FALSE(Physics::raycast({pivot, directionOf(eye.position() - pivot)}, reach, solids)) << swing;
    if (reach < fullReach - 1) ++drawnIn;
  }
  // Without a single swing that shortened the reach by more than 1, the clear rays above would
  // prove nothing.
  EXPECT_GT(drawnIn, 0) << "the forest never stood in the way";
}

TEST_F(FirstDriveTest, EachViewButtonShowsItsViewAtOnceAndKeepsIt) {
  playDrivingLevelFrom(kEveryFeature);
  depart(kPlainLevel);
  const std::pair<const char*, Ref<SceneObject>> kButtons[] = {{"CarCameraBtn", cameras().CarCameraObj},
                                                               {"MainCameraBtn", cameras().MainCameraObj},
                                                               {"CabinCameraBtn", cameras().CabinCameraObj}};
  for (const auto& [button, shown] : kButtons) {
    player().tap(button);
    player().wait(0.1f);
    EXPECT_EQ(view(), shown) << button;
    // Looks again after 1.6 s in all, to catch a view that is shown at first and then replaced.
    player().wait(1.5f);
    EXPECT_EQ(view(), shown) << button;
  }
  // The cabin was the last view chosen, so the cycle goes on from there to the car rather than
  // from where the button was last used.
  player().tap("CameraBtnChange");
  player().wait(0.6f);
  EXPECT_EQ(view(), cameras().CarCameraObj);
}

TEST_F(FirstDriveTest, TheOpeningShowsNewPaintworkThenTheIntroAndDepartsByItself) {
  playDrivingLevelFrom(kEveryFeature);
  // Set before the load, to ask for the paintwork view; the opening must clear it again, so that
  // it is shown once.
  Prefs::setInt("customizeCam", 1);
  game().load(kPlainLevel);
  player().tap("StartBtn");
  // The waits add up from the tap: paintwork at 4.5 s, the intro at 6.5 s, the static view with
  // the throttle still shut at 14.5 s and full throttle at 15.5 s. Changing the length of one
  // stage shifts the later checks.
  player().wait(4.5f);
  EXPECT_EQ(view(), cameras().CustomizationCamera);
  EXPECT_FALSE(Player::canTap("SkipBtn"));
  player().wait(2);
  EXPECT_EQ(view(), cameras().AnimationCameraObj);
  EXPECT_TRUE(Player::canTap("SkipBtn"));
  player().wait(8);
  EXPECT_EQ(view(), cameras().StaticCameraObj);
  EXPECT_EQ(TrainMove::_instance->ScrollbarSize->value(), 0);
  player().wait(1);
  EXPECT_EQ(TrainMove::_instance->ScrollbarSize->value(), 1);
  EXPECT_EQ(Prefs::getInt("customizeCam"), 0);
}

TEST_F(FirstDriveTest, EveryTrainWinsALevelWithATunnelAStopOnTheWayAndTwoJunctions) {
  options.framesPerSecond = 30;
  for (int train = 0; train < kSelectableTrains; ++train) {
    options.train = train;
    restart();
    // The replacement text is given again after every restart, as the new game starts without it.
    playDrivingLevelFrom(kEveryFeature);
    game().load(kPlainLevel);
    // Checks after each frame that some camera fills the screen. A failed ASSERT leaves just this
    // lambda, so the drive goes on and the failure is still recorded.
    game().afterFrame = [] { ASSERT_TRUE(view()); };
    EXPECT_NO_THROW(solveCurrentLevel(player())) << train;
  }
}

TEST_F(FirstDriveTest, TheEngineStartsWithTheChosenTrainsSoundAndOnlyWhenSoundIsSwitchedOn) {
  struct Case {
    int train;
    std::optional<std::string> soundStatus;
    std::string_view heard;
  };
  // Train 5 shares the modern sound with train 0. The last two cases expect silence, from a
  // setting that is absent as well as from one that is "False".
  const Case cases[] = {{0, "True", sounds::kEngineStarts.modern},
                        {kSteamTrain, "True", sounds::kEngineStarts.steam},
                        {5, "True", sounds::kEngineStarts.modern},
                        {kSteamTrain, std::nullopt, ""},
                        {0, "False", ""}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.train << " " << test.soundStatus.value_or("absent"));
    options.train = test.train;
    restart();
    if (test.soundStatus) {
      Prefs::setString("Sound Status", *test.soundStatus);
    } else {
      Prefs::remove("Sound Status");
    }
    game().load(kPlainLevel);
    player().wait(0.5f);
    const Ref<AudioSource> start = Scenes::find<TrainEngineSound>()->A1;
    // A source that is not playing counts as the empty name, so silence and the right clip are
    // checked by one comparison.
    EXPECT_EQ(start->isPlaying() ? start->clip->name() : "", test.heard);
  }
}

TEST_F(FirstDriveTest, MissingAJunctionEndsInACrashThatIsSeen) {
  playDrivingLevelFrom(R"({"id": 9, "name": "Challenge08", "landscape": "desert", "route": [{"straight": 900}],
               "along": [{"at": 120, "station": "A"}, {"at": 320, "junction": "right"},
                         {"at": 750, "station": "B", "final": true}]})");
  // The departure answers prompts but chooses no side, so the train meets the junction at 320 set
  // wrongly.
  depart(kPlainLevel);
  waitForOutcome();
  player().wait(1);
  EXPECT_TRUE(Player::sees("Crashed on the track"));
  ASSERT_TRUE(view());
  EXPECT_EQ(view()->name(), "WreckCamera");
}

TEST_F(FirstDriveTest, ABrokenLevelFileIsNamedOnceAndLeavesAWayBackToTheMenu) {
  playDrivingLevelFrom(R"({"id": 10, "name": "Career01", "landscape": "farmland", "route": [{"straight": -4}]})");
  Sceneloader::LoadScene(kFirstLevel);
  game().finishLoading();
  // The message must give the file and the path of the faulty value, and a count of 1 rules out
  // repeats.
  EXPECT_EQ(linesWith("Test.json: route[0].straight"), 1);

  player().tapWhenShown("Menu");
  game().finishLoading();
  EXPECT_EQ(LevelIdentity::CurrentId(), kMenuId);
}

TEST_F(FirstDriveTest, AnUnknownIdIsOneErrorAndTheRunningLevelPlaysOn) {
  depart(kFirstLevel);
  Sceneloader::LoadScene(999);
  game().finishLoading();
  // The failed load must leave the running level in place, which the pause menu then proves by
  // still working and leading to the menu.
  EXPECT_EQ(linesWith("Unknown stable scene/level ID: 999"), 1);

  player().tap("PauseBtn");
  player().tapWhenShown("MENU");
  player().waitFor("the menu", [] { return LevelIdentity::CurrentId() == kMenuId; });
}

}  // namespace
}  // namespace lumbreck
