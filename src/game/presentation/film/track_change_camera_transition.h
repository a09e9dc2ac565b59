// The shot of the train taking a junction, and the trigger that asks for such a shot anywhere.
#pragma once

#include <optional>
#include <vector>

#include "game/presentation/film/camera_view.h"

namespace lumbreck {

class GameMaster;
class Spline;
class SplineController;

/// Glides out from the driving view, holds, and glides back. The shot is put on the camera only while it draws, so the
/// rig never notices.
class TrackChangeCameraTransition final : public Component {
 public:
  /// Starts or restarts a shot from that side, whatever the cooldown. Returns whether one is playing.
  bool PlayTrackChange(bool turnRight);
  bool IsPlaying() const { return playing; }

  /// Seconds: each glide, the hold, and until the same junction gives a shot again.
  float blendDuration = 1.5f;
  float holdDuration = 2.5f;
  float cooldown = 8;
  float junctionRadius = 35;
  /// In the engine's space; the side is chosen for each shot.
  Vec3 junctionViewOffset{16, 10, -12};
  float fieldOfView = 55;

 private:
  /// A camera's own placement, kept exactly while the shot is on it.
  struct OwnView {
    Vec3 localPosition;
    Quat localRotation;
    float fieldOfView;
  };
  struct Passing {
    Ref<Object> junction;
    double time;
  };

  void onEnable() override;
  void onStart() override;
  void onAfterFrame() override;
  void onDisable() override;

  void bindTrain();
  bool hasTrain() const;
  bool keepsItsCamera() const;
  bool missionHasEnded() const;
  bool acceptJunction();
  void begin();
  void restart();
  void animate();
  void end();
  void showOn(Ref<Camera> camera);
  void restore();

  Ref<GameMaster> master;
  Ref<SplineController> frontAxis;
  Ref<SceneObject> engine;
  Ref<Spline> previousSpline;
  std::vector<Passing> lastJunctionTimes;
  Ref<Camera> shotCamera;
  bool playing = false;
  float elapsed = 0;
  float side = 1;
  CameraView start_;
  CameraView held_;
  CameraView view_;
  std::optional<OwnView> overridden;
};

/// Needs a box collider on its object.
class StandaloneTrackChangeObject final : public Component {
 public:
  void ResetTrigger();

  Ref<TrackChangeCameraTransition> cameraTransition;
  Ref<SceneObject> locomotiveRoot;
  bool turnRight = true;
  bool triggerOnce = true;
  float repeatCooldown = 8;

 private:
  void onWake() override;
  void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
  void onTriggerStay(Collider& other) override;

  bool triggered = false;
  double lastTriggerTime = -kInfinity;
};

}  // namespace lumbreck
