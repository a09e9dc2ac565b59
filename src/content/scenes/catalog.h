// Registers scenes and levels under their stable ids, so that the scene loader can find them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace lumbreck::catalog {

/// A scene with an id of its own: the menu, a puzzle, or the host of additive levels.
void addScene(int id, std::string_view name, std::function<void()> build);
/// A scene without an id, whose `PrefabLevelBootstrap` mounts one of the levels that share it.
void addModeScene(std::string_view name, std::function<void()> build);

/// How a level meets the scene it is played in.
enum class Mounting {
  /// Asking for the level loads its mode scene afresh.
  WithModeScene,
  /// The running host scene asks for the level.
  IntoHost
};
void addLevel(int id, std::string_view name, std::string_view modeSceneName, Mounting mounting, Template build);

}  // namespace lumbreck::catalog
