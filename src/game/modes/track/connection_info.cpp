/*
 * Splices the two ends of a strip into two tracks and tracks which junction is current.
 * AddConnection appends a record and may link it at once; RefreshSplineConnections later chooses
 * by distance along the spline beside it. Both set connectionIndex, through which DeleteConnection
 * and InsertedNodes1CSS find their junction.
 */
#include "game/modes/track/connection_info.h"

#include <optional>

#include "engine/scene/scene_object.h"
#include "kits/spline/spline.h"

namespace lumbreck::track_puzzle {
namespace {

SplineConnection& link(Ref<ControlPoint> stripEnd, Ref<ControlPoint> onTrack) {
  SplineConnection& connection = SplineConnection::join({stripEnd, onTrack});
  // The joint takes its position from the strip's end but its rotation from the object of the
  // point on the track.
  connection.synchronise({stripEnd->position(), onTrack->object().rotation()});
  return connection;
}

}  // namespace

void Conn::connect() {
  connection1 = link(point0CSS, insertedNodes0CSS);
  connection2 = link(point1CSS, insertedNodes1CSS);
}

void Conn::disconnect() const {
  // A record added with `connect` false has empty handles until connect() runs, hence the two
  // checks.
  if (connection1) connection1->disconnect();
  if (connection2) connection2->disconnect();
}

void JunctionRecord::AddConnection(Ref<ControlPoint> point0CSS, Ref<ControlPoint> point1CSS,
                                   Ref<ControlPoint> insertedNodes0CSS, Ref<ControlPoint> insertedNodes1CSS,
                                   bool connect) {
  haveConnections = true;
  connectionList.push_back({{}, {}, point0CSS, point1CSS, insertedNodes0CSS, insertedNodes1CSS});
  if (connect) connectionList.back().connect();
}

void ConnectionInfo::AddConnection(Ref<ControlPoint> point0CSS, Ref<ControlPoint> point1CSS,
                                   Ref<ControlPoint> insertedNodes0CSS, Ref<ControlPoint> insertedNodes1CSS,
                                   bool connect) {
  JunctionRecord::AddConnection(point0CSS, point1CSS, insertedNodes0CSS, insertedNodes1CSS, connect);
  if (connect) connectionIndex = Count() - 1;
}

void ConnectionInfo::RefreshSplineConnections(Ref<ControlPoint> arrival) {
  const Ref<Spline> spline = object().get<Spline>();
  // Without an arrival on this spline the search begins at 0, the start of the track.
  const float arrivedAt = arrival && arrival->spline() == spline ? arrival->distance() : 0;
  float nearest = spline->points().back()->distance();
  std::optional<int> chosen;
  for (int index = 0; index < Count(); ++index) {
    const float leavesAt = connectionList[index].insertedNodes0CSS->distance();
    // With an arrival at 10 and junctions at 8, 25 and 18, the first is behind, 25 is taken, then
    // 18 replaces it. At equal distances the later record wins.
    if (leavesAt <= arrivedAt || leavesAt > nearest) continue;
    nearest = leavesAt;
    chosen = index;
  }
  // With no junction ahead, the former index and links stay as they are.
  if (!chosen) return;
  connectionIndex = *chosen;
  connectionList[connectionIndex].connect();
}

void ConnectionInfo::DeleteConnection() const {
  if (Count() > 0) connectionList[connectionIndex].disconnect();
}

Ref<ControlPoint> ConnectionInfo::InsertedNodes1CSS() const {
  return Count() > 0 ? connectionList[connectionIndex].insertedNodes1CSS : object().child(0).get<ControlPoint>();
}

}  // namespace lumbreck::track_puzzle
