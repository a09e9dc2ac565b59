/*
 * Starts move tweens on scene objects and compares their positions as time runs, both for the
 * easing and for how tweens answer to the time scale and to being stopped.
 */
#include "kits/tween/tween.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using Tweens = EngineTest;

TEST_F(Tweens, AMoveOvershootsWithItsEasingAndLandsExactly) {
  SceneObject& object = SceneObject::create("Camera");
  object.setPosition({2, 0, 0});
  MoveTween::start(object, {12, 0, 0}, {1, easeOutBack});
  EXPECT_NEAR(object.position().x, 2, 1e-4f);
  runSeconds(0.6f);
  // The end is 12, so this catches the overshoot before it settles.
  EXPECT_GT(object.position().x, 12.5f);
  runSeconds(0.5f);
  EXPECT_EQ(object.position().x, 12);
}

TEST_F(Tweens, OnlyRealTimeTweensRunAtTimeScaleZeroAndAllCanBeStopped) {
  SceneObject& frozen = SceneObject::create("Frozen");
  SceneObject& moving = SceneObject::create("Moving");
  Time::setScale(0);
  MoveTween::start(frozen, kUp, {1});
  MoveTween::start(moving, kUp, {.seconds = 1, .realTime = true});
  runSeconds(0.5f);
  Tween::stopAll();
  // Time runs again only after stopAll(), so a tween that survived would move its object.
  Time::setScale(1);
  runSeconds(1);
  EXPECT_EQ(frozen.position().y, 0);
  EXPECT_NEAR(moving.position().y, 0.5f, 0.01f);
}

}  // namespace
}  // namespace lumbreck
