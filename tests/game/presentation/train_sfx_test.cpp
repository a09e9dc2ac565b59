/*
 * Plays generated tones through TrainSfx and measures what can be heard, mostly with listen, which
 * returns the sound of a stretch of time. One-shots, loops and timed loops share one host object
 * that is made on first use and goes with its scene. The tests also look into that host, to see
 * which sources were made and how loud each loop is.
 */
#include "game/presentation/sound/train_sfx.h"

#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/presentation/sound/train_sfx_host.h"
#include "support/audio_test.h"

namespace lumbreck {
namespace {

class SoundService : public AudioTest {
 protected:
  SoundService() {
    Resources::add<AudioClip>("TrainSfx/beep", [] { return toneClip(440, 0.5f); });
    Resources::add<AudioClip>("TrainSfx/long", [] { return toneClip(220, 10); });
  }

  // Works only for a loop that was started before, as at throws for an unknown name. Host makes
  // the host if there is none.
  static AudioSource& loop(const std::string& name) { return *TrainSfx::Host().loops.at(name).src; }
};

TEST_F(SoundService, DelayedAndPitchedOneShotsShareAPool) {
  // As a float this pitch is just above 1, so it checks that a pitch is compared with some
  // tolerance and takes the plain path.
  TrainSfx::Play("beep", 1, 1 + 1e-7f);
  EXPECT_TRUE(TrainSfx::Host().delayed.empty());
  runSeconds(1);

  TrainSfx::Play("beep", 0.8f, 1, 0.35f);
  EXPECT_LT(listen(0.25f).peak(), 1e-4f);
  // This stretch runs from 0.25 to 0.45 seconds and so includes the start at 0.35.
  EXPECT_GT(listen(0.2f).level(), 0.1f);
  TrainSfx::Play("beep", 1, 1.01f);
  runSeconds(1);
  TrainSfx::Play("beep", 1, 2);
  EXPECT_NEAR(listen(0.1f).pitchHz(), 880, 15);
  // The sound at pitch 1.01 began while the delayed one was playing, which took a second source.
  // Both had ended before the last one, so that reuses a source instead of adding a third.
  EXPECT_EQ(TrainSfx::Host().delayed.size(), 2U);
}

TEST_F(SoundService, InterfaceSoundsAreHeardThroughThePauseMenu) {
  Audio::setListenerVolume(0);
  Audio::setListenerPaused(true);
  // Pitch 1 and pitch 1.2 are played by different sources, and both must respect the last
  // argument.
  for (const float pitch : {1.f, 1.2f}) {
    TrainSfx::Play("beep", 0.7f, pitch);
    EXPECT_LT(listen(0.6f).peak(), 1e-4f);
    TrainSfx::Play("beep", 0.7f, pitch, 0, true);
    EXPECT_GT(listen(0.6f).level(), 0.1f);
  }
}

TEST_F(SoundService, LoopsFadeInRealTimeAndTimedStopsMove) {
  Time::setScale(0);
  TrainSfx::LoopFor("beep", 9, 0.8f, 1);
  runSeconds(0.5f);
  EXPECT_NEAR(loop("beep").volume, 0.4f, 0.02f);
  runSeconds(4.5f);
  // Called again at 5 seconds, this moves the end from 9 to 14. At 13.9 the loop is still at full
  // volume, and at 15 it has faded for one second, down to 0.8 / e = 0.29.
  TrainSfx::LoopFor("beep", 9, 0.8f, 1);
  runSeconds(8.9f);
  EXPECT_EQ(loop("beep").volume, 0.8f);
  runSeconds(1.1f);
  EXPECT_NEAR(loop("beep").volume, 0.8f / std::exp(1.f), 0.02f);
  runSeconds(3);
  EXPECT_FALSE(loop("beep").isPlaying());

  TrainSfx::SetLoop("beep", true);
  TrainSfx::SetLoop("long", true);
  EXPECT_EQ(loop("beep").time(), 0);
  // The long clip starts somewhere inside, the short one at its beginning.
  EXPECT_GT(loop("long").time(), 0);
  runSeconds(1);
  TrainSfx::StopAllLoops(0);
  EXPECT_LT(listen(0.2f).peak(), 1e-4f);
}

TEST_F(SoundService, SoundOffStartsNothingAndFadesLoopsOut) {
  TrainSfx::SetLoop("beep", true, 0.5f);
  runSeconds(1);
  Prefs::setString("Sound Status", "False");
  // Asking for the loop again with the sound off must fade it out, not keep it alive.
  TrainSfx::SetLoop("beep", true, 0.5f);
  runSeconds(1.5f);
  TrainSfx::Play("beep");
  TrainSfx::LoopFor("long", 5);
  // A source is returned even now, so callers can use the result without a check.
  EXPECT_FALSE(TrainSfx::Attach3DLoop(SceneObject::create("Car"), "beep", 10, 160)->isPlaying());
  EXPECT_LT(listen(0.3f).peak(), 1e-4f);
}

TEST_F(SoundService, AMissingClipWarnsOnceAndOnlyPlayingMakesAHost) {
  TrainSfx::SetLoop("nothing", true);
  TrainSfx::Play("nothing");
  TrainSfx::Play("");
  TrainSfx::SetLoop("beep", false);
  TrainSfx::StopAllLoops(1);
  ASSERT_EQ(logLines.size(), 1U);
  EXPECT_TRUE(logged("TrainSfx: missing clip Resources/TrainSfx/nothing"));
  EXPECT_FALSE(Scenes::findByName("TrainSfx"));

  Scenes::add({"Next.scene", [] {}});
  TrainSfx::SetLoop("beep", true);
  Scenes::load("Next");
  runFrames(5);
  // Must come before the next line, since Host would make a new object.
  EXPECT_FALSE(Scenes::findByName("TrainSfx"));
  EXPECT_TRUE(TrainSfx::Host().loops.empty());
}

}  // namespace
}  // namespace lumbreck
