/*
 * Checks sources in two settings. The Playback tests need no device and look at state alone: time,
 * start, stop and the number of objects. The Mix tests record the mixed output and measure level,
 * pitch and the balance of left and right, so they show what would really be heard. Where a level
 * is expected, it is mostly compared with an earlier recording of the same tone.
 */
#include "engine/audio/audio_source.h"

#include <atomic>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "support/audio_test.h"

namespace lumbreck {
namespace {

constexpr float kSilence = 1e-4f;

// The tone loops, so a test can listen for longer than the one second the clip lasts.
AudioSource& playTone(float hz = 440) {
  AudioSource& source = SceneObject::create("Tone").add<AudioSource>(toneClip(hz, 1));
  source.loop = true;
  source.play();
  return source;
}

using Playback = EngineTest;

TEST_F(Playback, FollowsRealTimePitchAndDelayWithoutADeviceOrSamples) {
  // The samples come from a function that fails the test when called, which proves that keeping
  // time needs only the clip's stated length.
  const auto clip = std::make_shared<AudioClip>("long", 8000, 2.f, [] {
    ADD_FAILURE() << "nothing can hear these samples";
    return std::vector<float>();
  });
  AudioSource& source = SceneObject::create("Source").add<AudioSource>(clip);
  Time::setScale(0);
  source.pitch = 2;
  source.setTime(0.5f);
  source.playAfter(1);
  runSeconds(1.5f);
  EXPECT_TRUE(source.isPlaying());
  // After the delay of 1 second, half a second at pitch 2 adds 1 to the starting 0.5. The time
  // scale of 0 has no part in it.
  EXPECT_NEAR(source.time(), 1.5f, 0.04f);

  Audio::setListenerPaused(true);
  runSeconds(3);
  EXPECT_NEAR(source.time(), 1.5f, 0.04f);
  Audio::setListenerPaused(false);
  // With 0.5 of the clip left, 0.3 seconds at double pitch are enough to end it.
  runSeconds(0.3f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Playback, StartsAndStopsWithItsObject) {
  SceneObject& object = SceneObject::createInactive("Source");
  AudioSource& source = object.add<AudioSource>(toneClip(440, 1));
  // Playing on an inactive object does nothing; it is playOnEnable that starts the sound once the
  // object is switched on.
  source.play();
  EXPECT_FALSE(source.isPlaying());
  source.playOnEnable = true;
  object.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  object.setActive(false);
  EXPECT_FALSE(source.isPlaying());

  const int objects = Scenes::objectCount();
  // The one-second clip gets an object of its own, which is still there after 0.9 seconds and gone
  // after 1.1.
  AudioSource::playAt(source.clip, {5, 0, 0});
  runSeconds(0.9f);
  EXPECT_EQ(Scenes::objectCount(), objects + 1);
  runSeconds(0.2f);
  EXPECT_EQ(Scenes::objectCount(), objects);
}

using Mix = AudioTest;

TEST_F(Mix, CarriesVolumePitchAndOverlappingOneShots) {
  AudioSource& source = playTone();
  const Recording full = listen(1.5f);
  EXPECT_NEAR(full.pitchHz(), 440, 3);
  EXPECT_NEAR(rmsOf(full.left), rmsOf(full.right), 0.001f);

  source.volume = 0.5f;
  source.pitch = 1.5f;
  const Recording changed = listen(0.5f);
  EXPECT_NEAR(changed.level(), full.level() / 2, 0.005f);
  EXPECT_NEAR(changed.pitchHz(), 660, 5);

  source.stop();
  source.playOneShot(source.clip, 0.5f);
  source.playOneShot(source.clip, 0.5f);
  // Two shots at 0.5 start together and add up to a full tone, which the source's own volume then
  // halves. At pitch 1.5 they last about 0.67 seconds, so they are over before the next recording.
  EXPECT_NEAR(listen(0.3f).level(), full.level() / 2, 0.005f);
  runSeconds(0.5f);
  EXPECT_LT(listen(0.3f).peak(), kSilence);
}

TEST_F(Mix, OnlyTheGateAndTheBackgroundSilenceSourcesThatIgnoreTheListener) {
  AudioSource& source = playTone();
  Audio::setListenerVolume(0);
  EXPECT_LT(listen(0.2f).peak(), kSilence);
  source.ignoreListenerVolume = true;
  EXPECT_GT(listen(0.2f).level(), 0.1f);
  Audio::setListenerPaused(true);
  EXPECT_LT(listen(0.2f).peak(), kSilence);
  source.ignoreListenerPause = true;
  EXPECT_GT(listen(0.2f).level(), 0.1f);

  engine->setInBackground(true);
  EXPECT_LT(listen(0.2f).peak(), kSilence);
  engine->setInBackground(false);
  EXPECT_GT(listen(0.2f).level(), 0.1f);
  Audio::setGate([] { return false; });
  EXPECT_LT(listen(0.2f).peak(), kSilence);
  // A closed gate mutes the output without stopping the source, which can be heard again once the
  // gate opens.
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(Mix, PlacesASoundByTheLastListenerEnabled) {
  SceneObject::create("Ears").add<AudioListener>();
  AudioSource& source = playTone();
  source.spatialBlend = 1;
  source.falloff = Falloff::Linear;
  source.maxDistance = 110;
  // Moving the source must change only its level and side here, not its pitch.
  source.dopplerLevel = 0;
  source.object().setPosition({10, 0, 0});
  const Recording near = listen(0.2f);
  EXPECT_GT(rmsOf(near.right), 3 * rmsOf(near.left));
  source.object().setPosition({60, 0, 0});
  // The linear falloff reaches zero at 110, so at 60 there are 50 left to go against 100 at 10,
  // which is half the level.
  EXPECT_NEAR(listen(0.2f).level(), near.level() / 2, 0.005f);

  SceneObject& turned = SceneObject::create("Turned ears");
  turned.setRotation(euler(0, 180, 0));
  // The newest listener takes over. Facing the other way, it hears the same source on its left;
  // 140 away, it is beyond the maximum distance.
  turned.add<AudioListener>();
  const Recording behind = listen(0.2f);
  EXPECT_GT(rmsOf(behind.left), 3 * rmsOf(behind.right));
  turned.setPosition({200, 0, 0});
  EXPECT_LT(listen(0.2f).peak(), kSilence);
  turned.destroy();
  // With the newer listener gone, the earlier one at the origin must take over again.
  EXPECT_GT(listen(0.2f).level(), 0.05f);
}

TEST_F(Mix, AnApproachRaisesThePitchAndACameraCutDoesNot) {
  AudioSource& source = playTone();
  source.spatialBlend = 1;
  source.object().setPosition({0, 0, 20});
  listen(0.1f);
  // A jump of 80 within one frame is a cut, not a movement, and must leave the pitch alone.
  source.object().setPosition({0, 0, 100});
  EXPECT_NEAR(listen(0.5f).pitchHz(), 440, 3);

  for (int frame = 0; frame < 120; ++frame) {
    // Drops the first second, so that only the settled approach is measured.
    if (frame == 60) Recording::take();
    source.object().setPosition(source.object().position() - kForward * (34.3f * frameSeconds));
    runFrames();
  }
  // 34.3 a second is a tenth of the speed of sound, which raises the pitch to 440 / 0.9, about
  // 489. Two seconds bring the source from 100 to about 31, so it never passes the listener.
  EXPECT_NEAR(Recording::take().pitchHz(), 440 / 0.9f, 4);
}

TEST_F(Mix, ManyLoudSourcesAreLimitedNotClipped) {
  listen(0.1f);
  for (int i = 0; i < 12; ++i) playTone();
  const Recording loud = listen(1);
  EXPECT_LT(loud.peak(), 1.0001f);
  // A clipped sine would tend to a square wave, whose level equals its peak.
  EXPECT_NEAR(loud.level() / loud.peak(), std::sqrt(0.5f), 0.03f);
}

TEST_F(Mix, FramesRunOnWhileALongClipIsBeingMade) {
  std::atomic<bool> mayFinish = false;
  // The clip cannot finish until the flag is set below. If a frame waited for its samples, the
  // loop of 30 frames would never end.
  const auto slow = std::make_shared<AudioClip>("slow", AudioDevice::kSampleRate, 3.f, [&mayFinish] {
    while (!mayFinish) std::this_thread::yield();
    return toneClip(440, 3)->makeSamples();
  });
  SceneObject::create("Source").add<AudioSource>(slow).play();
  for (int frame = 0; frame < 30; ++frame) engine->runFrame(frameSeconds);
  EXPECT_LT(Recording::take().peak(), kSilence);
  // Must come before the listening, which expects the finished tone.
  mayFinish = true;
  EXPECT_GT(listen(0.5f).level(), 0.1f);
}

}  // namespace
}  // namespace lumbreck
