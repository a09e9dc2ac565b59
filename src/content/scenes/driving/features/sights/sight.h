// The base of the features that only give the driver something to look at, on one side of the line.
#pragma once

#include <string_view>

#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/level_context.h"

namespace lumbreck {

/// The entry is {"at": 700, "<key>": "left"}.
class Sight : public LevelFeature {
 protected:
  Sight(const Json& json, std::string_view key) : LevelFeature(json), side(readSide(json[key])) {
    json.allowOnly({"at", key});
  }
  /// For an entry of another shape.
  Sight(const Json& json, TrackSide side) : LevelFeature(json), side(side) {}

  /// At the height of the ground beside the line, that far out from the outermost track there is at `at`.
  Pose beside(const TrackLayout& layout, float metresOut, float ahead = 0) const {
    const TrackSpan tracks = tracksAcross(layout, at);
    const float offset = layout.playerOffset(at) + (side == TrackSide::Left ? tracks.left : tracks.right);
    const Pose pose = layout.alignment().pose(at + ahead, offset + signOf(side) * metresOut);
    return {pose.position - kUp * kGroundBelowRail, pose.rotation};
  }
  /// From facing along the line to facing it.
  Quat towardLine() const { return axisAngle(kUp, -90 * signOf(side)); }

  const TrackSide side;
};

}  // namespace lumbreck
