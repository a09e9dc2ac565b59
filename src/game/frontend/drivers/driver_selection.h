// The driver selection: a row of drivers on the platform, of whom the chosen one walks to the train.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {

class Animator;
class driverwalkanim;

/// On the screen's camera.
class driverselection final : public Component {
 public:
  void next() { turnTo(counter + 1); }
  void previous() { turnTo(counter - 1); }
  void select();
  void skipbtn_click() { startSequence(skip()); }
  /// Of the selected train.
  void setDoorsOpen(bool open);

  // By driver
  std::vector<Ref<driverwalkanim>> drivers;
  std::vector<Ref<SceneObject>> driverscampos;
  std::vector<Ref<SceneObject>> driverscamtarget;
  /// By train.
  std::vector<Ref<SceneObject>> TrainModels;
  Ref<SceneObject> btnspanel;
  /// The camera's home.
  Ref<SceneObject> campos;
  /// How far the camera glides in a frame, however long the frame is.
  float step = 0;
  /// The driver in view.
  int counter = 0;

 private:
  void onEnable() override;
  void onAfterFrame() override;
  void onDisable() override;
  void turnTo(int driver);
  Sequence skip();

  bool driverwalkCamposbool = false;
};

/// On a driver. While enabled it walks by two waypoints, each of which carries a trigger tagged "drivertarget".
class driverwalkanim final : public Component {
 public:
  void standAtHome();

  float speed = 0;
  /// The speed at which the walk cycle keeps the feet planted.
  float strideSpeed = 1;
  Ref<SceneObject> Target1;
  Ref<SceneObject> Target2;
  /// By train: where `Target2` goes, and where the camera watches the walk from.
  std::vector<Ref<SceneObject>> lasttargetpos;
  std::vector<Ref<SceneObject>> driverwalkCampos;
  Ref<Animator> driveranimatr;
  Ref<driverselection> driverslctnscreen;
  Ref<SceneObject> characterpos;

 private:
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;
  void onAfterFrame() override;
  void onDisable() override;
  Sequence board();

  /// Waypoints reached.
  int counter = 0;
  bool loadlevel = false;
};

}  // namespace lumbreck
