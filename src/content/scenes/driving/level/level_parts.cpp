/*
 * Adds what belongs to the level as a whole and to no single feature, by wiring together objects
 * that the LevelContext already holds. The train, the screen, the cameras and the game master must
 * therefore exist before addLevelParts runs. The helpers either fill in fields of those objects or
 * hang new components on them.
 */
#include "content/scenes/driving/level/level_parts.h"

#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/scenes/driving/level/route_map.h"
#include "content/scenes/driving/level/scoring.h"
#include "content/scenes/outdoors/outdoors.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/levels/prefab_level_environment.h"
#include "game/levels/prefab_level_shared_content.h"
#include "game/missions/game_master.h"
#include "game/presentation/sound/steam_engine.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/rules/train_collision_script2.h"
#include "game/train/train_move.h"
#include "game/world/events/scene_switches.h"
#include "game/world/guidance/hint_triggers.h"

namespace lumbreck {
namespace {

void connectScreen(LevelContext& level) {
  addCameraSteering(level.cameras);
  if (level.file.json.has("goal")) level.screen.goal->text = level.file.json["goal"].asString();
  auto& departureHint = level.master.fingeruP->add<Level3_TutHandler>();
  departureHint.UiScrolBar = level.train.move.ScrollbarSize;
  departureHint.FingrDown_Img = level.master.fingeruP;
  // Both sets of rules get the same four panels, so a warning looks the same whichever of them
  // raises it.
  for (TrainRulesBase* rules : std::initializer_list<TrainRulesBase*>{&level.train.rules, &level.train.secondRules}) {
    rules->SpeedLimitUI = level.screen.SpeedLimitUI;
    rules->SpeedCrossUI = level.screen.SpeedCrossUI;
    rules->StationCrossUI = level.screen.StationCrossUI;
    rules->TrackBusyUI = level.screen.TrackBusyUI;
  }
}

void addSteamBeat(LevelContext& level) {
  if (level.train.kind != TrainKind::Steam) return;
  // The search takes in inactive objects, and its result is used unchecked: a steam engine's model
  // must hold an Animator somewhere in its tree.
  auto& steam = level.train.engine().findInTree<Animator>(Include::Inactive)->object().add<SteamEngine>();
  steam.TrainMoveScript = level.train.move;
  steam.ScrollbarSize = level.train.move.ScrollbarSize;
}

SceneObject& makeMusic() {
  // Created inactive, so that the source and both clips are in place before the component can
  // wake. The source starts with the same piece as otherClip1.
  SceneObject& object = SceneObject::createInactive("Music");
  auto& music = object.add<BackgroundMusic>();
  music.A1 = sounds::addSource(object, sounds::kJourneyMusic[0], sounds::kMusicVolume / 2);
  music.otherClip1 = sounds::clip(sounds::kJourneyMusic[0]);
  music.otherClip2 = sounds::clip(sounds::kJourneyMusic[1]);
  return object;
}

void mountMusic(LevelContext& level) {
  // This stores the function and not an object: no music exists until the mount is carried out.
  level.root.add<PrefabLevelSharedContent>().mounts.push_back({.prefab = makeMusic, .parent = level.root});
}

}  // namespace

void addLevelParts(LevelContext& level) {
  // The root must already carry a PrefabLevelEnvironment, as the pointer is not checked.
  setUpLevelAir(*level.root.get<PrefabLevelEnvironment>(), level.file.landscape, level.file.json);
  connectScreen(level);
  addScoring(level);
  addSteamBeat(level);
  addRouteMaps(level);
  mountMusic(level);
}

}  // namespace lumbreck
