// The tracks that run along an alignment, side by side in lanes, and the way through them that the player must take.
// It is plain data: `RailNetwork` makes splines of it, and the scenery draws it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/railway/alignment.h"
#include "content/scenery/scenery_plan.h"

namespace lumbreck {

/// Lane 0 is the alignment itself, and lane 1 lies this far to its right.
inline constexpr float kLaneSpacing = 5;
/// The run in which a track moves over by one lane.
inline constexpr float kCrossoverLength = 60;

/// An index into `TrackLayout::tracks`.
using TrackId = int;

/// One track. It keeps to its lane between two keys of the same lane, and eases over between two that differ.
struct TrackLine {
  struct Key {
    float at = 0;
    int lane = 0;
  };

  float from() const { return keys.front().at; }
  float to() const { return keys.back().at; }
  bool covers(float at) const { return at >= from() && at <= to(); }
  /// In metres to the right of the alignment.
  float offset(float at) const;
  /// Shortens it, or lengthens it in its last lane.
  void endAt(float at);

  /// At least two, in rising order.
  std::vector<Key> keys;
  /// For a level file to refer to it by.
  std::string name;
};

/// Tracks join wherever the end of one lies on another. A track that reaches an end of the alignment runs on out of
/// sight, and any other free end gets a buffer stop.
class TrackLayout {
 public:
  /// Begins with one track over the whole of lane 0, which is the player's.
  explicit TrackLayout(Alignment alignment);

  const Alignment& alignment() const { return alignment_; }
  const std::vector<TrackLine>& tracks() const { return tracks_; }
  const TrackLine& track(TrackId id) const { return tracks_.at(id); }
  TrackLine& track(TrackId id) { return tracks_.at(id); }
  TrackId add(TrackLine line);
  std::optional<TrackId> trackNamed(std::string_view name) const;
  /// The oldest track that lies in that lane there, other than `except`.
  std::optional<TrackId> trackIn(int lane, float at, std::optional<TrackId> except = {}) const;

  /// Leads the player over to the next lane on that side from `at` on: onto the track that is there, or else onto a
  /// new one that runs to the end. The track that is left stays as it is. Call it in rising order of `at`.
  void divertPlayer(float at, TrackSide side);
  TrackId playerTrack(float at) const;
  int playerLane(float at) const;
  float playerOffset(float at) const { return track(playerTrack(at)).offset(at); }
  /// At rail-top height, level, and `offset` to the right of the player's track.
  Pose playerPose(float at, float offset = 0) const { return alignment_.pose(at, playerOffset(at) + offset); }
  Pose pose(TrackId id, float at) const { return alignment_.pose(at, track(id).offset(at)); }

  /// Every rail once, for the scenery. The first is the player's whole way.
  std::vector<TrackPlan> trackPlans() const;
  /// How far along that first plan `at` lies; curves and crossovers make the two differ.
  float metresAlongPlayerWay(float at) const;
  Stretch stretchOfPlayerWay(float from, float to) const;

 private:
  /// From `at` on, the player is on `track`.
  struct Handover {
    float at = 0;
    TrackId track = 0;
  };

  TrackPlan planOf(std::optional<TrackId> id, float from, float to) const;

  Alignment alignment_;
  std::vector<TrackLine> tracks_;
  std::vector<Handover> playerWay_;
};

}  // namespace lumbreck
