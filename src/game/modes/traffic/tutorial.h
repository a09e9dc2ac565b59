// The traffic manager's lesson: it halts everything as the first train comes and goes, and has the player work the
// gates.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {
class TrainAiControllerzz;
}

namespace lumbreck::traffic {

class trafficLevelData;
class trafficLight;

/// Ends the lesson with a tap on one of the gates, and hands both over to the player.
class StopTutorial final : public Component {
 public:
  void tutorialstop1() { finishWith(*Traficlight1); }
  void tutorialstop2() { finishWith(*traficlight2); }

  Ref<trafficLight> Traficlight1;
  Ref<trafficLight> traficlight2;
  std::vector<Ref<SceneObject>> tutorialobjtsPanel;
  Ref<trafficLevelData> TrafficLvlDataScript;

 private:
  void finishWith(trafficLight& gate) const;
};

/// On a trigger whose name says what it asks for, and of a train going which way: "tutorialTClose", "tutorialTOpen",
/// or either with "revers" after it.
class TrafficTutorialScript final : public Component {
 public:
  // The buttons of the four panels.
  void open1();
  void open2() { finishStep(*tutorialT2Open); }
  void Close1();
  void Close2() { finishStep(*tutorialT2Close); }

  void onTriggerEnter(Collider& other) override;

  Ref<trafficLight> Traficlight1;
  Ref<trafficLight> traficlight2;
  Ref<trafficLevelData> TrafficLvlDataScript;
  Ref<TrainAiControllerzz> trainCtrlrz;
  Ref<SceneObject> tutorialT1Open;
  Ref<SceneObject> tutorialT1Close;
  Ref<SceneObject> tutorialT2Open;
  Ref<SceneObject> tutorialT2Close;

 private:
  Sequence passToSecondGate(Ref<SceneObject> first, Ref<SceneObject> second) const;
  void finishStep(SceneObject& panel) const;
};

}  // namespace lumbreck::traffic
