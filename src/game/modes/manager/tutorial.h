// The triggers that show and hide the train manager's lessons and hints as trains pass.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbreck::ui {
class Scrollbar;
}

namespace lumbreck::manager {

class GetTrainInfo;

/// A lesson for which a train stops the clock. Its button starts it again.
class trainmanagertutorial final : public Component {
 public:
  void SpeedimageOff() { close(); }
  void trackimageOff() { close(); }
  void signalimageOff() { close(); }

  Ref<SceneObject> TutorialImage;
  /// The trigger, which is used once.
  Ref<SceneObject> TutorialCube;

 private:
  void close() const;
};

class Train_Stoper final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  /// Shown when a train enters.
  Ref<SceneObject> Previous_Cube;
};

class StartcolliiderOff final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  /// Hidden when a train enters.
  Ref<SceneObject> StopCol;
};

/// Points at the speed-up for a while when a train enters.
class SpeedUpfingr final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  Ref<SceneObject> UpFingerObj;
  /// For a screen whose speed-up is a lever; it is then pushed up.
  Ref<ui::Scrollbar> Speedbar;

 private:
  void hideFinger();
};

/// Hides its hint once the player has stopped the train by a tap.
class tutorisltowdtrain final : public Component {
 public:
  void onStart() override;

  Ref<SceneObject> tuttriger;
  Ref<GetTrainInfo> signaltrigr;

 private:
  void checkrepeat();
};

}  // namespace lumbreck::manager
