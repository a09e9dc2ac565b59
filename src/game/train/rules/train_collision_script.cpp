// The rules for entering a trigger, but for those of junctions and crashes.
#include "game/train/rules/train_collision_script.h"

#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/levels/level_identity.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/rules/train_collision_script2.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "game/world/cranes/liftmanager.h"
#include "game/world/events/crossing_props.h"
#include "game/world/guidance/hint_triggers.h"

namespace lumbreck {
namespace {

constexpr float kSettledSpeed = 0.1f;
constexpr float kSingleAiTrainSpeed = 17;
constexpr float kListedAiTrainSpeed = 20;
constexpr float kBoostedAiTrainSpeed = 21;
constexpr float kCranePointSeconds = 5;
/// The animal crossing's camera waits for the train to roll up, then flies to the herd.
constexpr float kRollUpSeconds = 7;
constexpr float kCameraFlightSeconds = 5;

}  // namespace

bool TrainCollisionScript::hasFailed() const {
  // The second set of rules is optional, so its flag is read only when it is there.
  return MissionFailedBool || (CollisionScript2 && CollisionScript2->MissionFailedBool);
}

void TrainCollisionScript::onStart() {
  findTrain();
  craneliftmngrScript = Scenes::find<liftmanager>();
  // Prefers the running manager to the one wired to this object. The button faces must be found
  // before showIndicator paints them below.
  if (const Ref<GameMaster> master = GameMaster::_instance ? GameMaster::_instance : gamasterScript) {
    if (master->RightIndicator) RightIndicator = master->RightIndicator->object().get<ui::Image>();
    if (master->LeftIndicator) LeftIndicator = master->LeftIndicator->object().get<ui::Image>();
  }
  Audio::setListenerPaused(false);
  showIndicator(JunctionSide::Left, false);
  showIndicator(JunctionSide::Right, false);
}

void TrainCollisionScript::findTrain() {
  if (!TrainManager) return;
  _trainMove = TrainManager->get<TrainMove>();
  // Inside this class the plain name means the member that holds the train's object, so the
  // component's type needs its namespace.
  _trainManagerComp = TrainManager->get<lumbreck::TrainManager>();
}

void TrainCollisionScript::onTriggerEnter(Collider& other) {
  using Self = TrainCollisionScript;
  // Each row pairs a tag with a method of the signature Rule, so a new kind of trigger takes a row
  // and a method. The first row whose tag matches is used, and only that one.
  static constexpr TagRule<Rule> kRules[] = {
      {"StopPoint", &Self::settleAtStopPoint},
      {"points", &Self::collectPoint},
      {"Racewin", &Self::takeRaceMarker},
      {"MissionFailed", &Self::missStation},
      {"CollScript2", &Self::enableSecondRules},
      {"SpeedLimit", &Self::announceSpeedLimit},
      {"AiTrain", &Self::startAiTrain},
      {"AiTrainMulti", &Self::startNextAiTrain},
      {"trainbooster", &Self::boostFirstAiTrain},
      {"TrackBusy", &Self::announceBusyTrack},
      {"TrackChangeRight", &Self::approachRightJunction},
      {"TrackChangeLeft", &Self::approachLeftJunction},
      {"AiTrainCol", &Self::hitAiTrain},
      {"AiTrainColMulti", &Self::hitLatestAiTrain},
      {"trafficCar", &Self::startRoadCrossing},
      {"unloadingdstop", &Self::enterUnloadingStop},
      {"cranepoint", &Self::reachCranePoint},
      {"autostoptrain", &Self::coastToAStop},
      {"PBuggy2", &Self::startJeep},
      {"trainCol", &Self::hitObstacle},
      {"trafficsignalred", &Self::showRedSignal},
      {"animalscrossingpoint", &Self::startAnimalCrossing},
  };
  // A tag without a row gives null, and entering such a trigger does nothing here.
  if (const Rule rule = actionFor(kRules, other)) (this->*rule)(other);
}

void TrainCollisionScript::settleAtStopPoint(Collider&) {
  // Removes only a remnant of speed on entry: 0.05 becomes 0, while a train arriving at 3 is left
  // to roll on.
  if (speed() < kSettledSpeed) _trainManagerComp->Speed = 0;
}

void TrainCollisionScript::collectPoint(Collider&) { ++PlayerTrainPoints; }

void TrainCollisionScript::takeRaceMarker(Collider& trigger) {
  // Set and not counted up, so it is 1 however many markers are taken; the marker is destroyed and
  // cannot be entered again.
  PlayerTraincounter = 1;
  trigger.object().destroy();
}

void TrainCollisionScript::missStation(Collider&) {
  // The report comes at once, but MissionFailedBool is raised by LevelFailDelay only after the
  // delay.
  reportMissedStation();
  invokeAfter(kMissedStationSeconds, &TrainCollisionScript::LevelFailDelay);
}

void TrainCollisionScript::enableSecondRules(Collider&) { CollisionScript2->setEnabled(true); }

void TrainCollisionScript::announceSpeedLimit(Collider&) {
  // Tested before the sign is switched on, so the chime stays silent at a further trigger while
  // the sign is still up.
  if (!SpeedLimitUI->isActiveSelf()) TrainSfx::Play("speed_limit_chime", 0.7f);
  SpeedLimitUI->setActive(true);
}

void TrainCollisionScript::announceBusyTrack(Collider&) {
  TrainSfx::Play("track_busy_alert", 0.7f);
  TrackBusyUI->setActive(true);
}

void TrainCollisionScript::startAiTrain(Collider&) {
  TrainAiControllerzzScript->AiTrainStartBool = true;
  TrainAiControllerzzScript->TrainManagerScript->Speed = kSingleAiTrainSpeed;
}

void TrainCollisionScript::startNextAiTrain(Collider&) {
  const Ref<TrainAiControllerzz> controller = entryAt(TrainAiControllerScriptMulti, j);
  const Ref<SceneObject> train = entryAt(AiTrainManagerMulti, j);
  // Leaves the counter alone when either entry is missing. With two trains, the first two triggers
  // start entries 0 and 1; a third finds nothing and j stays at 2. After a start, the latest train
  // is therefore entry j − 1.
  if (!controller || !train) return;
  controller->AiTrainStartBool = true;
  train->get<lumbreck::TrainManager>()->Speed = kListedAiTrainSpeed;
  ++j;
}

void TrainCollisionScript::boostFirstAiTrain(Collider&) {
  // Takes the first train of the list whatever j says, so it may set the speed of one that no
  // trigger has started yet.
  if (const auto train = entryAt(AiTrainManagerMulti, 0)) {
    train->get<lumbreck::TrainManager>()->Speed = kBoostedAiTrainSpeed;
  }
}

void TrainCollisionScript::startRoadCrossing(Collider&) {
  TrainSfx::LoopFor("level_crossing_bell_loop", 7, 0.5f);
  TrainSfx::Play("car_horn", 0.45f, 1, 1.2f);
  startRoadCars();
}

void TrainCollisionScript::startJeep(Collider&) { JeepPushScript->setEnabled(true); }

void TrainCollisionScript::enterUnloadingStop(Collider&) { cargotriggerBool = true; }

// The same tag has two meanings: outside the crane levels the train coasts to a stop as at
// "autostoptrain", while in them the crane's manager stops it and the point is hidden after
// kCranePointSeconds.
void TrainCollisionScript::reachCranePoint(Collider& trigger) {
  if (!kCraneLevels.contains(LevelIdentity::CurrentId())) {
    coastToAStop(trigger);
    return;
  }
  craneliftmngrScript->stopTrain_Call();
  startSequence(hideobj(trigger.object()));
}

// Takes its reference by value, because the sequence goes on after the trigger's rule has
// returned; the coroutine keeps its own copy across the wait.
Sequence TrainCollisionScript::hideobj(Ref<SceneObject> cranePoint) {
  co_await seconds(kCranePointSeconds);
  setActiveIfSet(cranePoint, false);
}

void TrainCollisionScript::coastToAStop(Collider&) { _trainMove->AutoStop_other(); }

// Lights both the lamp beside the track and the sign of the mission manager. It is shared with the
// animal crossing, so triggers of either tag must carry a signallightscript.
void TrainCollisionScript::showRedSignal(Collider& trigger) {
  TrainSfx::Play("signal_warning", 0.6f);
  trigger.object().get<signallightscript>()->signalLight->setActive(true);
  GameMaster::_instance->TrafficSignal->setActive(true);
}

void TrainCollisionScript::startAnimalCrossing(Collider& trigger) {
  showRedSignal(trigger);
  TrainSfx::LoopFor("level_crossing_bell_loop", 6, 0.45f);
  _trainMove->AutoStop();

  const signallightscript& crossing = *trigger.object().get<signallightscript>();
  crossing.animalsobject->setActive(true);
  // The manager learns what to show and where to look from before cameramove starts, since the
  // sequence raises its first flag without waiting.
  GameMaster& master = *GameMaster::_instance;
  master.tempcammelobj = crossing.animalsobject;
  master.campos = crossing.camposa;
  master.camtarget = crossing.camtargeta;
  master.multistation = false;
  startSequence(cameramove());
}

// Runs in three stages: the flag goes up at 0 s, the camera is released from the train at 7 s, and
// the flight gives way to watching the herd at 12 s. The flags on the manager carry each stage to
// it.
Sequence TrainCollisionScript::cameramove() {
  const Ref<GameMaster> master = GameMaster::_instance;
  master->cameramove = true;
  co_await seconds(kRollUpSeconds);

  const Ref<SmoothFollowScript> follower = master->MainStaticCamera->get<SmoothFollowScript>();
  master->smoothfollowscript = follower;
  // Keeps the train as the target to come back to, before the follower is switched off and stops
  // steering the camera.
  follower->maintarget = follower->target;
  follower->setEnabled(false);
  // Records where the camera stands once nothing steers it and before farwardcam is raised, so the
  // starting point is not one from mid-flight.
  master->mainstaticampos->setPosition(master->MainStaticCamera->position());
  master->farwardcam = true;
  master->RaceBtnPanel->setActive(false);
  co_await seconds(kCameraFlightSeconds);

  // Lowered in the same step as lookatobj is raised, so the two flags of this sequence hand over
  // without a frame between them.
  master->farwardcam = false;
  master->lookatobj = true;
}

}  // namespace lumbreck
