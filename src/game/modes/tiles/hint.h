// Help for the player: the ghost of a level's route, and the hands that teach the first levels.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbreck::tiles {

/// Its object's children are the markers, in the order of the route.
class Hint final : public Component {
 public:
  static inline Ref<Hint> instance;

  /// Reveals the markers one by one, or hides them again once all are shown.
  void ShowHint();

 private:
  void onWake() override { instance = this; }
  void onStart() override { hideMarkers(); }
  void onDisable() override { forgetCharge(); }
  void charge();
  void forgetCharge() { used = false; }
  void hideMarkers();
  Sequence reveal();

  RunningSequence revealing_;
  bool allShown_ = false;
  /// A hint was charged a moment ago, so another press is free.
  bool used = false;
};

/// A trigger that moves the tutorial on when a tile of the right name slides into it.
class puzzletutor final : public Component {
 public:
  Ref<SceneObject> firsthand;
  Ref<SceneObject> Hand2;
  Ref<SceneObject> Hand3;
  Ref<SceneObject> Hand4;
  /// The whole tutorial.
  Ref<SceneObject> parrent;
  bool lvl1 = false;
  bool lvl2 = false;
  bool lvl3 = false;

 private:
  void onTriggerEnter(Collider& other) override;
  void teachSecondLevel(std::string_view tile);
  void teachThirdLevel(std::string_view tile);
  void endUnless(bool onCourse) const;
};

}  // namespace lumbreck::tiles
