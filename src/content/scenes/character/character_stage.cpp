/*
 * Fills the scene's world and records in the manager what the customizer works with: two cameras,
 * two characters, their parent and the marker at the cab door. The builder functions run in
 * sequence and pass objects on through the manager, so the cameras have to exist before the
 * characters that refer to them. The characters' parent, the walk camera and the door marker start
 * out inactive. Positions hang on a few shared constants, with the platform's height as the floor.
 */
#include "content/scenes/character/character_stage.h"

#include "content/modelling/mesh_builder.h"
#include "content/models/characters/character.h"
#include "content/models/people/human_motion.h"
#include "content/models/people/platform_people.h"
#include "content/models/trains/train_model.h"
#include "content/scenery/scenery.h"
#include "content/scenes/character/photo_studio.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/controls/panel.h"
#include "game/customizer/scene_companions.h"
#include "game/customizer/turntable.h"
#include "game/customizer/walk/player_camera.h"
#include "game/customizer/walk/third_person.h"
#include "game/theme/palette.h"
#include "game/world/events/scene_switches.h"

namespace lumbreck {
namespace {

using Manager = characterCustomizationManager;

// The line runs along z with the platform on its right. The character faces −z, with the train behind it.

constexpr Vec3 kTurntable{3.5f, kPlatformHeight, 0};
// The trains' origin along the line. They are turned to face −z, so a smaller z is further
// forward: the diesel's door at 11.4 lies 4.1 ahead of this point, the steam engine's at 17 lies
// 1.5 behind it.
constexpr float kEngineMiddle = 15.5f;
constexpr Vec3 kCabDoor{2.55f, kPlatformHeight, 10.8f};
/// The diesel's cab sits a little further back, and the steam engine's behind its boiler.
constexpr Vec3 kDieselCabDoor{2.55f, kPlatformHeight, 11.4f};
constexpr Vec3 kSteamCabDoor{2.55f, kPlatformHeight, 17};
/// The clear part of the platform, which the character cannot leave.
constexpr Bounds kWalkway{{1.85f, kPlatformHeight, -7}, {5.3f, kPlatformHeight + 4, 20}};
constexpr int kViewBlockingLayer = 8;

constexpr float kFieldOfView = 30;
constexpr float kCameraDistance = 4.1f;
constexpr Vec3 kCameraAngles{3, -2, 0};
/// How far left of the picture's middle the character stands, for each metre it is from the camera.
constexpr float kRoomForPanel = 0.195f;
// Both cameras leave out the photo studio's layer, so that whatever is put there for a portrait
// does not appear in the scene itself.
constexpr LayerMask kVisibleLayers = ~layerBit(PhotoStudio::kLayer);

void addStation() {
  constexpr float kLineStart = -120;
  SceneObject& world = SceneObject::create("World");
  SceneryPlan plan{.landscape = Landscape::Suburb, .seed = 134};
  plan.tracks = {{{kForward * kLineStart, kForward * 260.f}, true, true}};
  // Places along a track are distances from its start, so kLineStart is taken off: 104 and 244
  // stand for z −16 and 124.
  plan.stations = {{"Lumbreck", {0, -16 - kLineStart, 124 - kLineStart}, TrackSide::Right}};
  const Scenery scenery(world, plan);
  // Centred on z 52 and 48 long, the crowd begins at 28, beyond the walkway's end at 20 and so out
  // of the character's way.
  addWaitingCrowd(world, {.middle = {kForward * 52.f}, .length = 48, .seed = 4}, 9);

  SceneObject& sun = world.addChild("Sun", {}, euler(38, -36, 0));
  sun.add<Light>(LightType::Directional, rgb(0xfff3e0), 1);
  RenderSettings::current().shadowDistance = 22;
  RenderSettings::current().fogDensity = 0.0016f;
  sounds::addSoundObject(world, "Ambience", sounds::kOutdoorLoop, 0.3f).setActive(true);
}

void addTrains() {
  SceneObject& trains = SceneObject::create("Trains");
  trains.setPose({kForward * kEngineMiddle, euler(0, 180, 0)});
  auto& display = trains.add<selecttrainincharactercustomization>();
  for (const TrainKind kind : kTrainKinds) display.TrainModels.emplace_back(addStandingTrain(trains, {kind}, 4));
  SceneObject& hull = trains.addChild("Hull");
  hull.setLayer(kViewBlockingLayer);
  // Turned round with the trains, the box reaches from half a car ahead of the engine's middle to
  // one and a half cars behind it.
  hull.add<BoxCollider>(Vec3(2 * kCarHalfWidth + 0.4f, 5, 2 * kCarLength), Vec3(0, 2.5f, -kCarLength / 2));
}

void addWalkway() {
  constexpr float kThickness = 4;
  SceneObject& walkway = SceneObject::create("Walkway");
  const Vec3 size = kWalkway.size();
  // The floor is as thick as the walkway is high, 4, and is lowered by that much. Its centre is
  // then 2 below the platform and its top level with it.
  walkway.add<BoxCollider>(size + Vec3(kThickness, 0, kThickness), kWalkway.center() - kUp * size.y).friction = 0;
  for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
    // The mix picks a value per axis: the wall's thickness along its side, the widened walkway
    // size along the other two, which makes neighbouring walls overlap at the corners. For the
    // right wall, the centre is at x 3.575 + 3.725 = 7.3 and the inner face 2 nearer, at 5.3,
    // exactly the walkway's edge.
    const Vec3 extents = glm::mix(size + kThickness, Vec3(kThickness), glm::abs(side));
    walkway.add<BoxCollider>(extents, kWalkway.center() + side * (size + kThickness) / 2.f).friction = 0;
  }
}

void addDriverTarget(Manager& manager) {
  SceneObject& target = SceneObject::create("DriverTarget");
  target.setPosition(kCabDoor);
  target.setTag(std::string(kDriverTargetTag));
  // A trigger reports the touch without stopping the character. Raising it by half its height
  // stands it on the platform.
  target.add<BoxCollider>(Vec3(1.2f, 4, 0.9f), kUp * 2.f, Solidity::Trigger);
  auto& door = target.add<CabiCameraPos>();
  door.Train1CabinPos = SceneObject::create("DieselCabDoor");
  door.Train1CabinPos->setPosition(kDieselCabDoor);
  door.Train2CabinPos = SceneObject::create("SteamCabDoor");
  door.Train2CabinPos->setPosition(kSteamCabDoor);

  MeshBuilder mesh;
  SceneObject& marker = target.addInactiveChild("Marker");
  mesh.paint(theme::kAccent, kGlowing).tube(layerAt(arcOutline({}, Vec2(0.55f), 0, 360, 32), kUp * 0.02f), 0.035f);
  marker.add<MeshRenderer>(mesh.build()).castsShadows = false;
  mesh.paint(theme::kAccent, {.gloss = 120, .glow = 110})
      .cone(kUp * 0.4f, {}, 0.3f)
      .cylinder(kUp * 0.4f, kUp * 0.8f, 0.13f);
  marker.addChild("Arrow").add<MeshRenderer>(mesh.build());
  // The clip finds the arrow by its child name, so the two must match. The first and last keys are
  // equal, which keeps the loop from jumping.
  marker.add<Animator>(
      playing(AnimationClip("Bob").move("Arrow", {{0, kUp * 2.1f}, {0.6f, kUp * 2.4f}, {1.2f, kUp * 2.1f}}).looped()));
  manager.targetMarker = marker;
}

/// Set flush into the platform, so that the character walks straight off it.
SceneObject& addTurntable(SceneObject& parent) {
  MeshBuilder mesh;
  mesh.paint(rgb(0x35302b)).cylinder({}, kUp * 0.003f, 0.66f, 48);
  mesh.paint(theme::kAccent).cylinder({}, kUp * 0.005f, 0.62f, 48);
  // Marks where the plate's vertices begin, so that the edit below leaves the two discs under it
  // as they were painted.
  const std::uint32_t plate = mesh.vertexCount();
  mesh.paint(kWhite).lathe({{0.58f, 0.007f}, {0.4f, 0.008f}, {0.22f, 0.009f}, {0, 0.01f}}, 48, 180);
  // Darker under the feet, where the sun's shadow is too coarse to reach.
  mesh.edit(
      [](Vertex& vertex) {
        // Brightness runs from half within 0.05 of the centre to full at 0.45 and beyond; on the
        // ring at 0.22 it comes to about 0.69.
        vertex.color = pack(rgb(0xb9ab96).shaded(lerp(0.5f, 1.f, smoothStep(0.05f, 0.45f, length(vertex.position)))));
        vertex.normal = kUp;
      },
      plate);
  SceneObject& turntable = parent.addChild("Turntable");
  turntable.add<MeshRenderer>(mesh.build()).castsShadows = false;
  return turntable;
}

CharacterCustomization& addWalkingCharacter(SceneObject& parent, Build build, SceneObject& walkCamera) {
  CharacterCustomization& customizer = makeCharacter(build);
  customizer.CharacterName = kSavedCharacter;
  customizer.Autoload = true;
  SceneObject& character = customizer.object();
  // Keeping the local pose puts the character on the turntable and gives it the parent's half turn
  // toward the camera.
  character.setParent(parent, Keep::Local);
  character.add<Animator>(playerGraph());
  // Without the frozen rotation, contacts could tip the capsule over.
  character.add<RigidBody>(Motion::Dynamic, 70).freezeRotation = true;
  // The animation sets its speed, which friction would only take away from.
  character.add<CapsuleCollider>(0.3f, 1.76f, kUp * 0.88f).friction = 0;
  character.add<AudioSource>().volume = 0.6f;
  auto& walker = character.add<ThirdPersonCharacter>();
  walker.m_JumpPower = 4.1f;
  walker.m_StepInterval = 0.3f;
  for (const sounds::Path step : sounds::kFootsteps) walker.m_FootstepSounds.push_back(sounds::clip(step));
  character.add<ThirdPersonUserControl>().m_Cam = walkCamera;
  character.add<charactermanager>();
  return customizer;
}

// Needs both cameras and the UI manager to be set in the manager already, since it dereferences
// all three. The male character starts as the selected one, but the parent is still inactive, so
// switching him on does not show him yet.
void addCharacters(Manager& manager) {
  SceneObject& parent = SceneObject::createInactive("Characters");
  parent.setPose({kTurntable, euler(0, 180, 0)});
  // The stand is kept apart from the inactive parent, so the turntable shows even while the
  // characters do not.
  addTurntable(SceneObject::create("Stand")).setPosition(kTurntable);
  parent.addChild("Nobody");
  manager.FemaleCharacter = addWalkingCharacter(parent, Build::Female, *manager.chractercamera);
  manager.maleCharacter = addWalkingCharacter(parent, Build::Male, *manager.chractercamera);
  manager.customizer = manager.SelectedCharacter = manager.maleCharacter;
  manager.maleCharacter->object().setActive(true);
  manager.CharacterCustomizationParent = manager.ccUIManager->CharacterParent = parent;
  auto& saved = parent.add<SelectCharacter>();
  saved.MaleCharacter = manager.maleCharacter->object();
  saved.FeMaleCharacter = manager.FemaleCharacter->object();
  for (const Ref<SceneObject>& character : {saved.MaleCharacter, saved.FeMaleCharacter}) {
    // Turned a little toward the camera, which looks on from the side of the panel.
    character->setLocalRotation(euler(0, -8, 0));
    auto& swipe = manager.Camera->add<CharacterRotation>();
    swipe.character = character;
    swipe.rotationSpeed = 30;
  }
}

/// Where the rig must be for the camera to see the character at that height from that far.
Vec3 rigPosition(float height, float distance) {
  // The eye hangs kCameraDistance behind the rig, so the rig moves forward by whatever that
  // exceeds the wanted distance. At 1.15 the rig goes 2.95 forward and 0.224 to the right, which
  // leaves the eye 1.15 back. The sideways shift grows with the distance, so the character keeps
  // the same place across the picture in each shot.
  return kTurntable + kUp * height +
         euler(kCameraAngles) * Vec3(kRoomForPanel * distance, 0, kCameraDistance - distance);
}

void addCustomizerCamera(Manager& manager) {
  // In the order of CameraShot, whose values index this list.
  manager.positions = {rigPosition(0.88f, 4.25f), rigPosition(1.56f, 1.15f), rigPosition(1.56f, 1.35f)};
  SceneObject& rig = SceneObject::create("CameraRig");
  rig.setPose({manager.positions[kWholeFigure], euler(kCameraAngles)});
  auto& controller = rig.add<CameraController>();
  // The limits are on the scale of the eye's local z: −4.1 at rest and −3.5 at the nearest. The
  // face shot can therefore close from 1.15 to 0.55.
  controller.ZoomMax = -kCameraDistance;
  // The closest shot is 1.15 away, so zooming in never passes through the face.
  controller.ZoomMin = 0.6f - kCameraDistance;
  SceneObject& eye = rig.addChild("Camera", kForward * -kCameraDistance);
  eye.setTag(Camera::kMainTag);
  eye.add<Camera>(CameraSettings{.fieldOfView = kFieldOfView, .nearClip = 0.2f, .cullingMask = kVisibleLayers});
  eye.add<AudioListener>();
  manager.Camera = rig;
}

void addWalkCamera(Manager& manager) {
  // Created inactive, because it carries the main tag and an audio listener just as the
  // customizer's camera does, and the scene should start with one of each.
  SceneObject& eye = SceneObject::createInactive("WalkCamera");
  eye.setTag(Camera::kMainTag);
  eye.add<Camera>(CameraSettings{.fieldOfView = 62, .nearClip = 0.1f, .cullingMask = kVisibleLayers});
  eye.add<AudioListener>();
  auto& follow = eye.add<PlayerCamera>();
  // The hull of the trains is put on this layer, so that the camera takes it for an obstacle.
  follow.lineOfSightMask = layerBit(kViewBlockingLayer);
  follow.startingrotation = euler(9, 0, 0);
  follow.targetOffset = {0, 1.35f, 0};
  follow.cameraDistance = 3;
  follow.xSpeed = follow.ySpeed = 22;
  follow.yMinLimit = -22;
  manager.chractercamera = eye;
}

}  // namespace

void buildCharacterStage(Manager& manager) {
  addStation();
  addTrains();
  addWalkway();
  addDriverTarget(manager);
  addCustomizerCamera(manager);
  addWalkCamera(manager);
  addCharacters(manager);
}

}  // namespace lumbreck
