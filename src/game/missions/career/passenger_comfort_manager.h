// Scores the passengers' comfort while the player drives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/missions/career/comfort_rules.h"

namespace lumbreck {

class GameMaster;
class PassengerComfortUI;

/// Sits beside the `GameMaster`, which initialises it.
class PassengerComfortManager final : public Component, public ComfortRules {
 public:
  static bool IsCareerMode();

  /// `ui` may be empty.
  void Initialize(GameMaster& master, Ref<PassengerComfortUI> ui);
  /// The one way in which comfort changes. A warning shows for a moment after it was last given.
  void ModifyComfort(float delta, std::string_view warningReason = {});
  /// Nothing while comfort is not being scored.
  void ApplyPenalty(float amount, std::string_view warningReason);
  int CalculateBonusCoins() const { return isActive_ ? rate(comfort_).bonusCoins : 0; }
  std::string_view GetRatingLabel() const { return rate(comfort_).label; }

  float CurrentComfort() const { return comfort_; }
  bool IsActive() const { return isActive_; }
  const std::string& ActiveWarning() const { return warning_; }
  Ref<PassengerComfortUI> ComfortUI() const { return ui_; }

  void onStep() override;
  void onFrame() override;
  void onAfterFrame() override;

  /// Scores outside the career too.
  bool forceEnable = false;
  std::string missionTitle = "SMOOTH ARRIVAL";
  float targetComfort = 70;
  float startingComfort = kFullComfort;
  /// With the comfort and the warning.
  Event<float, std::string> OnComfortChanged;

 private:
  /// Empty for the first look after a break.
  std::optional<RideSample> sampleRide();
  void score(const RideSample& ride);
  bool shouldShowHud() const;

  Ref<GameMaster> gameMaster;
  Ref<PassengerComfortUI> ui_;
  bool isActive_ = false;
  float comfort_ = kFullComfort;
  std::string warning_;
  double warningClearTime = 0;
  std::optional<float> previousKph;
  float secondsSinceSample_ = 0;
  float kphPerSecond_ = 0;
  bool appliedCollisionPenalty = false;
  bool wasHudVisible = true;
};

}  // namespace lumbreck
