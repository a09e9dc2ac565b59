// The gantry crane, and the containers that it lifts.
#pragma once

#include <string_view>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// Its limits are in the world, so it must stand square to the world's axes, with the stand's own y along −z.
class CraneCroller : public Component {
 public:
  void FullStandMoveUp_press() { hold(FullStandBoolUp, *cameraPos1); }
  void FullStandMoveUp_release();
  void FullStandMoveDown_press() { hold(FullStandBoolDown, *cameraPos1); }
  void FullStandMoveDown_release() { FullStandBoolDown = false; }
  void HolderMoveUp_press() { hold(HolderBoolUp, *cameraPos2); }
  void HolderMoveUp_release() { HolderBoolUp = false; }
  void HolderMoveDown_press() { hold(HolderBoolDown, *cameraPos2); }
  void HolderMoveDown_release() { HolderBoolDown = false; }
  void HookMoveUp_press() { hold(HookBoolUp, *cameraPos2); }
  void HookMoveUp_release() { HookBoolUp = false; }
  void HookMoveDown_press() { hold(HookBoolDown, *cameraPos2); }
  void HookMoveDown_release() { HookBoolDown = false; }

  void mountCamera(SceneObject& mount) const;

  void onFrame() override;

  /// The stand travels along z, its trolley along x, and the hook up and down.
  Ref<SceneObject> FullStandObj, Holderobj, Hookobj, ropeobj;
  bool FullStandBoolUp = false, FullStandBoolDown = false;
  bool HolderBoolUp = false, HolderBoolDown = false;
  bool HookBoolUp = false, HookBoolDown = false;
  float FullStandMin = 0, FullStandMax = 0;
  float HolderMin = 0, HolderMax = 0;
  float HookMin = 0, HookMax = 0;
  Ref<SceneObject> Camera_;
  Ref<SceneObject> cameraPos1, cameraPos2;

 private:
  void hold(bool& held, SceneObject& mount) const;
  void hoist(float direction) const;
};

class containermanager : public Component {
 public:
  static constexpr std::string_view kHookTag = "hook";
  static constexpr std::string_view kDropTag = "containerdrop";

  void onTriggerEnter(Collider& other) override;

  Ref<SceneObject> containerobj;
  /// Its local position on the hook.
  Vec3 containerPosition;
};

}  // namespace lumbreck
