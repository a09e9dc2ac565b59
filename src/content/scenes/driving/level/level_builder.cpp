/*
 * Builds a level in passes over the features of its file, each pass in file order. First they all
 * lay track, then they all plan against the finished layout, and only then are objects made. The
 * track, scenery, train, cameras and screen come before the last pass, in which features wire
 * themselves to them through a LevelContext. The root stays inactive throughout.
 */
#include "content/scenes/driving/level/level_builder.h"

#include <optional>
#include <string_view>

#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/scenes/driving/level/level_parts.h"
#include "content/scenes/driving/level/level_route.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "game/levels/prefab_level_environment.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

TrackLayout layTracks(const LevelFile& file) {
  TrackLayout layout(file.alignment);
  for (const auto& feature : file.features) feature->layTrack(layout);
  return layout;
}

LevelPlan planLevel(const LevelFile& file, const TrackLayout& layout) {
  // The track plans are taken here, once every feature has laid its track; track added later would
  // be missing from the scenery.
  LevelPlan plan{layout, {.landscape = file.landscape, .seed = file.seed, .tracks = layout.trackPlans()}};
  plan.along = file.json["along"];
  for (const auto& feature : file.features) feature->plan(plan);
  return plan;
}

/// A place that some feature must have planned. A level in which none did is refused here, and nowhere else.
float plannedPlace(const LevelFile& file, const std::optional<float>& place, std::string_view missing) {
  // fail() throws, so the place is read only when there is one.
  if (!place) file.json["along"].fail(missing);
  return *place;
}

GameMaster& addGameMaster(SceneObject& root) {
  SceneObject& object = root.addChild("GameMaster");
  object.add<AudioSource>().ignoreListenerVolume = true;
  auto& master = object.add<GameMaster>();
  master.btn_click = sounds::clip(sounds::kButtonClick);
  return master;
}

}  // namespace

SceneObject& buildDrivingLevel(const LevelFile& file) {
  const TrackLayout layout = layTracks(file);
  const LevelPlan plan = planLevel(file, layout);
  // Both places are checked before the first object is made, so a level without them leaves
  // nothing behind.
  const float start = plannedPlace(file, plan.start, "needs a station or a \"start\" to begin at");
  const float finish = plannedPlace(file, plan.finish, "needs somewhere to finish, such as a \"final\" station");

  SceneObject& root = SceneObject::createInactive(file.name);
  root.add<PrefabLevelEnvironment>();
  root.add<LevelRoute>(layout);
  const RailNetwork tracks(root, layout);
  const Scenery scenery(root, plan.scenery);

  GameMaster& master = addGameMaster(root);
  const TrackId firstTrack = layout.playerTrack(start);
  // The plan's start is where the engine's middle stands, while a train is placed by its front,
  // half a car farther on.
  const TrainStart trainStart{tracks.spline(firstTrack), tracks.distanceOn(firstTrack, start + kCarLength / 2)};
  PlayerTrain train = addPlayerTrain(root, file, trainStart, master);
  auto& cameras = root.addChild("Cameras").add<CameraControllerScript>();
  addDrivingCameras(cameras, master, train, plan.startSide);
  const DrivingCanvas screen = addDrivingCanvas(root, master, train.move, cameras);

  SceneObject& props = root.addChild("Props");
  SceneObject& triggers = root.addChild("Triggers");
  master.Environment = triggers;
  LevelContext level{file, plan,  start,    finish, layout, tracks,  scenery,
                     root, props, triggers, train,  master, cameras, screen};
  // File order matters here too: addDestination() treats its first call differently from later
  // ones.
  for (const auto& feature : file.features) feature->build(level);
  addLevelParts(level);
  handWheelsToCab(train);
  return root;
}

}  // namespace lumbreck
