// What crosses the line ahead of the train: animals, a pushed jeep, and the barriers that swing when the way is clear.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class Animator;
class ClipPlayer;

/// An animal that walks to three targets in turn and then stands.
class DeerRun : public Component {
 public:
  static constexpr int kArrived = 4;

  void onStart() override;
  void onFrame() override;

  std::array<Ref<SceneObject>, 3> targets;
  /// Units a second.
  float speed = 1;
  /// The leg being walked, from 1, or `kArrived`.
  int counter = 0;
  /// The names of the model's clips.
  std::string Walkcarry = "walk";
  std::string IdleAnim = "idle";
  Ref<ClipPlayer> model;
  /// What turns toward the target; this object when empty.
  Ref<SceneObject> _me;
};

/// A broken-down jeep that rolls toward its target until it meets a trigger tagged "Traffic", and so clears the signal.
class JeepPush : public Component {
 public:
  static constexpr int kMoving = 1;
  static constexpr int kStopped = 2;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  Ref<SceneObject> Target1;
  float speed = 1;
  int counter = 0;
  Ref<SceneObject> _me;
  Ref<SceneObject> RedLight;
  Ref<SceneObject> GreenLight;
  /// Once it has stopped clear of the line.
  Event<> onStopped;

 private:
  void traficlightSignal_OffByjeef();
};

/// The person behind the jeep, who rests once it has stopped.
class JeepPushCharacter : public Component {
 public:
  void onStart() override;

  Ref<Animator> anim;
  Ref<JeepPush> JeepPushScript;

 private:
  void checkrepeat();
};

/// Ends an animal crossing when it meets an object tagged "animalscrossingpoint".
class animacrossing : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  Ref<SceneObject> redLight;
  Ref<SceneObject> greenLight;
  Ref<SceneObject> continupanel;

 private:
  void cameraback();
};

/// Swings barrier arms about their x axes once `rotate` is set.
class SmoothRotateAllX : public Component {
 public:
  /// The last to start.
  static inline Ref<SmoothRotateAllX> instance;

  void onStart() override { instance = this; }
  void onFrame() override;

  std::vector<Ref<SceneObject>> objects;
  /// Degrees.
  float targetX = 45;
  float smoothSpeed = 5;
  bool rotate = false;
};

}  // namespace lumbreck
