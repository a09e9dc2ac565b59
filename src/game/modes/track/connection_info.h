// A track of the puzzle, and the record of the junctions that the player has built.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "kits/spline/spline.h"

namespace lumbreck::track_puzzle {

/// On the root of a track, above its splines and its collider.
class PuzzleTrack final : public Component {
 public:
  static constexpr const char* kColliderTag = "Track";
  static constexpr const char* kSplineTag = "Path";

  /// The spline toward increasing x and, where trains run both ways, the one back.
  std::array<Ref<Spline>, 2> lines;
  Ref<SceneObject> collider;
};

/// One junction: the two ends of its strip, and the points at which they meet the first and the second track.
struct Conn {
  Ref<SplineConnection> connection1;
  Ref<SplineConnection> connection2;
  Ref<ControlPoint> point0CSS;
  Ref<ControlPoint> point1CSS;
  Ref<ControlPoint> insertedNodes0CSS;
  Ref<ControlPoint> insertedNodes1CSS;

  void connect();
  void disconnect() const;
};

class JunctionRecord : public Component {
 public:
  virtual void AddConnection(Ref<ControlPoint> point0CSS, Ref<ControlPoint> point1CSS,
                             Ref<ControlPoint> insertedNodes0CSS, Ref<ControlPoint> insertedNodes1CSS, bool connect);
  int Count() const { return static_cast<int>(connectionList.size()); }

  std::vector<Conn> connectionList;
  /// Set by the first junction and never cleared.
  bool haveConnections = false;
};

/// The junctions that leave one track. It sits beside that track's spline.
class ConnectionInfo final : public JunctionRecord {
 public:
  void AddConnection(Ref<ControlPoint> point0CSS, Ref<ControlPoint> point1CSS, Ref<ControlPoint> insertedNodes0CSS,
                     Ref<ControlPoint> insertedNodes1CSS, bool connect) override;
  /// Makes the nearest junction ahead of `arrival` the current one, and links it anew.
  void RefreshSplineConnections(Ref<ControlPoint> arrival);
  void DeleteConnection() const;

  /// Where the current junction joins the next track; without a junction, this track's first point.
  Ref<ControlPoint> InsertedNodes1CSS() const;
  /// Where the current junction leaves this track.
  Ref<ControlPoint> InsertedNodes0CSS() const { return connectionList.at(connectionIndex).insertedNodes0CSS; }
  float ReturnX() const { return InsertedNodes0CSS()->position().x; }

  int connectionIndex = 0;
};

}  // namespace lumbreck::track_puzzle
