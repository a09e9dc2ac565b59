// Counts a scored run's driving time against its target.
#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace lumbreck {

class GameMaster;
class PassengerComfortUI;

/// It counts game time while the driving controls are shown, so stops at stations and cut scenes are free.
class CareerLevelTimer final : public Component {
 public:
  /// `ui` may be empty.
  void Initialize(GameMaster& master, Ref<PassengerComfortUI> ui);
  void SetTargetTime(float seconds);
  /// For good.
  void StopTimer();

  float ElapsedSeconds() const { return elapsed_; }
  float RemainingSeconds() const { return std::max(targetTimeSeconds - elapsed_, 0.f); }
  bool IsOnTime() const { return elapsed_ <= targetTimeSeconds; }
  /// It counted in the last frame.
  bool IsRunning() const { return isCounting_; }
  bool IsCompleted() const { return isCompleted_; }

  void onFrame() override;

  float targetTimeSeconds = 120;
  /// Otherwise a late run only loses its bonus.
  bool failMissionOnTimeOut = false;

 private:
  void show() const;
  void tickThroughLastSeconds();
  void expire();

  Ref<GameMaster> gameMaster;
  Ref<PassengerComfortUI> comfortUI;
  float elapsed_ = 0;
  bool isCounting_ = false;
  bool isCompleted_ = false;
  bool notifiedLate = false;
  int lastTickSecond = -1;
};

}  // namespace lumbreck
