// Lets a test play a driving level of its own.
#pragma once

#include <string>

#include "content/scenes/driving/level/level_builder.h"
#include "content/scenes/driving/level/level_file.h"
#include "game/levels/prefab_level_scene_loader.h"
#include "game/levels/sceneloader.h"

namespace lumbreck {

/// Has the next levels built from this text instead of their files.
inline void playDrivingLevelFrom(std::string_view levelText) {
  Scenes::sceneLoaded().subscribe(Sceneloader::Instance(), [text = std::string(levelText)](Ref<Scene>, LoadMode) {
    if (const Ref<PrefabLevelSceneReference> level = Scenes::find<PrefabLevelSceneReference>()) {
      level->prefab = [text]() -> SceneObject& {
        return buildDrivingLevel(LevelFile::read(Json::parse(text, "Test.json")));
      };
    }
  });
}

}  // namespace lumbreck
