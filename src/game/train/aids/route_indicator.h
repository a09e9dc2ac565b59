// Paints the way that the player's train is really going to run through the next required junction: green when it
// takes the junction, pulsing red while the driver can still mend that, and steady red when it is too late.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "game/train/aids/junction_forecast.h"
#include "game/train/aids/route_strip.h"

namespace lumbreck {

class MeshRenderer;
class TrainMove;
class WrongTrackNotice;

class RouteIndicator final : public Component {
 public:
  /// A junction is shown from this far away, and the strip runs on past it.
  static constexpr float ShowDistance = 100;
  static constexpr float BeyondJunction = 60;
  static constexpr float MinDrawLength = 30;
  static constexpr float StartAhead = 1;
  static constexpr Color Go{0.24f, 1, 0.56f};
  static constexpr Color Stop{1, 0.3f, 0.24f};
  static inline PerRun<bool> Enabled{true};

  /// Gives the train one, unless it has one.
  static void Attach(Ref<TrainMove> move);

  explicit RouteIndicator(Ref<TrainMove> move) : movement(move) {}

  void onWake() override;
  void onAfterFrame() override;
  void onDisable() override;

 private:
  struct JunctionInfo {
    Ref<ControlPoint> point;
    RequiredJunction required;
  };
  /// The first required junction on the way.
  struct Decision {
    JunctionInfo junction;
    JunctionForecast forecast = JunctionForecast::Taken;
    float distance = 0;
  };

  bool isGameplayActive() const;
  void mapJunctions();
  std::optional<Decision> buildRoute();
  std::optional<Decision> decisionAt(ControlPoint& point, float routeDistance) const;
  void draw();
  void UpdateMessage(const std::optional<Decision>& decision);

  Ref<TrainMove> movement;
  Ref<SplineController> frontCtrl;
  /// Those with a trigger, and the mission manager's list that they were taken from.
  std::vector<JunctionInfo> junctions;
  std::vector<Ref<SceneObject>> junctionsFor;

  std::optional<RouteStrip> strip_;
  Ref<MeshRenderer> renderer_;
  float drawLength = MinDrawLength;
  float visibility = 0;
  /// A fading strip keeps its colour.
  JunctionForecast lastForecast_ = JunctionForecast::Taken;

  Ref<WrongTrackNotice> notice_;
  /// The junction that was announced, for as long as it stays red.
  Ref<ControlPoint> msgCp;
};

}  // namespace lumbreck
