// What a player hears on a whole journey with a stop on the way and a tunnel, recorded through the loopback device.
#include <functional>

#include "content/scenes/driving/level/level_route.h"
#include "engine/core/jobs.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/missions/game_master.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/presentation/sound/train_sfx_host.h"
#include "kits/spline/spline_controller.h"
#include "play/play_test.h"
#include "support/audio_test.h"

namespace lumbreck {
namespace {

// The tests pick their stretches by distance along this one level's route, so the places below
// hold for level 15 alone and have to change with it.
constexpr int kLevel = 15;
/// Places on that level's route.
constexpr float kStop = 1100;
constexpr float kTunnelFrom = 1470;
constexpr float kTunnelTo = 1650;

/// One frame of the journey.
struct Moment {
  float place = 0;
  float speed = 0;
  bool doorsOpen = false;
  Recording sound;
};

// The journey is recorded one frame at a time, and each frame's samples are kept with the place,
// speed and door state of that frame. Tests then choose stretches by a condition after the run,
// instead of timing the recording.
class JourneySound : public PlayTest {
 protected:
  // The device is chosen before the restart, so that the game the tests go on to use is started
  // with it.
  JourneySound() {
    options.audio = AudioDeviceKind::Loopback;
    restart();
  }

  // Adds to `moments` without clearing it, so a second call in one test would mix two journeys.
  void recordJourney() {
    game().load(kLevel);
    // Set only after the load, because the hook dereferences the game master and the route without
    // a check.
    game().afterFrame = [this] {
      // The simulated clock would outrun the clips that are made in the background.
      Jobs::finishAll();
      const GameMaster& master = *GameMaster::_instance;
      // Each take leaves the recorder empty for the next frame, which ties the samples to the
      // place they were heard at. The place is the train's position projected onto the route.
      moments.push_back({Scenes::find<LevelRoute>()->layout.alignment().project(master.TrainObj->position()),
                         master.TrainEngineController->speed(), master.ExitCamera0->isActive(), Recording::take()});
    };
    solveCurrentLevel(player());
    // Seven more seconds are recorded after the solver is done. The hook is then removed, since it
    // refers to this fixture and would keep adding moments.
    player().wait(7);
    game().afterFrame = {};
  }

  // Joins the matching frames in order, even if they lie apart in the journey, as the level and
  // the peak don't depend on gaps.
  Recording heardWhen(const std::function<bool(const Moment&)>& holds) const {
    Recording heard;
    for (const Moment& moment : moments) {
      if (!holds(moment)) continue;
      heard.left.insert(heard.left.end(), moment.sound.left.begin(), moment.sound.left.end());
      heard.right.insert(heard.right.end(), moment.sound.right.begin(), moment.sound.right.end());
    }
    // One second is `kSampleRate` samples of a channel. The left one stands for both, as they are
    // filled from the same frames.
    EXPECT_GT(heard.left.size(), AudioDevice::kSampleRate) << "less than a second to judge by";
    return heard;
  }
  Recording heardBetween(float from, float to) const {
    return heardWhen([=](const Moment& moment) { return moment.place > from && moment.place < to; });
  }
  Recording wholeJourney() const { return heardBetween(0, kInfinity); }

  std::vector<Moment> moments;
};

TEST_F(JourneySound, FollowsTheSpeedChangesInTheTunnelAndAtTheStationAndNeverClips) {
  recordJourney();
  // Both speed bands are taken from places 250 to 850, before the stop and the tunnel, so that the
  // surroundings don't account for the difference.
  const auto inTheOpenAt = [&](float least, float most) {
    return heardWhen(
        [=](const Moment& now) { return now.place > 250 && now.place < 850 && now.speed > least && now.speed < most; });
  };
  const Recording slow = inTheOpenAt(1, 5);
  const Recording fast = inTheOpenAt(18, 21);
  EXPECT_GT(fast.level(), 1.3f * slow.level());

  // The tunnel is judged from 1500 to 1640 and the open line from 1340 to 1440 and 1730 to 1830,
  // which leaves out the frames near both mouths.
  const Recording tunnel = heardBetween(kTunnelFrom + 30, kTunnelTo - 10);
  for (const Recording& open :
       {heardBetween(kTunnelFrom - 130, kTunnelFrom - 30), heardBetween(kTunnelTo + 80, 1830)}) {
    EXPECT_GT(tunnel.levelBelow(200), 1.5f * open.levelBelow(200));
  }

  const Recording arrival =
      heardWhen([](const Moment& now) { return std::abs(now.place - kStop) < 9 && now.speed > 0; });
  const Recording platform = heardWhen([](const Moment& now) { return now.doorsOpen; });
  EXPECT_GT(arrival.level(), 0.3f * slow.level());
  // From the stop until its doors close, the listener is paused, and the open line after it is heard again.
  EXPECT_LT(platform.level(), 0.01f * slow.level());

  EXPECT_LT(wholeJourney().peak(), 0.99f);
}

TEST_F(JourneySound, IsSilentWithSoundOff) {
  // The check for a second of samples still applies here, so the device has to deliver zeros; a
  // recording with nothing in it would not pass.
  Prefs::setString("Sound Status", "False");
  recordJourney();
  EXPECT_EQ(wholeJourney().peak(), 0);
}

TEST_F(JourneySound, ThePausePanelSilencesIt) {
  // Waits 1.5 seconds for the last tap to take effect, throws away what was recorded until then,
  // and measures just the second that follows.
  const auto levelOfNextSecond = [&] {
    player().wait(1.5f);
    Jobs::finishAll();
    Recording::take();
    player().wait(1);
    return Recording::take().level();
  };
  game().load(kRacingLevels.first);
  player().tapWhenShown("StartBtn");
  EXPECT_GT(levelOfNextSecond(), 0.01f);
  player().tap("PauseBtn");
  EXPECT_LT(levelOfNextSecond(), 0.0001f);
  player().tapWhenShown("ResumeBtn");
  EXPECT_GT(levelOfNextSecond(), 0.01f);
}

TEST_F(JourneySound, OnlyATrainWhoseDoorsOpenForBoardersSoundsThemAtTheStart) {
  struct Start {
    int level;
    bool boards;
  };
  for (const auto [level, boards] : {Start{kCareerLevels.first, true},
                                     {kCargoLevels.first, false},
                                     {kRacingLevels.first, false},
                                     {kForkliftLevels.first, false}}) {
    game().load(level);
    player().tapWhenShown("StartBtn");
    player().wait(2);
    const auto& loops = TrainSfx::Host().loops;
    // A loop that is missing and one whose target is zero both count as not sounding.
    const auto footsteps = loops.find("boarding_footsteps_loop");
    EXPECT_EQ(footsteps != loops.end() && footsteps->second.target > 0, boards) << level;
  }
}

}  // namespace
}  // namespace lumbreck
