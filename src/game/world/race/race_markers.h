// What the trains that the player races do at the markers on their tracks.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class JunctionSwitch;
class racemanager;

/// On a racing train's collider: counts the markers that give its place in the race.
class RaceTrainCol : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  /// 1 once it has taken the winner's marker.
  int AITraincounter = 0;
  int AITrainpoints = 0;
};

/// On the rival's collider: obeys stop signals and speed bumps, each of them once.
class AitraintrafficControler : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  Ref<racemanager> RaceManagerScript;
};

/// On a trigger before a junction: sets it to the straight route as the rival comes.
class AutotrackSelector : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  Ref<JunctionSwitch> path;
};

/// On a trigger where the rival waits. A standing train enters nothing by itself, so this lays the marker that
/// releases it under it once its time is up.
class RivalWait : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  float waitSeconds = 0;
  Ref<SceneObject> releaseMarker;

 private:
  void release();
};

}  // namespace lumbreck
