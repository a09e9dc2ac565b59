/*
 * Runs timed changes as sequences, and lets components start, replace and stop them.
 */
#include "kits/tween/tween.h"

#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"

namespace lumbreck {

Sequence tween(TweenTiming timing, std::function<void(float)> body) {
  for (float elapsed = 0; elapsed < timing.seconds; elapsed += timing.realTime ? Time::realDelta() : Time::delta()) {
    body(timing.easing(elapsed / timing.seconds));
    co_await nextFrame();
  }
  // The loop stops short of the end, so the final value is given here. With a duration of 0 this
  // is the sole call, and nothing is divided by zero.
  body(1);
}

void Tween::stopAll() {
  for (const Ref<Tween>& running : Scenes::findAll<Tween>()) running->stop();
}

void Tween::play() {
  stop();
  if (isRunning()) *playing_ = startSequence(tween(timing, [this](float progress) { apply(progress); }));
}

void MoveTween::start(SceneObject& object, Vec3 target, TweenTiming timing) {
  // Read before a component is added, because enabling one plays it with its ends not yet set.
  const Vec3 origin = object.position();
  const Ref<MoveTween> existing = object.get<MoveTween>();
  MoveTween& move = existing ? *existing : object.add<MoveTween>(timing);
  move.timing = timing;
  move.from = origin;
  move.to = target;
  move.play();
}

// Unclamped, so that an easing such as `easeOutBack` can carry the object past its target.
void MoveTween::apply(float progress) { object().setPosition(lerpUnclamped(from, to, progress)); }

}  // namespace lumbreck
