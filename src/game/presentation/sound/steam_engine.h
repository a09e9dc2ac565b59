// The steam locomotive's beat: a chuff for every stretch travelled, and rods that keep pace with the lever.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Scrollbar;
}  // namespace ui

class Animator;
class TrainMove;

/// Sits beside the locomotive's animator, whose integer parameter "EngineGo" is 1 while it runs.
class SteamEngine final : public Component {
 public:
  void checkrepeat();

  void onStart() override;
  void onFrame() override;

  Ref<TrainMove> TrainMoveScript;
  /// The throttle lever.
  Ref<ui::Scrollbar> ScrollbarSize;

 private:
  Ref<Animator> anim;
  /// Game seconds until the next chuff.
  float chuffTimer = 0;
};

}  // namespace lumbreck
