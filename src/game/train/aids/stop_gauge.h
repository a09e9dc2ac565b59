// The bar above the speedometer that shows the stop zone ahead, and where braking now would stop the train.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/train/aids/stop_approach.h"

namespace lumbreck {

namespace ui {
class Image;
class Text;
}  // namespace ui

class GameMaster;

class StopGauge final : public Component {
 public:
  static constexpr float GaugeW = 520;
  static constexpr float GaugeH = 58;
  static constexpr float BarW = 400;
  static constexpr float BarH = 16;

  /// Hidden, on the canvas of the manager's speed readout or else on one of its own.
  static StopGauge& build(Ref<GameMaster> master);

  void show(const StopApproach& approach, bool braking);

  void onEnable() override;
  void onDestroy() override;

 private:
  void buildParts();
  void buildMarker(SceneObject& bar);
  void showMarker(const StopApproach& approach, bool braking);

  Ref<GameMaster> master_;
  Ref<SceneObject> ownCanvas_;
  Ref<SceneObject> greenSeg;
  Ref<SceneObject> yellowSeg;
  Ref<ui::Image> marker;
  Ref<ui::Image> cap_;
  Ref<ui::Text> markerText;
  Ref<ui::Text> distText;
  std::vector<Ref<ui::Text>> ticks_;
};

}  // namespace lumbreck
