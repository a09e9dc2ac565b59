/*
 * Connects the synthesised recipes to the engine: clips are registered by path with functions that
 * make them, then loaded by path and attached to scene objects. `registerAll` has to run before a
 * path is loaded through `clip`. Looping is not the caller's choice but follows from the recipe's
 * length.
 */
#include "content/sounds/sounds.h"

#include <algorithm>

#include "content/sounds/recipe.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/sound/train_sfx.h"

namespace lumbreck::sounds {
namespace {

// The recipes are gathered once, on the first call. A path without a recipe counts as not looping.
bool isLoop(Path path) {
  static const std::vector<Recipe> kRecipes = allRecipes();
  const auto recipe = std::ranges::find(kRecipes, path, &Recipe::path);
  return recipe != kRecipes.end() && recipe->length.loops;
}

}  // namespace

void registerAll() {
  for (const Recipe& recipe : allRecipes()) {
    // Captured by value, because this function may run long after the loop's `recipe` is gone.
    Resources::add<AudioClip>(recipe.path, [recipe] {
      return std::make_shared<AudioClip>(std::string(recipe.path), synth::kSampleRate, recipe.length.seconds,
                                         [recipe] { return recipe.render(); });
    });
  }
  // Passes the function itself, not its present answer.
  Audio::setGate(&TrainSfx::SoundOn);
}

AudioClipPtr clip(Path path) { return Resources::load<AudioClip>(path); }

AudioSource& addSource(SceneObject& object, Path path, float volume) {
  AudioSource& source = object.add<AudioSource>(clip(path));
  source.volume = volume;
  source.loop = isLoop(path);
  return source;
}

SceneObject& addSoundObject(SceneObject& parent, std::string_view name, Path path, float volume) {
  SceneObject& object = parent.addInactiveChild(std::string(name));
  addSource(object, path, volume).playOnEnable = true;
  return object;
}

void addPlacedLoop(SceneObject& parent, Path path, float volume) {
  SceneObject& object = addSoundObject(parent, "Sound", path, volume);
  object.get<AudioSource>()->spatialBlend = 1;
  // Activation comes last, as it starts the source, which must already be spatial by then.
  object.setActive(true);
}

}  // namespace lumbreck::sounds
