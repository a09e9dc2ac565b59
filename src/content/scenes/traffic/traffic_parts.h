// The parts from which a level of the traffic manager is put together.
#pragma once

#include "content/scenes/tabletop/mode_screen.h"
#include "content/scenes/traffic/traffic_level.h"

namespace lumbreck::traffic {

class trafficLevelData;
class trafficLight;

/// A level under construction.
struct Workshop {
  const LevelPlan& plan;
  tabletop::Tabletop board;
  ui::Node canvas;
  trafficLevelData& data;
  /// Lane by lane, in the plan's order.
  std::vector<Ref<trafficLight>> gates;
};

/// Roads with their cars, gates, lights and finishing lines.
void addRoads(Workshop& level);
/// Tracks with their trains and warnings.
void addRailway(Workshop& level);
/// For the first train and the first two gates.
void addLesson(Workshop& level);

}  // namespace lumbreck::traffic
