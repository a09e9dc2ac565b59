/*
 * Turns a train's contacts with triggers, other trains and road cars into stops, signal changes,
 * crashes and results. A trigger's tag is looked up first among the rules for every scene and
 * then, if the 2D mode was found at the start, among the rules for that mode. Stopping and
 * starting act on the follower's release flag and the car speeds. The two kinds of crash share one
 * flag, so whichever comes first shuts out the other.
 */
#include "game/world/ai_trains/ai_train_collision.h"

#include "engine/core/game_time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "game/levels/level_identity.h"
#include "game/missions/game_master.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/train_move.h"
#include "game/world/ai_trains/ai_train_modes.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "game/world/events/crossing_props.h"

namespace lumbreck {
namespace {

constexpr float kGreenSignalSeconds = 5;
constexpr bool departsByItself(int levelId) { return levelId == 11 || levelId == 23; }

constexpr float kSpeed2d = 30;
constexpr float kHurriedSpeed2d = 55;
/// Trains that are placed touching each other do not crash at once.
constexpr float kGraceSeconds = 1;
constexpr float kCrashToFailureSeconds = 1;
constexpr float kExplosionSeconds = 3;

constexpr Vec3 kCarThrow{-2, 3, 4};
constexpr Vec3 kCarSpin{-3, -5, -5};
constexpr float kCarFlightSeconds = 3;
constexpr float kSlowMotionScale = 0.33f;
constexpr float kSlowMotionSeconds = 1;

}  // namespace

TrainAiControllerzz& AiTrainCollision::follower() const { return *trainAIMangr->get<TrainAiControllerzz>(); }

// While the 2D trains are released, onFrame raises the flag again on the next frame. The cars
// still stand, because in those scenes the follower does not copy the consist's speed to them.
void AiTrainCollision::TrainStop() const {
  follower().AiTrainStartBool = false;
  follower().setCarSpeeds(0);
}

void AiTrainCollision::TrainStart() const {
  follower().AiTrainStartBool = true;
  follower().setCarSpeeds(trainAIMangr->get<TrainManager>()->Speed);
}

void AiTrainCollision::onStart() {
  GMstrScript = Scenes::find<GameMaster>();
  setActiveIfSet(RedLight, false);
  // Stays null in other scenes, where onFrame then only counts time and the 2D rules are never
  // consulted.
  if (isTrainManagerScene()) mode2d_ = Scenes::find<TrainManagerMode>();
  if (mode2d_) mode2d_->hideResultPanels();
}

void AiTrainCollision::onFrame() {
  time += Time::delta();
  if (!mode2d_ || !mode2d_->trainsAreReleased()) return;
  follower().AiTrainStartBool = true;
  trainAIMangr->get<TrainManager>()->Speed = mode2d_->isHurrying() ? kHurriedSpeed2d : kSpeed2d;
}

void AiTrainCollision::onTriggerEnter(Collider& other) {
  using Self = AiTrainCollision;
  static constexpr TagRule<Rule> kEverywhere[] = {{"TrackBusy", &Self::clearBusyTrack},
                                                  {"trainspeedUp", &Self::speedUp}};
  static constexpr TagRule<Rule> kIn2d[] = {
      {"Stop", &Self::waitAtStop},
      {kAiTrainTag, &Self::hitTrain},
      {"levelcomplete", &Self::arrive},
      {"okpath", &Self::enterJunction},
      {"AutoChangeTrack", &Self::enterJunction},
      {"speedtutorialtrigger", &Self::startTutorial},
      {"trackchangetutorialtrigger", &Self::startTutorial},
      {"signaltutorialtrigger", &Self::startTutorial},
  };
  Rule rule = actionFor(kEverywhere, other);
  if (!rule && mode2d_) rule = actionFor(kIn2d, other);
  // The 2D rules use the mode without a null check; they can rely on it because they are reached
  // only when it is set.
  if (rule) (this->*rule)(other.object());
}

void AiTrainCollision::onTriggerExit(Collider& other) {
  if (other.object().hasTag("cleartrain")) TRainTriggerCubeScript = nullptr;
}

void AiTrainCollision::clearBusyTrack(SceneObject&) {
  if (SmoothRotateAllX::instance && object().name() == "jeepfinal") SmoothRotateAllX::instance->rotate = true;
  changeSignal();
  if (trainAIMangr) {
    // With the consist's speed at zero too, a later TrainStart gives the cars zero until a new
    // speed is written.
    trainAIMangr->get<TrainManager>()->Speed = 0;
    TrainStop();
  }
  if (GMstrScript && departsByItself(LevelIdentity::CurrentId())) GMstrScript->trainmoveScriipt->AutoStart();
}

void AiTrainCollision::speedUp(SceneObject&) {
  onSpeedUpMarker();
  changeSignal();
}

void AiTrainCollision::changeSignal() {
  setActiveIfSet(RedLight, false);
  setActiveIfSet(GreenLight, true);
  // Leaving here without a game master also skips the delayed call, which uses it unchecked. The
  // train's own green light stays on; only the signal lamps go out after five seconds.
  if (!GMstrScript) return;
  GMstrScript->showSignalLamps(true);
  invokeAfter(kGreenSignalSeconds, &AiTrainCollision::traficlightSignal_Off);
}

void AiTrainCollision::traficlightSignal_Off() { GMstrScript->showSignalLamps(false); }

void AiTrainCollision::waitAtStop(SceneObject& trigger) {
  TrainStop();
  TRainTriggerCubeScript = trigger;
}

void AiTrainCollision::hitTrain(SceneObject&) {
  // The grace test comes first so that an early contact does not use up the flag: one at 0.5 s is
  // ignored, one at 1.2 s still crashes, and any after that is ignored.
  if (time <= kGraceSeconds || std::exchange(failonetime, true)) return;
  invokeAfter(kCrashToFailureSeconds, &AiTrainCollision::LevelFailed_Click);
  Explosion->setActive(true);
  invokeAfter(kExplosionSeconds, &AiTrainCollision::explosiveOff);
}

void AiTrainCollision::LevelFailed_Click() {
  mode2d_->LevelFailed();
  Time::setScale(0);
}

void AiTrainCollision::explosiveOff() { Explosion->setActive(false); }

void AiTrainCollision::arrive(SceneObject&) { mode2d_->LevelComplete(); }

void AiTrainCollision::enterJunction(SceneObject& trigger) {
  // Remembers the junction before locking it, so the field holds the latest one entered.
  ChangPathScript = trigger;
  mode2d_->lockJunction(trigger);
}

void AiTrainCollision::startTutorial(SceneObject& trigger) {
  mode2d_->showTutorial(trigger);
  Time::setScale(0);
}

void AiTrainCollision::onCollisionEnter(const Collision& collision) {
  SceneObject& car = collision.other.object();
  if (failonetime || !car.hasTag(kRoadCarTag) || !isTrafficManagerScene()) return;
  // Set before the sequence starts, so further contacts during its waits cannot begin a second
  // one.
  failonetime = true;
  startSequence(crashIntoCar(car, collision.other.body()));
}

// The references are taken by value because the coroutine outlives the collision call that starts
// it, and its frame needs copies of its own across the waits.
Sequence AiTrainCollision::crashIntoCar(Ref<SceneObject> car, Ref<RigidBody> body) {
  const Ref<TrafficManagerMode> mode = Scenes::find<TrafficManagerMode>();
  // The car leaves its route before physics takes over, or the spline controller would go on
  // placing it against the throw.
  if (const auto route = car->get<SplineController>()) route->setEnabled(false);
  mode->showCrash(*car);
  // A kinematic body does not respond to forces, so this must precede both pushes.
  body->isKinematic = false;
  body->addRelativeForce(kCarThrow, Push::SpeedChange);
  body->addTorque(kCarSpin, Push::SpeedChange);
  co_await seconds(kCarFlightSeconds);
  // Slow motion begins only after the three-second flight and is not undone here before the
  // failure is reported.
  Time::setScale(kSlowMotionScale);
  co_await seconds(kSlowMotionSeconds);
  mode->levelFailed();
}

}  // namespace lumbreck
