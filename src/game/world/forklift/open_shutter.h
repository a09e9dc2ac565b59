// A trigger that rolls a warehouse's shutter up for the forklift, and then removes itself.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {

class AudioSource;

class openShutter : public Component {
 public:
  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  void onDisable() override { cancelInvoke(&openShutter::a); }

  /// The arrows that lead to the door.
  std::vector<Ref<SceneObject>> directionObjects;
  /// Its height is its local z scale.
  Ref<SceneObject> door;
  float currentHeight = 0;
  float minHeight = 0;
  float addValue = 0;
  int currentStep = 0;
  int steps = 95;
  bool doorOpened = false;
  /// May be left empty. It must lie elsewhere to outlast this object.
  Ref<AudioSource> audios;

 private:
  void a();
};

}  // namespace lumbreck
