#include "content/scenes/driving/features/cranes/crane_stops.h"

#include "content/models/cranes/mobile_crane.h"
#include "content/scenery/lineside.h"
#include "content/scenes/driving/features/cranes/crane_screen.h"
#include "content/scenes/driving/features/freight/freight_yard.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderers/line_renderer.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/theme/widgets.h"
#include "game/world/cranes/crane_rigging.h"
#include "game/world/cranes/liftmanager.h"
#include "game/world/cranes/line_renderer_arrow.h"
#include "game/world/cranes/mobile_crane_controller.h"
#include "game/world/events/scene_switches.h"
#include "game/world/player_trigger.h"

namespace lumbreck {
namespace {

// In the crane's space. Every view looks out along the boom, more or less, so the buttons keep their meaning.
constexpr Viewpoint kFollowingView{{-14.5f, 16.5f, -15}, {5.5f, 4.6f, 0}, 52};
/// The lesson's yard is laid out by its timed holds; looking down on it steeply keeps what lies beside the track
/// from showing behind what stands on the wagon.
constexpr Viewpoint kTaughtFollowingView{{-2, 25, -11}, {5.5f, 4.6f, 0}, 52};
constexpr Viewpoint kOverheadView{{3, 30, -2}, {7, 0, -2}};
constexpr Viewpoint kCloseView{{-0.5f, 8.5f, -6}, {9, 2.6f, 0}};
constexpr Viewpoint kWideView{{-14, 12, 17}, {5, 5.5f, 0}};
constexpr float kFollowedShare = 0.6f;
/// Over the driving views, and under the shot that shows off new paintwork.
constexpr float kCameraDepth = 0.5f;

constexpr float kPractisedPace = 1.5f;
constexpr float kEngineVolume = 0.35f;
/// An automatic stop always rolls this far: it starts from 20 m/s and loses 2 m/s each second.
constexpr float kRollOut = 100;
constexpr float kBoardDistance = 190;
constexpr float kNoticeSeconds = 4;

SceneObject& addMount(SceneObject& parent, const Viewpoint& view) {
  return parent.addChild("CraneView", view.position, view.rotation());
}

/// The follower rides a fixed height over its target, so the target is put that far down the line of sight.
void addFollowing(SceneObject& camera, const MobileCraneController& crane, const Viewpoint& view) {
  SceneObject& dolly = crane.object().addChild("Dolly");
  auto& drift = dolly.add<Dolly>();
  drift.leader = crane.body;
  drift.share = kFollowedShare;
  const Vec3 sight = view.target - view.position;
  const Vec3 toTarget = sight * (SmoothFollowScript::kHeight / -sight.y);
  auto& follow = camera.add<SmoothFollowScript>();
  follow.target = dolly.addChild("Followed", view.position + toTarget, lookRotation(flattened(sight)));
  follow.distance = length(flattened(toTarget));
}

void addCameras(const LevelContext& level, liftmanager& stops, const MobileCraneController& crane, bool isTaught) {
  const Viewpoint& following = isTaught ? kTaughtFollowingView : kFollowingView;
  stops.camObj = inPlaceOfStaticView(addLevelCamera(level.root, "CraneCam", following, kCameraDepth));
  stops.camObj->setActive(true);
  addFollowing(*stops.camObj, crane, following);
  stops.camPos1 = addMount(crane.object(), kOverheadView);
  stops.camPos2 = addMount(*crane.object().findChild("Dolly"), kCloseView);
  stops.camPos3 = addMount(crane.object(), kWideView);
}

LineRendererArrow& addGuideLine(const LevelContext& level, const MobileCraneController& crane) {
  SceneObject& object = level.props.addChild("GuideLine");
  auto& line = object.add<LineRenderer>();
  line.startWidth = 0.05f;
  line.endWidth = 0.16f;
  line.startColor = rgb(0x7dffb0, 0.5f);
  line.endColor = rgb(0x4dff8a, 0.95f);
  auto& guide = object.add<LineRendererArrow>();
  guide.hook = crane.hook;
  return guide;
}

}  // namespace

liftmanager& addCraneStops(const LevelContext& level, const Pose& cranePose, bool isTaught) {
  auto& stops = level.props.addChild("CraneStops").add<liftmanager>();
  stops.CraneObj = level.addMarker("MobileCrane", cranePose);
  sounds::addSource(*stops.CraneObj, sounds::kCraneOutriggers);
  MobileCraneController& crane = buildMobileCrane(*stops.CraneObj, isTaught ? 1 : kPractisedPace);
  crane.rendererArrow = addGuideLine(level, crane);
  // The hook takes nothing else until it is well clear of what it has set down.
  crane.onPickupObject.subscribe(crane.hook, &SceneObject::setTag, std::string());
  crane.onCompleteOperation.subscribe(crane, &MobileCraneController::resetCrane);
  connectTask(level, crane, stops);
  stops.craneScript = crane;

  addCameras(level, stops, crane, isTaught);
  stops.craneControls = addCraneControls(level);
  stops.craneControls->setActive(true);
  level.screen.continueButton->onClick.subscribe(level.master, &GameMaster::cranecontiune_click);
  level.screen.continueButton->onClick.subscribe(stops, &liftmanager::nextloading);
  return stops;
}

void connectTask(const LevelContext& level, CS_Controller& task, liftmanager& stops) {
  task.toOpen = {sounds::addSoundObject(task.object(), "CraneEngine", sounds::kCraneEngineLoop, kEngineVolume)};
  task.toClose = {level.cameras.CameraBtnPanel};
  task.onCompleteOperation.subscribe(stops, &liftmanager::startTrain_Call);
}

void addCranePoint(const LevelContext& level, float at) {
  SceneObject& point = level.addTrigger("CranePoint", "cranepoint", at + kCarLength / 2 - kRollOut);
  SceneObject& notice =
      theme::notice(*level.screen.notices, "CraneAhead", "Crane yard: the train stops by itself", theme::Icon::Flag)
          .size({620, 104})
          .with<DelayOff>(kNoticeSeconds)
          .object();
  point.add<TrainDetector>().onArrive.subscribe(notice, &SceneObject::setActive, true);
  addNoticeBoard(level.props, level.linesidePose(at - kBoardDistance), "CRANE", rgb(0xf2c230), rgb(0x22252b));
}

}  // namespace lumbreck
