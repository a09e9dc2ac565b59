// Helps the driver stop at the next station: shows the stopping gauge and, in the first career levels, holds time
// still once, at the moment to brake.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "game/train/aids/route_search.h"
#include "game/train/aids/stop_approach.h"

namespace lumbreck {

class BrakePrompt;
class StopGauge;
class TrainCollisionScript;
class TrainMove;

class StopBrakeAssist final : public Component {
 public:
  enum class Freeze { None, Freezing, Waiting, Restoring, Done };

  /// In real time: from full speed to a standstill, and back.
  static constexpr float FreezeSeconds = 0.45f;
  static constexpr float RestoreSeconds = 1;
  static constexpr int FreezeLevelIds[] = {10, 11};
  /// What counts as a stop in a level without parking zones.
  static constexpr std::string_view StopTags[] = {"StopPoint", "cargostoppoint", "unloadingdstop"};
  static inline PerRun<bool> GaugeEnabled{true};
  static inline PerRun<bool> FreezeEnabled{true};

  /// Gives the train one, unless it has one.
  static void Attach(Ref<TrainMove> move);
  static bool FreezeAllowedInThisLevel();

  explicit StopBrakeAssist(Ref<TrainMove> move) : movement(move) {}

  bool asksForBrake() const { return freeze == Freeze::Freezing || freeze == Freeze::Waiting; }

  void onStart() override;
  void onFrame() override;
  /// The controls may have gone later in the frame, with the gauge still to be drawn over what replaced them.
  void onAfterFrame() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  struct Target {
    Vec3 zoneA;
    Vec3 zoneB;
    /// A parking zone rates where the middle of the engine stands, and not its front axle.
    bool ratesEngine = false;
  };

  bool followFront();
  void searchTarget();
  std::optional<Target> nearestParkingZone() const;
  std::optional<Target> nearestStopTrigger() const;
  std::optional<StopApproach> measureApproach() const;
  bool isGameplayActive() const;
  void hideGauge() const;

  bool shouldFreeze(const StopApproach& approach) const;
  void beginFreeze();
  void updateFreeze(bool active);
  void endFreeze();
  bool holdsTime() const { return asksForBrake() || freeze == Freeze::Restoring; }

  Ref<TrainMove> movement;
  Ref<SplineController> frontCtrl;
  Vec3 lastFront;
  Vec3 forward = kForward;

  std::optional<Target> target_;
  double nextTargetSearch = 0;
  std::vector<ZoneOnSpline> zoneOnSpline;
  Vec3 lastZoneA;

  bool freezeAllowed = false;
  Freeze freeze = Freeze::None;
  float freezeScale = 1;
  float savedTimeScale = 1;
  float savedFixedDelta = Time::kDefaultStep;

  Ref<StopGauge> gauge;
  Ref<BrakePrompt> prompt_;
};

}  // namespace lumbreck
