// The trains' sound with the game's real clips, on a bare track whose speeds the tests set themselves.
#include <algorithm>
#include <map>

#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/slider.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/sound/ai_train_audio.h"
#include "game/presentation/sound/steam_engine.h"
#include "game/presentation/sound/train_audio.h"
#include "game/presentation/sound/train_engine_sound.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/presentation/sound/train_sfx_host.h"
#include "game/train/train_move.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"
#include "support/audio_test.h"

namespace lumbreck {
namespace {

// Distance along this track equals z, which lets the tests place stops and tunnels by the distance
// a car will have run. Each call makes a new spline, even where it lies exactly on an earlier one.
Spline& straightTrack(float x = 0) {
  const Vec3 ends[] = {{x, 0, 0}, {x, 0, 2000}};
  return Spline::through(SceneObject::create("Track"), ends);
}

// Builds a two-car train whose cars move at whatever speed setSpeed gives them, while the lever is
// set separately. Sound is judged in two ways: by recording what the listener on the front car
// hears, or by reading the volumes and pitches of the sources themselves.
class TrainSound : public AudioTest {
 protected:
  TrainSound() {
    sounds::registerAll();
    SceneObject& train = SceneObject::create("Train");
    move = train.add<TrainMove>();
    // The component stays disabled so that it only holds the cars and the lever, and the speeds
    // remain those the tests set.
    move->setEnabled(false);
    lever = SceneObject::createInactive("Lever").add<ui::Scrollbar>();
    move->ScrollbarSize = lever;
    Spline& track = straightTrack();
    // The leading car comes first in the list, 20 ahead of the last one; front() and every
    // distance in the tests refer to it.
    for (const float distance : {20.f, 0.f}) {
      move->splineController.push_back(train.addChild("Car").add<SplineController>(track, distance));
    }
    front().object().add<AudioListener>();
    // A pantograph, which is not a roof.
    front().object().add<BoxCollider>(Vec3(1), Vec3(0, 6, 0));
    TrainAudio::Attach(move);
  }

  SplineController& front() { return *move->splineController.front(); }
  void setSpeed(float speed) {
    for (const Ref<SplineController>& car : move->splineController) car->setSpeed(speed);
  }
  // Runs frames until the front car has covered the distance, then records. The car must be moving
  // forward or already be there, or the loop never ends. Zero seconds serves just to bring the
  // train to a place.
  Recording listenFrom(float distance, float seconds) {
    while (front().distance() < distance) runFrames();
    return listen(seconds);
  }
  /// The volumes of the pitched one-shots of that name that are playing.
  static std::vector<float> playing(std::string_view name) {
    std::vector<float> volumes;
    for (const Ref<AudioSource>& source : TrainSfx::Host().delayed) {
      // A finished one-shot may leave its clip on the source, so the clip alone does not prove
      // that it can still be heard.
      if (source->isPlaying() && source->clip == TrainSfx::Clip(name)) volumes.push_back(source->volume);
    }
    return volumes;
  }
  // Tells only that some one-shot is sounding on the shared source, not which one, so a test has
  // to arrange that just one can be expected.
  static bool plainOneShotIsPlaying() { return TrainSfx::Host().oneShot->isPlaying(); }
  static void addStop(float z, std::string tag) {
    SceneObject& stop = SceneObject::create("Stop");
    stop.setPosition({0, 0, z});
    stop.setTag(std::move(tag));
  }

  struct Journey {
    Recording standing, slow, fast, tunnel, station;
  };
  // Takes one train through all five situations in order, with each recording lasting four
  // seconds. At speed 30 the fast part covers about 200 to 320 and the tunnel part about 450 to
  // 570, passing the middle of the roof at 525.
  Journey travel() {
    SceneObject::create("Tunnel").add<BoxCollider>(Vec3(10, 1, 250), Vec3(0, 7, 525));
    addStop(1100, "StopPoint");
    Journey heard;
    heard.standing = listen(4);
    lever->setValue(1);
    setSpeed(8);
    heard.slow = listenFrom(30, 4);
    setSpeed(30);
    heard.fast = listenFrom(200, 4);
    heard.tunnel = listenFrom(450, 4);
    // The train halts about 10 short of the stop at 1100. Lever and speed are back at zero, as in
    // the standing part, so the two recordings differ by the place and not by the driving.
    listenFrom(1090, 0);
    lever->setValue(0);
    setSpeed(0);
    runSeconds(3);
    heard.station = listen(4);
    return heard;
  }

