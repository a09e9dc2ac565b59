// The service over the advertising boards in the world, and its two helpers on cameras and boards.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class Camera;

class GadsmeScript final : public Component {
 public:
  /// Empty when the boards are switched off.
  static inline Ref<GadsmeScript> _instance;

  /// How every change of the rendering camera is made known: safe with no service and with no camera.
  static void announceCamera(Ref<Camera> camera);

  /// A notice that comes before the kit is initialised is lost.
  void OnCameraChange(Ref<Camera> newcamera);
  void GadsmeInitialization();
  static void RegulationsSet();
  void StopGadsme();

 private:
  void onEnable() override;

  bool isInitialized = false;
};

/// Announces the camera on its object whenever that is enabled.
class CameraChangeGadsme final : public Component {
 public:
  Ref<Camera> _camera;

 private:
  void onEnable() override;
  void DelaySet();
};

/// Takes its board away when the boards are switched off.
class gadsmebanneroffscript final : public Component {
 private:
  void onStart() override;
};

}  // namespace lumbreck
