// The camera of a vehicle: from behind and above, or from beside a wheel.
#pragma once

#include "engine/scene/component.h"
#include "kits/camera_rig/camera_arm.h"

namespace lumbreck {

/// It glides from one view to the other, and comes nearer rather than look through something solid.
class VehicleCamera final : public Component {
 public:
  enum class View { ThirdPerson, Wheel };

  /// Where it stands and what it looks at, from the vehicle's origin and heading.
  struct Framing {
    Vec3 eye;
    Vec3 focus;
  };

  /// The one that is running.
  static inline Ref<VehicleCamera> current;

  /// These two act on `current`, if there is one.
  static void show(View view);
  static void showOtherView();

  void onEnable() override;
  void onAfterFrame() override;

  Ref<SceneObject> vehicle;
  View view = View::ThirdPerson;
  /// A little to one side, so that the vehicle does not hide what lies straight ahead of it.
  Framing thirdPerson{{1.7f, 4.7f, -6.2f}, {0.4f, 1, 3.8f}};
  Framing wheel{{3.5f, 2.7f, -1.7f}, {0, 1.4f, 3}};
  /// What it must not look through.
  LayerMask obstacleLayers = RayFilter{}.layers;

 private:
  void follow(float seconds);

  float heading_ = 0;
  /// 0 is the third-person view and 1 the wheel view.
  float blend_ = 0;
  CameraArm arm_;
};

}  // namespace lumbreck
