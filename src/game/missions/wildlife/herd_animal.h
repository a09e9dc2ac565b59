// One animal of a herd that is moved by hand: it turns smoothly, runs in step with the ground, and raises dust.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace lumbreck {

class ClipPlayer;
class Collider;
class ParticleSystem;
class SceneObject;

/// Without a body, a clip player or dust, whatever needs them is left out.
class HerdAnimal {
 public:
  /// The ground speed at which the run clip plays at its base speed.
  static constexpr float RunClipGroundSpeed = 10;

  HerdAnimal(Ref<SceneObject> body, Ref<ParticleSystem> dust, std::string runClip);

  bool isShown() const;
  Vec3 position() const;
  /// Its width in x and its length in z.
  Vec3 BodySize() const;

  /// Puts it there at once.
  void appearAt(Vec3 position, Vec3 face);
  /// It turns toward `face` over a few frames.
  void Place(Vec3 position, Vec3 face);
  /// The same, and it takes a few frames to rise or sink to the height of `ground`.
  void runTo(Vec3 ground, Vec3 face);

  /// `speedOverGround` is what it is taken to run at until that has been measured.
  void PlayRun(float baseSpeed, float speedOverGround);
  /// Fits the clip and the dust to how far it has got in this frame.
  void followGround();

  void fling(Vec3 velocity, Vec3 spinDegreesASecond);
  /// One frame of the flight, after which it is gone.
  void tumble();
  bool isFlung() const { return flung_; }

  void DisableColliders();
  void RestoreColliders();

 private:
  Quat facing(Vec3 face) const;
  void MatchRunToGround(float speed);

  Ref<SceneObject> body_;
  Ref<ClipPlayer> clips_;
  Ref<ParticleSystem> dust_;
  std::string runClip_;
  /// Turns the model so that its head points along +z.
  Quat modelFix;

  Vec3 lastAnimalPos;
  float runBaseSpeed = 0;
  float groundSpeed = 0;

  bool flung_ = false;
  float flightSeconds_ = 0;
  Vec3 hitVelocity;
  Vec3 hitSpin;
  std::vector<Ref<Collider>> disabledColliders;
};

}  // namespace lumbreck