  Ref<TrainMove> move;
  Ref<ui::Scrollbar> lever;
};

TEST_F(TrainSound, FollowsTheSpeedAndChangesInATunnelAndAtAStation) {
  const Journey heard = travel();
  EXPECT_GT(heard.standing.level(), 0.005f);
  EXPECT_GT(heard.slow.level(), 1.5f * heard.standing.level());
  EXPECT_GT(heard.fast.level(), 1.5f * heard.slow.level());
  // Only the low end is compared, so the tunnel has to add bass; a train that was merely louder in
  // the high notes would not pass.
  EXPECT_GT(heard.tunnel.levelBelow(200), 2 * heard.fast.levelBelow(200));
  EXPECT_GT(heard.station.level(), 2 * heard.standing.level());
  for (const Recording* loud : {&heard.fast, &heard.tunnel}) EXPECT_LT(loud->peak(), 1);
}

TEST_F(TrainSound, IsSilentWithSoundOff) {
  // The setting is changed before the journey starts, so each of its parts must be exactly silent,
  // not just quiet.
  Prefs::setString("Sound Status", "False");
  const Journey heard = travel();
  for (const Recording& part : {heard.standing, heard.slow, heard.fast, heard.tunnel, heard.station}) {
    EXPECT_EQ(part.peak(), 0);
  }
}

TEST_F(TrainSound, TheCabDampsTheOutsideAndSlowMotionLowersTheTrain) {
  runFrames(2);
  const TrainAudio& audio = *TrainAudio::Instance;
  // Volumes are not negative, so a sum of zero means that each of the four is zero while the train
  // stands.
  EXPECT_EQ(audio.clack->volume + audio.motor->volume + audio.wind->volume + audio.station->volume, 0);
  EXPECT_FLOAT_EQ(audio.ambience->volume, 0.22f);

  CameraControllerScript& cameras = SceneObject::create("Cameras").add<CameraControllerScript>();
  cameras.setEnabled(false);
  // The camera script is disabled and given nothing but a cabin camera object, which is enough for
  // the sound to count as heard from the cab.
  cameras.CabinCameraObj = cameras.object().addChild("Cab");
  setSpeed(34);
  Time::setScale(0.5f);
  runSeconds(3.1f);
  // The cab leaves 0.55 of the ambience, as 0.22 * 0.55 is 0.121. Half time scale lowers the pitch
  // of motor and clack by the same factor of 0.8, but leaves the ambience at 1.
  EXPECT_FLOAT_EQ(audio.ambience->volume, 0.121f);
  EXPECT_FLOAT_EQ(audio.ambience->pitch, 1);
  EXPECT_FLOAT_EQ(audio.motor->volume, 0.22f * 0.4f * 1.3f);
  EXPECT_FLOAT_EQ(audio.motor->pitch, 1.9f * 0.8f);
  EXPECT_FLOAT_EQ(audio.clack->pitch, 1.6f * 0.8f);
}

TEST_F(TrainSound, WheelsSquealOnlyInATightCurve) {
  setSpeed(15);
  runSeconds(2);
  EXPECT_EQ(TrainAudio::Instance->squeal->volume, 0);
  std::vector<Vec3> ring;
  // Twenty-four points, 15 degrees apart, form a closed circle of radius 60. The speed stays at
  // 15, so the curve alone must bring on the squeal.
  for (float angle = 0; angle < 360; angle += 15) ring.push_back(60.f * Vec3(sinDegrees(angle), 0, cosDegrees(angle)));
  front().setSpline(Spline::through(SceneObject::create("Ring"), ring, true));
  runSeconds(3);
  EXPECT_NEAR(TrainAudio::Instance->squeal->volume, 0.3f, 0.01f);
}

TEST_F(TrainSound, NotchesAndPointsClickWithoutCrowdingEachOther) {
  // Notches are tenths of the lever, with halves going to the even one: 2.5 becomes 2 and 3.5
  // becomes 4.
  EXPECT_EQ(TrainAudio::Notch(0.25f), 2);
  EXPECT_EQ(TrainAudio::Notch(0.35f), 4);
  lever->setValue(0.31f);
  setSpeed(10);
  runSeconds(1);
  // Both 0.31 and 0.34 lie in notch 3, so nothing clicks. 0.36 enters notch 4 and clicks; 0.5 is a
  // further notch, but comes just a frame later and must not add a second click.
  lever->setValue(0.34f);
  EXPECT_TRUE(playing("throttle_notch").empty());
  lever->setValue(0.36f);
  runFrames();
  lever->setValue(0.5f);
  EXPECT_EQ(playing("throttle_notch"), std::vector{0.4f});

  // The branch lies exactly on the old track, so only the change of spline can give the points
  // away. Both cars change at once and share one rattle; when the last car changes alone 0.3
  // seconds later, a second joins the first, which is still sounding.
  Spline& branch = straightTrack();
  for (const Ref<SplineController>& car : move->splineController) car->setSpline(branch);
  runSeconds(0.3f);
  EXPECT_EQ(playing("junction_rattle"), std::vector{0.7f});
  move->splineController.back()->setSpline(straightTrack());
  runFrames();
  EXPECT_EQ(playing("junction_rattle").size(), 2U);
}

TEST_F(TrainSound, AnnouncesOnlyAStopApproachedFromAfarAndSettlesOnce) {
  addStop(235, "StopPoint");
  addStop(400, "StopPointMulti");
  setSpeed(20);
  // At 100 the first stop is still 135 away and must not be announced yet; at 202 it is 33 away
  // and must be. At 330 that announcement has ended and the second stop, 70 ahead, has not set off
  // another.
  listenFrom(100, 0);
  EXPECT_FALSE(plainOneShotIsPlaying());
  listenFrom(202, 0);
  EXPECT_TRUE(plainOneShotIsPlaying());
  listenFrom(330, 0);
  EXPECT_FALSE(plainOneShotIsPlaying());

  // The first halt plays the settling sound. Creeping at 1 for three seconds is too little to earn
  // it again, so the second halt must be silent.
  for (const bool settles : {true, false}) {
    setSpeed(0);
    runFrames(2);
    EXPECT_EQ(plainOneShotIsPlaying(), settles);
    setSpeed(1);
    runSeconds(3);
  }
}

TEST_F(TrainSound, AnotherTrainRumblesAndSoundsItsHornOnceAMeeting) {
  SplineController& other = SceneObject::create("Other").add<SplineController>(straightTrack(5), 60, 2);
  // The list of cars may hold a null entry, which must do no harm.
  AiTrainAudio::Attach(other, {nullptr, other});
  const auto hornsAfter = [&](float distance, float speed) {
    other.setDistance(distance);
    other.setSpeed(speed);
    runFrames(3);
    // Every source holding a horn clip counts, whether or not it is still playing, so the number
    // tells how many horns have been given so far.
    return std::ranges::count_if(Scenes::findAll<AudioSource>(), [](const Ref<AudioSource>& source) {
      return source->clip && source->clip->name().starts_with("Horns/");
    });
  };
  // The player's front car stands at 20. Speed 2 is too slow for a horn and 4 is enough. Moving
  // off to a gap of 180 does not make it a new meeting, but a gap of 220 does.
  EXPECT_EQ(hornsAfter(60, 2), 0);
  EXPECT_EQ(hornsAfter(60, 4), 1);
  EXPECT_EQ(hornsAfter(200, 4), 1);
  EXPECT_EQ(hornsAfter(60, 4), 1);
  EXPECT_EQ(hornsAfter(240, 4), 1);
  EXPECT_EQ(hornsAfter(60, 6), 2);

  // Switching an object off stops its sources, so the rumble has to be started again when the
  // train returns.
  other.object().setActive(false);
  other.object().setActive(true);
  const AudioSource& rumble = *other.object().get<AiTrainAudio>()->rumble;
  EXPECT_TRUE(rumble.isPlaying());
  EXPECT_FLOAT_EQ(rumble.volume, 0.9f);
}

TEST_F(TrainSound, SteamChuffsWithTheDistanceAndRunsItsRodsByTheLever) {
  Animator& rods =
      front().object().add<Animator>(AnimationGraph().state(AnimationClip("Run")).parameter("EngineGo").share());
  SteamEngine& steam = front().object().add<SteamEngine>();
  steam.TrainMoveScript = move;
  steam.ScrollbarSize = lever;
  move->SteamEngineGoBool = true;
  // One second at 0.2 covers too little ground for a chuff. The next 0.3 seconds at 12 cover 3.6,
  // which must give exactly two.
  setSpeed(0.2f);
  runSeconds(1);
  EXPECT_TRUE(playing("steam_chuff").empty());
  setSpeed(12);
  runSeconds(0.3f);
  ASSERT_EQ(playing("steam_chuff").size(), 2U);
  EXPECT_FLOAT_EQ(playing("steam_chuff").front(), 0.45f);

  // Lever positions and the rod speed expected for each; the wait gives the script time to take up
  // the new position.
  for (const auto& [value, speed] : std::map<float, float>{{0.1f, 1}, {0.2f, 1.4f}, {0.5f, 2}, {0.8f, 3}}) {
    lever->setValue(value);
    runSeconds(0.6f);
    EXPECT_EQ(rods.speed, speed) << value;
  }
  EXPECT_EQ(rods.getFloat("EngineGo"), 1);
  move->SteamEngineGoBool = false;
  runSeconds(0.6f);
  EXPECT_EQ(rods.getFloat("EngineGo"), 0);
}

TEST_F(TrainSound, TheEngineClipSuitsTheTrainAndNeedsSoundSwitchedOn) {
  const auto started = [&]() -> AudioSource& {
    TrainEngineSound& chooser = SceneObject::create("Engine").add<TrainEngineSound>();
    chooser.SpeedTrainEngine = sounds::clip(sounds::kDieselEngine.running);
    chooser.SteamEngineTrain = sounds::clip(sounds::kSteamEngine.running);
    chooser.A1 = chooser.object().add<AudioSource>();
    runFrames();
    return *chooser.A1;
  };
  // With the setting never stored, the engine clip stays silent, although the other train sounds
  // play in that case. It needs an explicit "True".
  EXPECT_FALSE(started().isPlaying());
  Prefs::setString("Sound Status", "True");
  Prefs::setInt("SelectTrain", 2);
  const AudioSource& source = started();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip->name(), sounds::kSteamEngine.running);
}

}  // namespace
}  // namespace lumbreck
