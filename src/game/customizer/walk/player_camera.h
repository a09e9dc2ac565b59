// The camera that follows the walking character, turned by the look panel.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbreck {

class PlayerCamera final : public Component {
 public:
  Ref<SceneObject> target;
  /// The layers that the camera keeps in front of.
  LayerMask lineOfSightMask = 0;
  /// Seconds, for the angles and for the offset.
  float smoothTime = 0.15f;
  float smoothRotate = 0.1f;
  /// Hundredths of a degree for each pixel.
  float xSpeed = 150;
  float ySpeed = 150;
  float yMinLimit = -40;
  float yMaxLimit = 60;
  float cameraDistance = 2.5f;
  Vec3 targetOffset;
  bool visibleMouseCursor = true;
  /// Local; taken when it is enabled.
  Quat startingrotation;
  /// The yaw and pitch that it is heading for.
  float x = 0;
  float y = 0;

  void onEnable() override;
  void onAfterFrame() override;

  static float ClampAngle(float angle, float min, float max);
  /// How far the camera can back away from `from`.
  float AdjustLineOfSight(Vec3 from, Vec3 back) const;
  /// A triangle wave over game time.
  static float CameraMotion(float speed, float amplitude);
  static bool IsMouseWithinPlayingArea();

 private:
  template <class T>
  struct Damped {
    T value{};
    T velocity{};

    T follow(T goal, float smoothSeconds, float deltaSeconds) {
      return value = smoothDamp(value, goal, velocity, smoothSeconds, deltaSeconds);
    }
  };

  Damped<float> xSmooth, ySmooth;
  /// How far the view leans into a look.
  Damped<float> xSmooth2, ySmooth2;
  Damped<float> distance{10};
  Damped<Vec3> targetPos;
};

}  // namespace lumbreck
