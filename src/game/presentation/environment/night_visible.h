// Keeps a group of passengers readable after dark with a warm fill light of their own.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lumbreck {

class DayNightCycle;
class MeshRenderer;

class NightVisible final : public Component {
 public:
  /// From now on every level's passenger groups get the component. Call it as the game starts.
  static void HookLevelLoading();
  /// Finds the groups by their names; returns how many components it added.
  static int AttachToLevel(Ref<Component> levelRoot);

  Color nightLight{1, 0.9f, 0.75f};
  float intensity = 0.85f;
  /// The share that comes from above; the rest comes from all sides.
  float fromAbove = 0.35f;

 private:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

  void OnLightingChanged(Ref<DayNightCycle> dn);
  void apply(float night);
  void restore();

  std::vector<Ref<MeshRenderer>> _renderers;
  float _appliedNight = -1;
  bool _boosted = false;
};

}  // namespace lumbreck
