// Mounts the pending level template into the mode scene that carries this component.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/levels/prefab_level_catalog.h"

namespace lumbreck {

class PrefabLevelBootstrap final : public Component {
 public:
  static constexpr int kExecutionOrder = -10000;

  /// The level is mounted and has been active for a frame.
  bool IsReady() const { return ready_; }
  bool Failed() const { return failed_; }

  /// Mounted when no level is pending for this scene.
  int defaultLevelId = 0;
  /// Lets the scene, which is left without a level, offer a way back to the menu.
  Event<> onFailed;

 private:
  void onStart() override { startSequence(mountLevel()); }
  Sequence mountLevel();
  const PrefabLevelCatalog::Entry* chooseEntry() const;
  /// With no message when the reason has been logged already.
  void fail(std::string_view message = {});

  bool ready_ = false;
  bool failed_ = false;
};

}  // namespace lumbreck
