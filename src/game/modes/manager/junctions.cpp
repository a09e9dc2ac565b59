/*
 * Sets points by tap and keeps the arrows in step with `useJunction`. `GAmeManager::lockJunction`
 * sets `PathDecider`, and the last car's trigger clears it after a short wait; in between, taps do
 * nothing. In the conductor's scene the points then return to straight on.
 */
#include "game/modes/manager/junctions.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/level_identity.h"
#include "game/modes/manager/game_manager.h"
#include "game/train/rules/tag_rules.h"
#include "kits/spline/control_point.h"

namespace lumbreck::manager {
namespace {

constexpr Color kRouteColor{0, 1, 0, 1};
constexpr float kUnlockSeconds = 0.5f;
constexpr float kSpringBackSeconds = 0.1f;

}  // namespace

void Change_Path::showRoute(bool branches) const {
  Left_Path->setActive(branches);
  Right_Path->setActive(!branches);
  (branches ? Left_Path : Right_Path)->get<MeshRenderer>()->ownMaterial().setColor("_Color", kRouteColor);
}

void Change_Path::onStart() {
  PathDecider = false;
  showRoute(false);
}

void Change_Path::pathChangeClicked() {
  if (PathDecider) return;
  path->useJunction = !path->useJunction;
  showRoute(path->useJunction);
}

void Change_Path::onTap() {
  if (PathDecider) return;
  pathChangeClicked();
  const GAmeManager& game = *GAmeManager::_instace;
  // Read after the switch: throwing to the branch puts away one hint, setting back to straight on
  // the other.
  setActiveIfSet(path->useJunction ? game.pathchangetutortrig : game.TMlvl3Obj, false);
}

void Change_Path::Offtrackchange() {
  // Goes through the tap's own path, so the lock is respected and the arrows follow.
  if (path->useJunction) pathChangeClicked();
}

void PathDeciderTrue::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kJunctionLockTag)) return;
  ChangPathScript = other.object().get<pathdata>();
  startSequence(release(ChangPathScript->cp));
}

// Each junction has its own wait, since a fast train may be on the next one before this one is free.
Sequence PathDeciderTrue::release(Ref<Change_Path> junction) const {
  co_await seconds(kUnlockSeconds);
  // The lock must come off first, or `Offtrackchange` would do nothing. The points spring back 0.6
  // seconds after the trigger.
  junction->Pathdecider_delay();
  co_await seconds(kSpringBackSeconds);
  if (!NotChange && LevelIdentity::CurrentName() == kTrainManagerSecondSceneName) junction->Offtrackchange();
}

void AutoChangeTrackScript::onTriggerEnter(Collider& other) {
  if (other.object().hasTag(kAiTrainTag)) path->useJunction = true;
}

}  // namespace lumbreck::manager
