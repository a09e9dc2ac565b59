// The parts from which a level of the train manager is put together.
#pragma once

#include "content/scenes/manager/manager_level.h"
#include "content/scenes/tabletop/mode_screen.h"

namespace lumbreck::manager {

class GAmeManager;
class LevelComplete;

/// A level under construction.
struct Workshop {
  const LevelSeries& series;
  const LevelPlan& plan;
  /// From 0.
  int index;
  GAmeManager& game;
  tabletop::Tabletop board;
  ui::Node canvas;
  /// One for each of the plan's tracks.
  std::vector<Ref<Spline>> splines;
  /// The route of the train that the player may reroute, which it runs on in place of its track.
  Ref<Spline> reroutedLine;
};

/// Tracks, points and signals.
void addRailway(Workshop& level);
/// Straight on by `metres` at each end that lies on the board's edge.
tabletop::LinePlan extendedAtEdges(const tabletop::LinePlan& line, float metres);
/// How far a line runs on beyond an end on the board's edge.
float runOnBeyondEdge(const LevelPlan& plan);
/// An arrow that lies on `track` from the points `toe` on.
SceneObject& addArrow(Workshop& level, int track, const Pose& toe, Color color);
/// The route of the train that the conductor may reroute, the other way, and the handle that swaps them.
void addReroute(Workshop& level);
/// The conductor's levers for the signals after the first, on the level's canvas.
void addLevers(Workshop& level);
/// Tunnels and sheds, and the count of the trains that come in.
LevelComplete& addPortals(Workshop& level);
/// Returns the trains' objects.
std::vector<Ref<SceneObject>> addTrains(Workshop& level);
/// Lessons and hints. What they point at must be there already.
void addTeaching(Workshop& level);

/// A round sign with a team's colour and letter, as large as `parent`.
void addBadge(ui::Node parent, const Team& team);

}  // namespace lumbreck::manager
