/*
 * Turns places along the route into poses, triggers and train starts for the features that build a
 * level. The other triggers are all made by addTriggerOn(), which puts the box on a track; gates
 * are then widened to reach across the neighbouring tracks. Arrival callbacks are gates with a
 * detector, and the second rules' collider is switched by two of them.
 */
#include "content/scenes/driving/level/level_context.h"

#include <utility>

#include "content/scenery/lineside.h"
#include "engine/physics/collider.h"
#include "game/missions/game_master.h"
#include "game/train/rules/train_collision_script2.h"
#include "game/world/player_trigger.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr float kTriggerWidth = 3;
constexpr float kTriggerHeight = 6;
constexpr float kSecondRulesWatch = 15;
// Centred on the player's track, so a gate reaches six lanes to either side.
constexpr float kGateWidth = 12 * kLaneSpacing;

}  // namespace

Pose LevelContext::linesidePose(float at) const {
  const int lane = layout.playerLane(at);
  // The left is chosen only when the right is taken and the left is not. With tracks on both
  // sides, the board stands on the right.
  const bool leftIsFreer = layout.trackIn(lane + 1, at) && !layout.trackIn(lane - 1, at);
  return pose(at, leftIsFreer ? -kLinesideOffset : kLinesideOffset);
}

SceneObject& LevelContext::addMarker(std::string name, const Pose& pose) const {
  return props.addChild(std::move(name), pose.position, pose.rotation);
}

SceneObject& LevelContext::addTrigger(std::string name, std::string tag, float at, float length) const {
  return addTriggerOn(layout.playerTrack(at), std::move(name), std::move(tag), at, length);
}

SceneObject& LevelContext::addTriggerOn(TrackId track, std::string name, std::string tag, float at,
                                        float length) const {
  // The box is centred on its pose, so half the length is added to make it begin at `at`: a
  // trigger at 500 of length 2 has its middle at 501 and ends at 502.
  const Pose middle = layout.pose(track, at + length / 2);
  SceneObject& trigger = triggers.addChild(std::move(name), middle.position, middle.rotation);
  trigger.setTag(std::move(tag));
  trigger.add<BoxCollider>(Vec3(kTriggerWidth, kTriggerHeight, length), kUp * (kTriggerHeight / 2), Solidity::Trigger);
  return trigger;
}

SceneObject& LevelContext::addGate(std::string name, std::string tag, float at) const {
  SceneObject& gate = addTrigger(std::move(name), std::move(tag), at);
  BoxCollider& box = *gate.get<BoxCollider>();
  box.setSize({kGateWidth, box.size().y, box.size().z});
  return gate;
}

SceneObject& LevelContext::addTriggerForSecondRules(std::string name, std::string tag, float at) const {
  const Ref<SphereCollider> feeler = train.secondRules.object().add<SphereCollider>(0.5f, Vec3(), Solidity::Trigger);
  // Off until the first detector, so that the second rules do not react to triggers on the way.
  // For a trigger at 500, the feeler works from 485 to 515.
  feeler->setEnabled(false);
  addTrigger("StartSecondRules", "CollScript2", at - kSecondRulesWatch);
  whenTrainReaches(at - kSecondRulesWatch, [feeler] { feeler->setEnabled(true); });
  whenTrainReaches(at + kSecondRulesWatch, [feeler] { feeler->setEnabled(false); });
  return addTrigger(std::move(name), std::move(tag), at);
}

void LevelContext::whenTrainReaches(float at, std::function<void()> action) const {
  auto& detector = addGate("Detector", "", at).add<TrainDetector>();
  detector.onArrive.subscribe(detector, std::move(action));
}

TrainStart LevelContext::trainStart(TrackId track, float frontAt, Direction facing) const {
  return {tracks.spline(track), tracks.distanceOn(track, frontAt), facing};
}

void LevelContext::addDestination(SceneObject& marker) const {
  // The first marker fills both targets and later ones replace only TargetObjMulti. After two
  // calls, TargetObj is the first place and TargetObjMulti the second.
  if (!master.TargetObj) master.TargetObj = marker;
  master.TargetObjMulti = marker;
}

}  // namespace lumbreck
