// Tweens: values that change over a while, as a step of a sequence or as a component of their own.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "kits/tween/easing.h"

namespace lumbreck {

struct TweenTiming {
  float seconds = 1;
  Easing easing = easeLinear;
  /// Runs on at time scale 0.
  bool realTime = false;
};

/// Calls `body` with the eased progress: at once with 0, then every frame, and last with exactly 1.
///
///     co_await tween({0.3f, easeOutBack}, [this](float t) { card->setLocalScale(t); });
Sequence tween(TweenTiming timing, std::function<void(float)> body);

/// Plays from the beginning whenever it is enabled.
class Tween : public Component {
 public:
  explicit Tween(TweenTiming timing) : timing(timing) {}

  /// Stops every tween component where it is.
  static void stopAll();

  void play();
  void stop() { playing_->stop(); }
  bool isPlaying() const { return playing_->isRunning(); }

  TweenTiming timing;

 protected:
  virtual void apply(float progress) = 0;

 private:
  void onEnable() override { play(); }
  void onDisable() override { stop(); }

  NotCopied<RunningSequence> playing_;
};

/// Moves its object through the world.
class MoveTween final : public Tween {
 public:
  using Tween::Tween;

  /// Sends `object` from where it is to `target`, in place of any move under way.
  static void start(SceneObject& object, Vec3 target, TweenTiming timing);

  Vec3 from;
  Vec3 to;

 private:
  void apply(float progress) override;
};

}  // namespace lumbreck
