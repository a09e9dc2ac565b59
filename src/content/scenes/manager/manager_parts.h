// The parts from which a level of the train manager is put together.
#pragma once

#include "content/scenes/manager/manager_level.h"
#include "content/scenes/tabletop/mode_screen.h"

namespace lumbreck::manager {

class GAmeManager;
class LevelComplete;

/// A level under construction.
struct Workshop {
  const LevelPlan& plan;
  /// From 0.
  int index;
  GAmeManager& game;
  tabletop::Tabletop board;
  ui::Node canvas;
  /// One for each of the plan's tracks.
  std::vector<Ref<Spline>> splines;
};

/// Tracks, points and signals.
void addRailway(Workshop& level);
/// Tunnels and sheds, and the count of the trains that come in.
LevelComplete& addPortals(Workshop& level);
/// Returns the trains' objects.
std::vector<Ref<SceneObject>> addTrains(Workshop& level);
/// Lessons and hints. What they point at must be there already.
void addTeaching(Workshop& level);

/// A round sign with a team's colour and letter, as large as `parent`.
void addBadge(ui::Node parent, const Team& team);

}  // namespace lumbreck::manager
