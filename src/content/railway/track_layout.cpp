/*
 * Works out where each track lies beside the alignment and which track the player is on at any
 * place. Tracks are lists of lane keys, and `playerWay_` is a rising list of handovers between
 * them, begun by the constructor and extended by `divertPlayer`. The plans for the scenery are
 * sampled from both, with the player's way first and then what it leaves over of each track.
 */
#include "content/railway/track_layout.h"

#include <algorithm>
#include <utility>

namespace lumbreck {
namespace {

constexpr float kPlanSpacing = 3;
constexpr float kSameLane = 0.01f;

float offsetOf(int lane) { return static_cast<float>(lane) * kLaneSpacing; }

}  // namespace

float TrackLine::offset(float at) const {
  // Leaving out the first and last key keeps a neighbour on both sides of the result, also for
  // places beyond the ends. Between {0, lane 0} and {60, lane 1}, place 30 is halfway across, at
  // 2.5 m.
  const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, at, {}, &Key::at);
  const Key& last = *(next - 1);
  return lerp(offsetOf(last.lane), offsetOf(next->lane), smoothStep(last.at, next->at, at));
}

void TrackLine::endAt(float at) {
  // The lane must be read before the keys go. Cutting a crossover from {100, lane 0} to {160, lane
  // 1} at 145 finds 4.2 m, rounds to lane 1 and so finishes the move in 45 m. `at` must lie after
  // the first key, or fewer than two keys remain.
  const int lane = roundHalfAwayFromZero(offset(at) / kLaneSpacing);
  std::erase_if(keys, [at](const Key& key) { return key.at >= at; });
  keys.push_back({at, lane});
}

TrackLayout::TrackLayout(Alignment alignment) : alignment_(std::move(alignment)) {
  playerWay_.push_back({0, add({.keys = {{0, 0}, {alignment_.length(), 0}}})});
}

TrackId TrackLayout::add(TrackLine line) {
  // Ids are indices and stay valid as tracks are added, but a reference from `track()` may not,
  // because the vector can move its elements.
  tracks_.push_back(std::move(line));
  return static_cast<TrackId>(tracks_.size()) - 1;
}

std::optional<TrackId> TrackLayout::trackNamed(std::string_view name) const {
  const auto found = std::ranges::find(tracks_, name, &TrackLine::name);
  if (found == tracks_.end()) return std::nullopt;
  return static_cast<TrackId>(found - tracks_.begin());
}

std::optional<TrackId> TrackLayout::trackIn(int lane, float at, std::optional<TrackId> except) const {
  for (TrackId id = 0; id < std::ssize(tracks_); ++id) {
    const TrackLine& line = tracks_[id];
    if (id != except && line.covers(at) && std::abs(line.offset(at) - offsetOf(lane)) < kSameLane) return id;
  }
  return std::nullopt;
}

void TrackLayout::divertPlayer(float at, TrackSide side) {
  const int lane = playerLane(at);
  const TrackLine::Key across{at + kCrossoverLength, lane + static_cast<int>(side)};
  // Look before adding the branch: its own end lies at this very spot and would otherwise be found
  // as the waiting track.
  const std::optional<TrackId> waiting = trackIn(across.lane, across.at);
  const TrackId branch = add({.keys = {{at, lane}, across}});
  playerWay_.push_back({at, branch});
  if (waiting) {
    playerWay_.push_back({across.at, *waiting});
  } else {
    track(branch).keys.push_back({alignment_.length(), across.lane});
  }
}

TrackId TrackLayout::playerTrack(float at) const {
  // The search skips the first handover, so there is one to step back to even for a place before
  // 0.
  return (std::ranges::upper_bound(playerWay_.begin() + 1, playerWay_.end(), at, {}, &Handover::at) - 1)->track;
}

int TrackLayout::playerLane(float at) const { return roundHalfAwayFromZero(playerOffset(at) / kLaneSpacing); }

/// Without an id, of the player's way.
TrackPlan TrackLayout::planOf(std::optional<TrackId> id, float from, float to) const {
  TrackPlan plan{.runsOnBefore = from <= 0, .runsOnAfter = to >= alignment_.length()};
  // A run of 10 m gets 4 steps of 2.5 m. At least one step avoids a division by zero when `from`
  // equals `to`.
  const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kPlanSpacing)));
  for (int step = 0; step <= steps; ++step) {
    const float at = lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
    plan.points.push_back(alignment_.position(at, track(id.value_or(playerTrack(at))).offset(at)));
  }
  return plan;
}

std::vector<TrackPlan> TrackLayout::trackPlans() const {
  std::vector<TrackPlan> plans{planOf(std::nullopt, 0, alignment_.length())};
  for (TrackId id = 0; id < std::ssize(tracks_); ++id) {
    // What is left of this track between the parts that the player's way already has.
    float from = track(id).from();
    for (std::size_t part = 0; part < playerWay_.size(); ++part) {
      if (playerWay_[part].track != id) continue;
      if (playerWay_[part].at > from) plans.push_back(planOf(id, from, playerWay_[part].at));
      from = part + 1 < playerWay_.size() ? playerWay_[part + 1].at : alignment_.length();
    }
    // If the player leaves track 0 at 200 of 1000, the loop adds nothing for it and moves `from`
    // to 200, and the plan from 200 to 1000 is added here.
    if (track(id).to() > from) plans.push_back(planOf(id, from, track(id).to()));
  }
  return plans;
}

float TrackLayout::metresAlongPlayerWay(float at) const {
  const std::vector<Vec3> points = planOf(std::nullopt, 0, at).points;
  float metres = 0;
  for (std::size_t index = 1; index < points.size(); ++index) metres += distance(points[index - 1], points[index]);
  return metres;
}

Stretch TrackLayout::stretchOfPlayerWay(float from, float to) const {
  return {0, metresAlongPlayerWay(from), metresAlongPlayerWay(to)};
}

}  // namespace lumbreck
