// The end of a freight run: takes the controls away in the unloading stop, and changes the scene once the train stands.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/train/selected_train.h"

namespace lumbreck {

class TrainCollisionScript;

class unloadingcargomngr : public Component {
 public:
  void onStart() override;

  std::vector<Ref<SceneObject>> Onobject;
  std::vector<Ref<SceneObject>> OffObject;
  Ref<SceneObject> PanelRaceButton;
  /// The trigger rules in use, and those of the six trains that they are chosen from.
  Ref<TrainCollisionScript> traincolscript;
  std::array<Ref<TrainCollisionScript>, kSelectableTrains> traincolscrpt;
  /// The scene has been changed; the controls have been hidden.
  bool Oncedo = false;
  bool OffOnce = false;

 private:
  void checkrepeat();
};

/// Marks the unloading stop's trigger.
class cargoloadtriggr : public Component {
 public:
  void onStart() override;

  Ref<unloadingcargomngr> unloadcargoscript;
};

}  // namespace lumbreck
