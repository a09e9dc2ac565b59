/*
 * Builds the views of a driving level and hands them to the camera controller and the game master.
 * Viewpoints are written once, for a platform on the right, and mirrored for the left. Cameras are
 * made inactive, and only the static view is switched on here. What a view hangs from decides how
 * it moves: the engine, a lift on the engine, a coach, or the rig itself. Steering and aiming look
 * up cameras through the rig, so addDrivingCameras() has to come before them.
 */
#include "content/scenes/driving/level/camera_rig.h"

#include <utility>

#include "content/models/trains/coach_interior.h"
#include "content/scenes/driving/level/player_train.h"
#include "content/scenes/driving/level/view_lift.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_behaviours.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/cameras/camera_shots.h"
#include "game/presentation/cameras/smooth_follow_script.h"

namespace lumbreck {
namespace {

// All in the engine's space, for a platform on the right.

constexpr Viewpoint kIntroStart{{-3.5f, 3.5f, 27}, {0, 3.5f, -24}, 42};
constexpr Vec3 kIntroEnd{4.2f, 3.5f, 15.5f};
constexpr float kIntroSpeed = 2.2f;
constexpr Viewpoint kPaintworkView{{-6.5f, 3, 17}, {0, 2.2f, 1}, 42};
constexpr Viewpoint kPlatformView{{3.9f, 3.9f, -1}, {2, 2.3f, -22}, 40};
constexpr Viewpoint kFarewellView{{-8, 10, 30}, {2, 2, -14}, 45};

/// The static view looks along the train's flank, from above the masts, at a point behind the engine: from far enough
/// back that the whole engine stands in the middle of the screen, above the gauges at its foot.
constexpr Vec3 kFollowedPoint{-3.4f, 4.4f, -12};
constexpr float kFollowDistance = 17;
constexpr float kFollowYaw = 10;

constexpr Vec3 kOrbitCenter{0, 3, 2};
constexpr float kOrbitRadius = 19;
constexpr Vec2 kOrbitAngles{9, -20};
// The lowest and the highest pitch, unlike kOrbitAngles, which holds a pitch and a yaw.
constexpr Vec2 kOrbitPitchRange{2, 65};

constexpr float kInsideFieldOfView = 58;
constexpr Vec2 kCabAngles{4, 0};
// Limits to either side of straight ahead, not of the starting angles: from a pitch of 4, the view
// has 18 degrees left one way and 26 the other.
constexpr Vec2 kCabReach{22, 65};
constexpr float kCabDragDegrees = 70;
constexpr float kCoachNearClip = 0.15f;
/// Without a coach to ride in, the car view rides on the engine's roof.
constexpr Viewpoint kRoofView{{1.1f, 4.9f, 1}, {1.1f, 3.5f, 20}, kInsideFieldOfView};

/// What the outside views draw in rather than look through or stand in: the ground, and the outlines of trees,
/// buildings, girders and canopies.
constexpr LayerMask kOutsideViewSolids = layerBit(kOutlineLayer) | layerBit(Camera::kLandscapeLayer);

/// The opening shots come on while a driving view may be showing too.
constexpr float kShotDepth = 1;

// Mirrors across the engine's length: {4.2, 3.5, 15.5} becomes {-4.2, 3.5, 15.5} for a platform on
// the left.
Vec3 onSide(Vec3 point, TrackSide side) { return {point.x * signOf(side), point.y, point.z}; }

Pose followedPose(TrackSide side) { return {onSide(kFollowedPoint, side), euler(0, kFollowYaw * signOf(side), 0)}; }

// Moves and turns the object only; the field of view in `view` is not applied.
void place(SceneObject& object, const Viewpoint& view) {
  object.setLocalPosition(view.position);
  object.setLocalRotation(view.rotation());
}

// A layer between the engine and a view, so that the view can be raised without changing its own
// place. Each call adds another, so the static and main views have one each.
SceneObject& addLift(SceneObject& engine) { return engine.addChild("ViewLift").add<ViewLift>().object(); }

void addOpeningShots(CameraControllerScript& rig, SceneObject& engine, TrackSide side) {
  // The stage copies the engine's pose but belongs to the rig, so the intro stays where the train
  // stood. The engine must be at its start by now. The paintwork camera below is the engine's
  // child and goes with it.
  SceneObject& stage = rig.object().addChild("Opening", engine.position(), engine.rotation());
  const Viewpoint start = kIntroStart.on(side);
  rig.AnimationCameraObj = addLevelCamera(stage, "IntroCamera", start, kShotDepth);
  auto& glide = rig.AnimationCameraObj->add<CameraAnimation>();
  glide.Target1 = stage.addChild("IntroEnd", onSide(kIntroEnd, side));
  glide.TruckLook = stage.addChild("IntroLook", start.target);
  glide.speed = kIntroSpeed;
  rig.CustomizationCamera = addLevelCamera(engine, "CustomizationCamera", kPaintworkView.on(side), kShotDepth);
}

void addStaticView(CameraControllerScript& rig, GameMaster& master, SceneObject& engine, TrackSide side) {
  // Hangs from the rig rather than the engine and is given no viewpoint, as it follows the target
  // set below.
  SceneObject& camera = addLevelCamera(rig.object(), "StaticCam (1)", {});
  auto& follow = camera.add<SmoothFollowScript>();
  follow.target = addLift(engine).addChild("FollowedPoint", followedPose(side).position, followedPose(side).rotation);
  follow.distance = kFollowDistance;
  camera.add<SpeedFovCamera>();
  auto& sight = camera.add<ClearSight>();
  // The same object as the follow target, so both keep to one point when a station's gate shifts
  // it to the other side.
  sight.target = follow.target;
  sight.arm.solids.layers = kOutsideViewSolids;
  camera.setActive(true);
  rig.StaticCameraObj = camera;
  master.MainStaticCamera = camera;
  master.mainstaticampos = rig.object().addChild("StaticCameraReturn");
}

void addMainView(CameraControllerScript& rig, SceneObject& engine) {
  // The camera sits 19 m behind this pivot and looks at it, so turning the pivot alone swings the
  // view round the engine. OrbitArm gets the same radius to match.
  SceneObject& pivot = addLift(engine).addChild("Orbit", kOrbitCenter, euler(kOrbitAngles.x, kOrbitAngles.y, 0));
  rig.MainCameraObj = addLevelCamera(pivot, "MainCamera", {-kForward * kOrbitRadius, {}});
  rig.MainCameraObj->add<SpeedFovCamera>();
  // Swung round, it would go into the ground beside a cutting, into the trees and houses by the line, or into girders.
  auto& arm = rig.MainCameraObj->add<OrbitArm>();
  arm.radius = kOrbitRadius;
  arm.arm.solids.layers = kOutsideViewSolids;
}

void addCabView(CameraControllerScript& rig, const PlayerTrain& train) {
  SceneObject& seat = train.engine().addChild("DriverSeat", cabEye(train.kind));
  rig.CabinCameraObj = addLevelCamera(seat, "CabinCamera", {{}, kForward, kInsideFieldOfView});
  rig.CabinCameraObj->setLocalRotation(euler(kCabAngles.x, kCabAngles.y, 0));
  // A child of the seat, not of the camera, so that the cab stays still when a drag turns the
  // driver's head.
  SceneObject& cab = seat.addInactiveChild("Cab");
  addCabInterior(cab, train.kind);
  rig.CabinCameraObj->add<ViewInterior>().interior = cab;
}

void addCarView(CameraControllerScript& rig, GameMaster& master, const PlayerTrain& train) {
  // Body 1 below exists only if there is a coach. Without one, no saloon is built and no seated
  // passengers are registered.
  if (train.coaches == 0) {
    rig.CarCameraObj = addLevelCamera(train.engine().addChild("RoofMount"), "CarCamera", kRoofView);
    rig.CarCameraObj->setLocalRotation({});
    return;
  }
  SceneObject& coach = train.consist.body(1);
  rig.CarCameraObj = addLevelCamera(coach, "CarCamera", {kCoachEye, kCoachEye + kCoachGaze, kInsideFieldOfView});
  rig.CarCameraObj->get<Camera>()->nearClip = kCoachNearClip;
  SceneObject& saloon = coach.addInactiveChild("Saloon");
  addCoachInterior(saloon, train.kind);
  rig.CarCameraObj->add<ViewInterior>().interior = saloon;
  const auto rigIndex = static_cast<std::size_t>(train.kind);
  // A kind past the end of the list falls back to the first group: with 3 groups, kind 2 keeps
  // group 2 and kind 5 gets group 0. The group is also the passengers' seed.
  const std::size_t group = rigIndex < master.StaticPassangers.size() ? rigIndex : 0;
  master.StaticPassangers[group] = addSeatedPassengers(saloon, static_cast<std::uint32_t>(group));
}

void addExitCamera(CameraControllerScript& rig, SceneObject& engine, TrackSide side) {
  rig.CameraExit = addPlatformCamera(engine, "ExitCamera", side);
  auto& cut = rig.CameraExit->add<CameraExitAnim>();
  cut.CamAnimExit = rig.CameraExit;
  cut.CamTarget2 = engine.addChild("FarewellView");
  // Has to come last, as it reaches the farewell view through the component filled in above, and
  // that view has no pose until then.
  aimExitCamera(rig, side);
}

}  // namespace

Viewpoint Viewpoint::on(TrackSide side) const { return {onSide(position, side), onSide(target, side), fieldOfView}; }

SceneObject& addLevelCamera(SceneObject& parent, std::string name, const Viewpoint& view, float depth) {
  SceneObject& object = parent.addInactiveChild(std::move(name), view.position, view.rotation());
  object.setTag(Camera::kMainTag);
  auto& camera = object.add<Camera>();
  camera.fieldOfView = view.fieldOfView;
  camera.depth = depth;
  camera.cullingMask = ~(layerBit(kMinimapLayer) | layerBit(kFullMapLayer));
  // Each camera carries its own listener, so the level is heard from the view that is active.
  object.add<AudioListener>();
  return object;
}

SceneObject& addPlatformCamera(SceneObject& engine, std::string name, TrackSide side) {
  return addLevelCamera(engine, std::move(name), kPlatformView.on(side), kShotDepth);
}

void keepStaticViewClearOf(TrackSide side, CameraControllerScript& rig, SceneObject& trigger) {
  auto& shift = trigger.add<FollowedPointShift>();
  // The static view must already exist. The destination is in the space of the point's parent, the
  // lift, so a shift and a lift can happen together.
  shift.point = rig.StaticCameraObj->get<SmoothFollowScript>()->target;
  shift.destination = followedPose(side);
}

void aimExitCamera(CameraControllerScript& rig, TrackSide side) {
  place(*rig.CameraExit, kPlatformView.on(side));
  place(*rig.CameraExit->get<CameraExitAnim>()->CamTarget2, kFarewellView.on(side));
}

void addDrivingCameras(CameraControllerScript& rig, GameMaster& master, const PlayerTrain& train, TrackSide side) {
  rig.GameMasterScript = master;
  rig.EnterPassanger = rig.object().addInactiveChild("NoPassengers");
  addOpeningShots(rig, train.engine(), side);
  addStaticView(rig, master, train.engine(), side);
  addMainView(rig, train.engine());
  addCabView(rig, train);
  addCarView(rig, master, train);
  addExitCamera(rig, train.engine(), side);
}

void addCameraSteering(CameraControllerScript& rig) {
  auto& orbit = rig.MainCameraTouchArea->add<DragLook>();
  // Turns the parent, which carries the camera round the engine. The cab view below turns the
  // camera itself, so the eye stays in place.
  orbit.pivot = rig.MainCameraObj->parent();
  // The angles the pivot was built with; others would make the view jump when steering takes over.
  orbit.angles = kOrbitAngles;
  // Only the pitch is limited here; the yaw keeps the component's own limits.
  orbit.least.x = kOrbitPitchRange.x;
  orbit.most.x = kOrbitPitchRange.y;

  auto& head = rig.CabinCameraTouchArea->add<DragLook>();
  head.pivot = rig.CabinCameraObj;
  head.degreesAScreen = kCabDragDegrees;
  head.angles = kCabAngles;
  head.least = -kCabReach;
  head.most = kCabReach;

  auto& turn = rig.CarCameraTouchArea->add<CameraRotate>();
  turn.CarCamObj = rig.CarCameraObj;
  ui::Node(*rig.CarCameraTouchArea).onPress(turn, &CameraRotate::Click1).onRelease(turn, &CameraRotate::click2);
}

}  // namespace lumbreck
