/*
 * Builds groups of pickups on a line, each group with its models, the toss splines they leave
 * along, an animation that refers to both and a trigger that refers to the animation. A pickup's
 * spline controller is created without a path and paused, so the pickup rests until it is sent
 * off. Reaching the end of its spline is what collects it.
 */
#include "content/scenes/track_puzzle/pickup_sets.h"

#include "content/scenes/track_puzzle/board.h"
#include "content/scenes/track_puzzle/puzzle_models.h"
#include "engine/render/mesh_renderer.h"
#include "game/modes/track/pickups.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kTossSpeed = 48;
constexpr float kCoinSpacing = 5.5f;
// A stack of three, two and one, in steps of 1.7, which is about the edge of a crate. The seventh
// stands behind it.
constexpr Vec3 kCratePlaces[] = {{-1.8f, 0.7f, 0}, {-0.9f, 2.4f, 0}, {0, 0.7f, 0},       {0, 4.1f, 0},
                                 {0.9f, 2.4f, 0},  {1.8f, 0.7f, 0},  {0.4f, 0.7f, -1.9f}};

/// A leap forward, out of the train's way.
Spline& addToss(SceneObject& set, Vec3 from, float sideways) {
  // With sideways at 4 the path passes 2.4 to the side, 7 up and 6 ahead, and ends 4 to the side,
  // 11 up and 16 ahead.
  const std::array points{from, from + Vec3(sideways * 0.6f, 7, 6), from + Vec3(sideways, 11, 16)};
  return Spline::through(set.addChild("Toss"), points);
}

/// It flies to the counter from the end of whichever spline it is sent along.
SplineController& addPickup(SceneObject& set, Vec3 position, bool isCoin) {
  SceneObject& pickup = set.addChild(isCoin ? "Coin" : "Crate", position);
  SceneObject& model = pickup.addChild("Model");
  model.add<MeshRenderer>(isCoin ? coinMesh() : crateMesh());
  if (isCoin) model.add<CoinRotate>();

  const Ref<Destroy> collect = pickup.add<Destroy>();
  collect->coin = isCoin;
  auto& controller = pickup.add<SplineController>(nullptr, 0, kTossSpeed);
  controller.pause();
  controller.controlPointReached.subscribe(collect, [collect](const ControlPointReached& event) {
    // Points along the way are reported too; without this test a pickup would be collected in the
    // middle of its toss.
    if (event.controller->spline()->endsAt(*event.point, Direction::Forward)) collect->Destroyy();
  });
  return controller;
}

SceneObject& addSet(SceneObject& parent, std::string name, Vec3 position) {
  return parent.addChild(std::move(name), position, alongTrack(position).rotation);
}

}  // namespace

void addCoins(SceneObject& parent, Vec3 position) {
  SceneObject& set = addSet(parent, "Coins", position);
  auto& animation = set.add<CoinAnimation>();
  // The left row is added in full before the right one, so the coins facing each other are
  // kPartnerOffset apart in moveToSplines. Keep the order of these loops.
  for (const float side : {-1.f, 1.f}) {
    for (int rank = 0; rank < CoinAnimation::kPartnerOffset; ++rank) {
      // Ranks 0, 1 and 2 lie at z -5.5, 0 and 5.5.
      const Vec3 place{side * 1.5f, 1.8f, static_cast<float>(rank - 1) * kCoinSpacing};
      SceneObject& coin = addPickup(set, place, true).object();
      // Set for just one coin of a facing pair, the right-hand one.
      coin.get<Destroy>()->play = side > 0;
      auto& mover = coin.add<MoveToSpline>();
      mover.run = false;
      // The toss begins 3 above the coin's resting place, so the coin has to be brought to it
      // first.
      mover.spline = addToss(set, place + kUp * 3.f, side * 4);
      mover.target = mover.spline->object().child(0);
      animation.moveToSplines.emplace_back(mover);
    }
  }
  auto& trigger = addTrigger(set, "Trigger", {}, {3, 3, 3 * kCoinSpacing}).add<AnimationTrigger>();
  trigger.coinAnimation = animation;
}

void addCrates(SceneObject& parent, Vec3 position) {
  SceneObject& set = addSet(parent, "Crates", position);
  auto& animation = set.add<cratesAnimation>();
  for (const Vec3& place : kCratePlaces) animation.splineController.emplace_back(addPickup(set, place, false));
  // Unlike the coins, the crates have no toss of their own: seven of them share these three, to
  // the left, straight on and to the right.
  animation.splines = {addToss(set, {-1, 2, 0}, -8), addToss(set, {0, 3, 0}, 0), addToss(set, {1, 2, 0}, 8)};
  auto& trigger = addTrigger(set, "Trigger", {}, {3, 3, 12}).add<AnimationTrigger>();
  trigger.cratesAnimation = animation;
  trigger.coins = false;
}

}  // namespace lumbreck::track_puzzle
