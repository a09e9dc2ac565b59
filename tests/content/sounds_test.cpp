/*
 * Renders every recipe in the catalogue and measures its samples, plays a small score and measures
 * the pitch of each step, then registers the clips and plays one through a scene object. The first
 * two work on plain sample buffers; the last needs the audio fixture, because it listens to the
 * mixed output.
 */
#include "content/sounds/sounds.h"

#include <algorithm>
#include <array>
#include <set>

#include "content/sounds/recipe.h"
#include "content/sounds/synth/score.h"
#include "engine/audio/audio_source.h"
#include "engine/core/jobs.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "support/audio_test.h"

namespace lumbreck {
namespace {

using sounds::Recipe;
using synth::Signal;

/// How sharply the wave bends at a sample: a click is a bend far sharper than those around it.
float bendAt(const std::vector<float>& samples, int index) {
  const int size = static_cast<int>(samples.size());
  // Indices wrap round the clip, so -1 is the last sample. Only one lap is added, so the clip must
  // hold at least as many samples as the furthest step back.
  const auto at = [&](int place) { return samples[(place + size) % size]; };
  return std::abs(at(index - 1) - 2 * at(index) + at(index + 1));
}

// Only the bends at 0 and -1 span the joint between the last sample and the first, so they are
// held against the 198 on either side. The small constant lets a silent loop pass, where both
// sides are 0.
void expectSeamless(const std::vector<float>& samples) {
  float sharpestNearby = 0;
  for (int offset = 2; offset < 200; ++offset) {
    sharpestNearby = std::max({sharpestNearby, bendAt(samples, offset), bendAt(samples, -offset)});
  }
  EXPECT_LT(std::max(bendAt(samples, 0), bendAt(samples, -1)), 2 * sharpestNearby + 0.001f);
}

TEST(Sounds, EveryClipIsAsLongAsPromisedAtItsLoudnessAndFreeOfClicks) {
  const std::vector<Recipe> recipes = sounds::allRecipes();
  std::vector<std::vector<float>> rendered(recipes.size());
  // Each job writes only its own, already allocated element, so no lock is needed.
  Jobs::parallelFor(static_cast<int>(recipes.size()), [&](int i) { rendered[i] = recipes[i].render(); });

  std::set<std::string_view> paths;
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const Recipe& recipe = recipes[i];
    const std::vector<float>& samples = rendered[i];
    SCOPED_TRACE(recipe.path);
    EXPECT_TRUE(paths.insert(recipe.path).second);
    Signal signal(recipe.length);
    // A wrong length ends the whole test here, since the copy below would otherwise not fit the
    // signal.
    ASSERT_EQ(std::ssize(samples), signal.size());
    std::ranges::copy(samples, signal.samples().begin());
    EXPECT_LT(signal.peak(), 0.95f);
    // Amplitude becomes decibels, so 0.1 counts as -20; the 6 allowed is about a factor of two
    // either way.
    EXPECT_NEAR(20 * std::log10(signal.loudest(0.2f)), static_cast<float>(recipe.loudness), 6);
    if (recipe.length.loops) {
      expectSeamless(samples);
    } else {
      EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);
    }
  }
}

TEST(Sounds, AScorePutsEachNoteAtItsPitchAndTime) {
  const auto pitchOfStep = [](const Signal& tune, int step) {
    const auto middle = tune.samples().subspan(synth::samplesIn(step + 0.3f), synth::samplesIn(0.5f));
    return Recording{.left{middle.begin(), middle.end()}}.pitchHz();
  };
  Signal tune(7);
  synth::Score(tune, 1).play(synth::flute, "A4 - | . Bb5").accompany(synth::flute, "F#m", 4, ". . . . 0 1 3", 1);
  // The bar line takes no step: A4 sounds, is held, rests, then Bb5 follows. Over F#m, 0 and 1 are
  // F# and A, and 3 wraps past the three chord notes to F# an octave up.
  const std::array expectedHz{440.f, 440.f, 0.f, 932.f, 370.f, 440.f, 740.f};
  for (int step = 0; step < 7; ++step) EXPECT_NEAR(pitchOfStep(tune, step), expectedHz[step], 5) << step;
  EXPECT_THROW(synth::Score(tune, 1).play(synth::flute, "H4"), std::invalid_argument);
}

using RegisteredSounds = AudioTest;

TEST_F(RegisteredSounds, ComeByPathAndFallSilentWithTheSoundSetting) {
  sounds::registerAll();
  EXPECT_EQ(Resources::loadAll<AudioClip>("TrainSfx").size(), 45U);
  EXPECT_EQ(Resources::loadAll<AudioClip>("Horns").size(), sounds::kHorns.size());
  EXPECT_EQ(Resources::loadAll<AudioClip>("CareerResultUI/Sfx").size(), 5U);

  SceneObject& engineSound = sounds::addSoundObject(SceneObject::create("Train"), "Idle", sounds::kDieselEngine.idle);
  // With the listener's volume ignored, the silence below can come only from the sound setting.
  engineSound.get<AudioSource>()->ignoreListenerVolume = true;
  engineSound.setActive(true);
  runSeconds(5);
  EXPECT_GT(listen(0.5f).level(), 0.02f);
  Prefs::setString("Sound Status", "False");
  EXPECT_EQ(listen(0.5f).peak(), 0);
}

}  // namespace
}  // namespace lumbreck
