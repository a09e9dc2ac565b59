// The camera of a vehicle: from behind and above, or from beside a wheel.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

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
  Framing thirdPerson{{0, 4.4f, -6.6f}, {0, 0.9f, 3.6f}};
  Framing wheel{{2.3f, 2.3f, -1.9f}, {0, 0.9f, 3}};
  /// What it must not look through.
  LayerMask obstacleLayers = RayFilter{}.layers;

 private:
  void follow(float seconds);

  float heading_ = 0;
  /// 0 is the third-person view and 1 the wheel view.
  float blend_ = 0;
  /// The share of its distance that it keeps at present.
  float reach_ = 1;
};

}  // namespace lumbreck
