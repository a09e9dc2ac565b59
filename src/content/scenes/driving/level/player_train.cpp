/*
 * Builds the player's train from the selected rig and the level's coaches and wagons, and enters
 * it in the game master. The cars come first, then the controller and two sets of rules on the
 * engine, then the sounds, and last a hidden wreck that both sets of rules refer to. The rig's
 * index picks the train kind, the engine's sounds and the master's slots, so these tables must
 * keep the same order. The wheels are handed over in a separate, later step, because features may
 * still add cars.
 */
#include "content/scenes/driving/level/player_train.h"

#include "content/models/effects/crash_sparks.h"
#include "content/models/trains/running_gear.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_file.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/levels/level_ids.h"
#include "game/missions/game_master.h"
#include "game/presentation/sound/train_engine_sound.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/rules/train_collision_script2.h"
#include "game/train/selected_train.h"
#include "game/train/train_move.h"
#include "game/world/events/scene_switches.h"
#include "game/world/traffic/traffic_car_collision.h"

namespace lumbreck {
namespace {

// With its centre at 2.3 m, the box reaches from 0.4 m to 4.2 m above the engine's origin.
constexpr Vec3 kEngineBoxSize{2.8f, 3.8f, kCarLength};
constexpr Vec3 kEngineBoxCenter{0, 2.3f, 0};
constexpr Vec3 kNose{0, 1.4f, kCarLength / 2};
constexpr Viewpoint kWreckView{{-8.5f, 13, 26}, {0, 1.5f, -8}};
constexpr float kWreckDrag = 3;
/// Under the wheels and the wind, which are what grows louder with speed.
constexpr float kEngineVolume = 0.6f * sounds::kEngineVolume;
constexpr float kBrakeVolume = 0.5f;

void addCars(Consist& consist, const LevelFile& level, int rig, GameMaster& master) {
  // The engine counts as the first car, so three coaches make four models. The master gets the
  // doors of these, but wagons have no entry there.
  const std::vector<TrainCarModel> models = consist.addCars({kTrainKinds[rig]}, 1 + level.coaches);
  for (std::size_t car = 0; car < models.size(); ++car) master.doorAnimators[rig][car] = models[car].doors;
  for (const WagonKind kind : level.wagons) {
    addWagon(consist.addCar("Wagon"), kind, static_cast<int>(consist.cars.size()));
  }
}

void addSounds(TrainMove& move, int rig) {
  SceneObject& speakers = move.object().addChild("Sounds");
  const sounds::EngineLoops& engine = sounds::kTrainEngines[rig];
  move.TrainSound = sounds::addSource(speakers.addChild("EngineSound"), engine.running, kEngineVolume);
  SceneObject& start = speakers.addChild("EngineStartSound");
  auto& choice = start.add<TrainEngineSound>();
  // The source begins with the modern start, and both clips are handed over whatever the rig is.
  choice.A1 = sounds::addSource(start, sounds::kEngineStarts.modern, kEngineVolume);
  choice.SpeedTrainEngine = sounds::clip(sounds::kEngineStarts.modern);
  choice.SteamEngineTrain = sounds::clip(sounds::kEngineStarts.steam);
  move.TrainIdleSound = sounds::addSoundObject(speakers, "IdleSound", engine.idle, kEngineVolume);
  move.TrainBrakeSound = sounds::addSoundObject(speakers, "BrakeSound", sounds::kBrakeLoop, kBrakeVolume);
  move.TrainHornSound = speakers.addInactiveChild("HornSound");
  move.TrainHornSound->add<AudioSource>();
}

TrainCollisionScript& addRules(SceneObject& engine) {
  engine.setName("acela_engine");
  engine.setTag("Player");
  // Kinematic, so that forces and collisions cannot push the train off its track: code alone moves
  // it.
  engine.add<RigidBody>(Motion::Kinematic);
  engine.add<BoxCollider>(kEngineBoxSize, kEngineBoxCenter);
  engine.add<AudioSource>();
  return engine.add<TrainCollisionScript>();
}

// It has a body of its own, or the engine's rules would hear of every trigger twice.
TrainCollisionScript2& addSecondRules(SceneObject& engine) {
  SceneObject& nose = engine.addChild("Nose", kNose);
  nose.add<RigidBody>(Motion::Kinematic);
  nose.add<AudioSource>();
  auto& rules = nose.add<TrainCollisionScript2>();
  rules.setEnabled(false);
  return rules;
}

SceneObject& addWreckOf(const PlayerTrain& train, const LevelFile& level) {
  SceneObject& wreck = train.engine().addInactiveChild("PlayerWreck");
  SceneObject& cars = addWreck(wreck, {train.kind}, 1 + train.coaches);
  // This slot is the number of the train kind, not the rig's index that the other tables use.
  wreck.add<BuggySelection>().TrainModels[static_cast<std::size_t>(train.kind)] = cars;
  auto& body = cars.add<RigidBody>();
  // Without gravity the wreck does not drop of itself, and the drag brings its slide to rest.
  body.useGravity = false;
  body.drag = kWreckDrag;
  cars.add<TrainAfterCollision2>();
  // The engine is car 0, so behind two coaches the first wagon becomes car 3 and stands three car
  // pitches back.
  int car = train.coaches;
  for (const WagonKind kind : level.wagons) {
    SceneObject& place = addWreckedCarPlace(cars, ++car);
    addWagon(place, kind, car + 1);
  }
  // The camera is active inside an inactive parent, so it comes on at the moment the wreck is
  // shown.
  addLevelCamera(wreck, "WreckCamera", kWreckView, 1).setActive(true);
  return wreck;
}

void wireRules(const PlayerTrain& train, SceneObject& wreck, GameMaster& master) {
  for (TrainRulesBase* rules : std::initializer_list<TrainRulesBase*>{&train.rules, &train.secondRules}) {
    rules->TrainsplineController = train.consist.bodies.front();
    rules->TrainManager = train.root;
    rules->DupPlayerTrainPos = wreck;
    rules->Metal_effectPrefab = makeCrashSparks;
    // Both sets of rules place their sparks at the nose, also when it is the engine's own box that
    // hits something.
    rules->MetalEffectPos = train.secondRules.object();
    rules->MetalSound = sounds::clip(sounds::kMetalImpact);
  }
  train.rules.gamasterScript = master;
  train.rules.CollisionScript2 = train.secondRules;
}

}  // namespace

SceneObject& addWreckedCarPlace(SceneObject& wreck, int car) {
  constexpr float kSkewDegrees = 5;
  // Odd cars turn by -5 degrees and even ones by +5, which gives the wreck its zigzag.
  return wreck.addChild("Wagon", -kForward * (kCarPitch * static_cast<float>(car)),
                        euler(0, car % 2 == 0 ? kSkewDegrees : -kSkewDegrees, 0));
}

PlayerTrain addPlayerTrain(SceneObject& parent, const LevelFile& level, const TrainStart& start, GameMaster& master) {
  const int rig = selectedTrain();
  SceneObject& root = parent.addChild("PlayerTrain");
  Consist consist = Consist::on(root, start);
  // Set before the cars are added, so that they hang under "Rig", which the master takes below as
  // this rig's model.
  consist.carParent = root.addChild("Rig");
  addCars(consist, level, rig, master);

  SceneObject& engine = consist.body(0);
  // The train takes a copy of the consist, so the cars must be in it by now: one added to the
  // local variable later would be missing from the train.
  PlayerTrain train{kTrainKinds[rig], level.coaches,         root, consist, root.add<TrainMove>(),
                    addRules(engine), addSecondRules(engine)};
  train.move.splineController = consist.bodies;
  train.move.TrainManagerScript = consist.manager;
  train.move.RacingMode = kRacingLevels.contains(level.id);
  train.move.rulesOfRig(rig) = train.rules;
  addSounds(train.move, rig);
  wireRules(train, addWreckOf(train, level), master);

  master.TrainModels[rig] = consist.carParent;
  master.TrainCollisionScriptScript[rig] = train.rules;
  master.TrainEngineController = consist.bodies.front();
  master.TrainObj = engine;
  return train;
}

void handWheelsToCab(const PlayerTrain& train) {
  std::vector<Ref<SceneObject>>& turned = train.move.wheelsOfRig(selectedTrain());
  const SceneObject& wreck = *train.rules.DupPlayerTrainPos;
  for (const Ref<TrainCarManager>& car : train.consist.cars) {
    for (const Ref<RunningGear>& gear : car->object().findAllInTree<RunningGear>(Include::Inactive)) {
      // The wreck hangs under the engine, and the search takes in inactive objects, so its wheels
      // are found too. They must be left out, or the cab would turn the wheels of a wreck.
      if (!gear->object().isWithin(wreck)) std::ranges::move(gear->handOverWheels(), std::back_inserter(turned));
    }
  }
}

}  // namespace lumbreck
