// A pallet that a forklift picks up and sets down, once each, and the markers that it switches as it goes.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace lumbreck {

class LifterController;
class Scene;

/// Sits beside a kinematic body and the collider that picking it up disables, so the drop place must be met by another
/// collider below that body.
class Palletload : public Component {
 public:
  /// 1 once the level's first pallet has been set down; 1 once it has been picked up.
  static inline PerRun<int> Paletliftcounter{0};
  static inline PerRun<int> paletloadcounter{0};

  void onStart() override;
  void onTriggerEnter(Collider& other) override;

  Ref<SceneObject> Pallet, Fork, Forklift;
  /// Where on the fork it comes to rest.
  Vec3 seat;
  bool loaded = false;
  bool unloaded = false;

  /// The drop places of the first and the second pallet, and the arrows that lead to each pallet and each place.
  Ref<SceneObject> PliftPos1, Pliftpos2;
  Ref<SceneObject> Pltpickarw1, PltDroparw1, Pltpickarw2, PltDroparw2;
  /// The forklift's driving controls.
  Ref<SceneObject> rcccontrolObj;
  Ref<SceneObject> UpHand, DownHand;
  Ref<SceneObject> PalletdropMsg;
  /// May be left empty.
  Ref<SceneObject> revrsefinger;
  /// The forklift has already been held still for this pick-up, or for this drop.
  bool picknotkinamatic = false;
  bool dropnotkinamatic = false;

 private:
  static inline Ref<Scene> countedLevel_;

  LifterController& lifter() const;
  void holdForklift(bool held) const;
  void pickUp();
  void setDown(Collider& place);
  void showNextTask();
  Sequence settleOn(Ref<SceneObject> carrier, Vec3 place);

  void kinamticfalsepick();
  void kinamticfalsedrop();
  void iskimaaticfalse() { holdForklift(false); }
  void Delaycrtlon();
};

}  // namespace lumbreck
