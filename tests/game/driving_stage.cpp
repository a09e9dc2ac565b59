/*
 * Builds a playable level in code: a catalog and scene to run in, a track, the mission manager,
 * the player's train and the screen parts the rules write to. Everything hangs under one inactive
 * root, so tests can add triggers and other trains before anything wakes. The order is fixed,
 * because the player's parts are tied to the manager and the screen is tied to both. Once awake,
 * the level is moved on by running frames.
 */
#include "game/driving_stage.h"

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/builder.h"
#include "engine/ui/controls/slider.h"
#include "game/levels/prefab_level_catalog.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/train/selected_train.h"
#include "game/train/train_car_manager.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "kits/spline/spline.h"

namespace lumbreck {

void DrivingStage::identifyAs(int levelId, const std::string& name) {
  const std::string path = name + ".scene";
  const std::string menu = "Menu.scene";
  auto catalog = std::make_shared<PrefabLevelCatalog>();
  catalog->entries = {{levelId, path, path}, {kMenuId, menu, menu}};
  // The factory holds the shared catalog, which therefore outlives this function.
  Resources::add<PrefabLevelCatalog>(PrefabLevelCatalog::kResourcePath, [catalog] { return catalog; });
  // Comes after the new catalog is registered and before the scene loads, so that an earlier
  // test's catalog isn't used.
  PrefabLevelCatalog::Reset();
  for (const std::string& scene : {path, menu}) {
    // A scene is added once, even if a test identifies the level again.
    if (!Scenes::canLoad(scene)) Scenes::add({scene, [] {}});
  }
  Scenes::load(path);
}

void DrivingStage::build(int levelId) {
  identifyAs(levelId, "Level" + std::to_string(levelId));
  // Lets the scene change finish before the level's objects are created.
  runFrames(3);
  // Inactive, so the components added below can be connected before they wake in `begin`.
  root = SceneObject::createInactive("Level");
  track_ = Spline::through(root->addChild("Track"), std::array{Vec3(), Vec3(0, 0, 2000)});
  master = root->addChild("Master").add<GameMaster>();
  master->TargetObj = root->addChild("Destination", {0, 0, 455});
  addPlayer();
  addScreen();
}

// `z` is the nose of the train. The body's centre sits 5 behind it, and its collider of 10 reaches
// from z - 10 to z. Returns the controller of the body, which is what moves the train.
SplineController& DrivingStage::addTrain(SceneObject& train, float z, std::string tag) const {
  auto& consist = train.add<TrainManager>();
  consist.Spline = track_;
  consist.Position = z;
  auto& car = train.addChild("Car").add<TrainCarManager>();
  car.FrontAxis = car.object().addChild("Front", {0, 0, z - 1}).add<SplineController>(track_);
  SceneObject& body = car.object().addChild("acela_engine", {0, 0, z - 5});
  body.setTag(std::move(tag));
  body.add<RigidBody>(Motion::Kinematic);
  body.add<BoxCollider>(Vec3(3, 4, 10), kUp * 2.2f);
  body.add<AudioSource>();
  return *(car.Waggon = body.add<SplineController>(track_));
}

TrainAiControllerzz& DrivingStage::addAiTrain(float z) const {
  SceneObject& train = root->addChild("AiTrain");
  auto& follower = train.add<TrainAiControllerzz>();
  // `addTrain` also adds the `TrainManager`, so the next line can find it only after this call.
  follower.splineController = {addTrain(train, z, "AiTrainColMulti")};
  follower.TrainManagerScript = train.get<TrainManager>();
  return follower;
}

void DrivingStage::addPlayer() {
  SceneObject& train = root->addChild("Train");
  SplineController& engine = addTrain(train, 10, "Player");
  cab = train.add<TrainMove>();
  cab->splineController = {engine};
  cab->TrainManagerScript = train.get<TrainManager>();
  // The rules sit on the engine body, the object that carries the collider and the "Player" tag.
  rules = engine.object().add<TrainCollisionScript>();
  rules->TrainsplineController = master->TrainEngineController = engine;
  rules->TrainManager = train;
  rules->gamasterScript = master;
  rules->MetalEffectPos = master->TrainObj = engine.object();
  rules->Metal_effectPrefab = []() -> SceneObject& { return SceneObject::createInactive("Sparks"); };
  rules->DupPlayerTrainPos = engine.object().addInactiveChild("Wreck");
  // Both the cab and the manager keep the rules by train, so they are stored under the train
  // selected now.
  cab->rulesOfRig(selectedTrain()) = master->TrainCollisionScriptScript[selectedTrain()] = rules;

  master->MainStaticCamera = root->addChild("Camera");
  master->MainStaticCamera->add<Camera>();
  master->MainStaticCamera->add<SmoothFollowScript>().target = engine.object();
  master->mainstaticampos = root->addChild("CameraReturn");
}

void DrivingStage::addScreen() {
  const ui::Node canvas = ui::canvas(root->addChild("Canvas"));
  const ui::Node controls = canvas.child("Controls");
  master->RaceBtnPanel = controls;
  master->LoadingScreen = canvas.child("Loading");
  master->KPH = canvas.text("Speed", "", 10);
  master->StationDistance = canvas.text("Distance", "", 10);
  master->DistanceScrolbar = canvas.child("Bar").with<ui::Slider>();
  master->LeftIndicator = controls.button("Left", {});
  master->RightIndicator = controls.button("Right", {});
  cab->ScrollbarSize = controls.child("Lever").with<ui::Scrollbar>();
  // Each reference gets a panel of its own.
  for (Ref<ui::Image>* image : {&master->FillKPH, &cab->ImagFill}) *image = canvas.panel("Fill", kWhite);
  // These panels start hidden, so a test can tell from a panel's being active that the game has
  // shown it. The list holds addresses of the references, which the loop fills in.
  for (Ref<SceneObject>* object :
       {&master->MissionFailed, &master->MissionComplete, &master->PausePanel, &master->RateUs_Panel,
        &master->continue_panel, &master->TrafficSignal, &master->Greenlight, &cab->BrakeOff, &cab->BrakeON,
        &cab->TrainBrakeSound, &rules->SpeedLimitUI, &rules->StationCrossUI, &rules->TrackBusyUI}) {
    *object = canvas.child("Panel").hidden();
  }
}

void DrivingStage::begin(bool pressStart) {
  root->setActive(true);
  // The components get two frames to start before the button is pressed.
  runFrames(2);
  if (pressStart) master->startcontinueBtn_click();
}

void DrivingStage::drive(float speed) const {
  // The lever is put in the middle of a fifth of its way: 4 gives 0.1, 12 gives 0.5 and 20 gives
  // 0.9. For 0 the result would be -0.1 and is raised to 0. The speed is then set directly, with
  // no wait for the train to gather it.
  cab->ScrollbarSize->setValue(std::max(speed / 20 - 0.1f, 0.f));
  cab->splineController.front()->setSpeed(speed);
}

float DrivingStage::speed() const { return cab->splineController.front()->speed(); }

// Checks before each frame, so a condition that already holds costs none. It is evaluated once
// more at the end and must give the same answer when asked twice. A failed assertion leaves this
// function but not the test that called it.
void DrivingStage::runUntil(const std::function<bool()>& condition, float longestSeconds) {
  for (float waited = 0; waited < longestSeconds && !condition(); waited += frameSeconds) runFrames();
  ASSERT_TRUE(condition());
}

SceneObject& DrivingStage::hidden(std::string name) const { return root->addInactiveChild(std::move(name)); }

SceneObject& DrivingStage::trigger(std::string tag, float z, float length) const {
  // `z` is where the trigger begins: the centre lies half a length further on. At 2 up and 4 high,
  // it reaches from the ground to 4 and meets the train's collider.
  SceneObject& object = root->addChild("Trigger", {0, 2, z + length / 2});
  object.setTag(std::move(tag));
  object.add<BoxCollider>(Vec3(3, 4, length), Vec3(), Solidity::Trigger);
  return object;
}

}  // namespace lumbreck
