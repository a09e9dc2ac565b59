// What the controllers of the train manager and the traffic manager share: a level that stands frozen while it waits.
#pragma once

#include <string>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "game/services/custom_analytics.h"

namespace lumbreck {

template <class Mode>
class FreezingMode : public Mode {
 public:
  /// A panel has this long to open before the level behind it stops.
  static constexpr float kFreezeDelaySeconds = 1.5f;

  void onAfterFrame() override {
    if (IsAlreadyPaused) Time::setScale(0);
  }
  void onBackground(bool inBackground) override { Time::setScale(inBackground || IsAlreadyPaused ? 0 : 1); }

  bool IsAlreadyPaused = false;
  /// Carries a `BriefingScreen`.
  Ref<SceneObject> LoadingScreen;

 protected:
  void delaytimepause() {
    IsAlreadyPaused = true;
    Time::setScale(0);
  }
  void freezeSoon() { this->invokeAfter(kFreezeDelaySeconds, &FreezingMode::delaytimepause); }
  /// Also calls off a freeze that is still to come.
  void thaw() {
    this->cancelInvoke(&FreezingMode::delaytimepause);
    IsAlreadyPaused = false;
    Time::setScale(1);
  }
  /// After a second of game time, and so not while the level is frozen.
  void reportSoon(std::string event) { this->startSequence(report(std::move(event))); }

  /// The level has been won, lost or left: nothing that happens on the board counts any more.
  bool isOver_ = false;

 private:
  static Sequence report(std::string event) {
    co_await seconds(1);
    CustomAnalytics::eventMessage(event);
  }
};

}  // namespace lumbreck
