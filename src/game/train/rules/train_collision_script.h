// The player train's trigger rules: they turn the tagged triggers along the line into stops, notices, junction choices
// and crashes, and raise the flags that the mission manager polls.
#pragma once

#include <vector>

#include "game/train/rules/junction_side.h"
#include "game/train/rules/train_rules_base.h"

namespace lumbreck {

namespace ui {
class Image;
}

class GameMaster;
class JeepPush;
class StopJudge;
class TrainCollisionScript2;
class TrainManager;
class TrainMove;
class liftmanager;

/// One a rig, on the engine's object, which needs the tag "Player", one collider, a kinematic body and an audio source.
/// The stop rules raise their flags at every physics step, so a marker that is switched off to end a stop must carry
/// the stop's trigger.
class TrainCollisionScript : public TrainRulesBase {
 public:
  /// Whether the junction of the trigger just passed can still be armed by choosing that side.
  bool& junctionPending(JunctionSide side) {
    return side == JunctionSide::Right ? TrackChangeRightBool : TrackChangeLefttBool;
  }
  bool& inCargoJunction(JunctionSide side) { return side == JunctionSide::Right ? cargoboolright : cargoboolleft; }
  /// Paints that side's junction button green or red.
  void showIndicator(JunctionSide side, bool chosen) const;
  /// This set of rules or the second has seen a failure.
  bool hasFailed() const;

  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  Ref<GameMaster> gamasterScript;
  /// Found at the start; only the crane levels have one.
  Ref<liftmanager> craneliftmngrScript;
  Ref<TrainCollisionScript2> CollisionScript2;
  Ref<JeepPush> JeepPushScript;
  /// The trains that "AiTrainMulti" triggers start one by one: controllers, roots and wrecks, in the same order.
  std::vector<Ref<TrainAiControllerzz>> TrainAiControllerScriptMulti;
  std::vector<Ref<SceneObject>> AiTrainManagerMulti;
  std::vector<Ref<SceneObject>> DupAITrainPosMulti;

  /// The train stands at an intermediate station; the counter is 1 while that stop waits for its doors.
  bool TrainStopBoolMulti = false;
  int TrainStopCounter = 0;
  bool cargotrainStopbool = false;
  bool CargoCompletebool = false;
  bool racetrainboolstop = false;
  bool raceCompletebool = false;
  /// The unloading stop's trigger was entered; the train stands there.
  bool cargotriggerBool = false;
  bool Cargounloadbool = false;

  bool TrackChangeRightBool = false;
  bool TrackChangeLefttBool = false;
  bool cargoboolleft = false;
  bool cargoboolright = false;
  /// Junction triggers passed: junction `i` − 1 is the latest one's.
  int i = 0;
  /// Trains started from `TrainAiControllerScriptMulti`.
  int j = 0;
  int PlayerTrainPoints = 0;
  int PlayerTraincounter = 0;

  /// The faces of the mission manager's junction buttons.
  Ref<ui::Image> RightIndicator;
  Ref<ui::Image> LeftIndicator;
  /// The last "FullStop" trigger entered.
  Ref<SceneObject> fullstopObj;

 private:
  using Rule = void (TrainCollisionScript::*)(Collider&);

  void findTrain();

  // Entering a trigger
  void settleAtStopPoint(Collider& trigger);
  void collectPoint(Collider& trigger);
  void takeRaceMarker(Collider& trigger);
  void missStation(Collider& trigger);
  void enableSecondRules(Collider& trigger);
  void announceSpeedLimit(Collider& trigger);
  void announceBusyTrack(Collider& trigger);
  void startAiTrain(Collider& trigger);
  void startNextAiTrain(Collider& trigger);
  void boostFirstAiTrain(Collider& trigger);
  void startRoadCrossing(Collider& trigger);
  void startJeep(Collider& trigger);
  void enterUnloadingStop(Collider& trigger);
  void reachCranePoint(Collider& trigger);
  void coastToAStop(Collider& trigger);
  void showRedSignal(Collider& trigger);
  void startAnimalCrossing(Collider& trigger);
  Sequence cameramove();
  Sequence hideobj(Ref<SceneObject> cranePoint);

  // Junctions
  void approachRightJunction(Collider& trigger);
  void approachLeftJunction(Collider& trigger);
  void approachJunction(JunctionSide side);
  void followCargoJunction(const Collider& trigger, JunctionSide side);
  void closeJunctionWindowLater(JunctionSide side);
  void RightBoolFalse_Delay() { closeJunctionWindow(JunctionSide::Right); }
  void LeftBoolFalse_Delay() { closeJunctionWindow(JunctionSide::Left); }
  void closeJunctionWindow(JunctionSide side);

  // Stops
  void stayAtFinalStop(Ref<StopJudge> zone);
  void stayAtIntermediateStop();
  void stayAtFreightStop(Ref<StopJudge> zone, const bool& stopped, void (TrainCollisionScript::*arrive)());
  void arriveWithCargo();
  void arriveForUnloading();
  void stayAtFullStop(const Collider& trigger);
  void stoptrainfinal();
  float speed() const;
  void slowCars(float amount) const;
  void stopAllCars() const;
  void slowDownForApproach() const;
  void closeThrottle() const;

  // Crashes
  void hitAiTrain(Collider& train);
  void hitLatestAiTrain(Collider& train);
  void hitTrain(void (TrainCollisionScript::*wreck)());
  void hitObstacle(Collider& obstacle);
  void hitRoadCar(const Collision& collision);
  void contactFlash(const Collision& collision) const;
  void DelayTrainActive();
  void DelayTrainActiveMulti();
  void DelayTrafficAccident();
  void wreckPlayerTrain();
  void LevelFailDelay() { MissionFailedBool = true; }

  Ref<TrainMove> _trainMove;
  Ref<lumbreck::TrainManager> _trainManagerComp;
  /// The full-stop hold has begun.
  bool Oncespeeddecrese = false;
};

}  // namespace lumbreck
