/*
 * Turns a level's JSON into a plan, with signals and trains snapped onto tracks, and refuses a
 * file whose parts do not fit together. The reading order carries the data: tracks yield junctions
 * and portals, sheds give portals their teams, and points sort the junctions; trains, the reroute,
 * hints and the solution then look up what they need in the half-built plan. Errors go through the
 * JSON value at fault, whose `fail` must not return, since the code after it uses what was not
 * found.
 */
#include "content/scenes/manager/manager_level.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "game/modes/manager/game_manager.h"

namespace lumbreck::manager {
namespace {

using tabletop::LinePlan;
using Working = LevelPlan::Junction::Working;

constexpr float kBendRadius = 22;
constexpr float kOnTrack = 1;
// In degrees, between the way on along the older track and the first leg of the new one.
constexpr float kSharpestTurnout = 60;
constexpr float kLatestTrainSeconds = 120;

struct TrackPlace {
  int track = 0;
  Pose pose;
};

// Tracks are tried in the file's order, so where two pass within reach of a point the earlier
// wins. The pose is that of the nearest place on the track, not of the point asked for.
std::optional<TrackPlace> findTrack(const LevelPlan& plan, Vec3 point) {
  for (int track = 0; track < std::ssize(plan.tracks); ++track) {
    const Course course = plan.tracks[track].course();
    if (const auto foot = course.nearest(point, kOnTrack)) return TrackPlace{track, course.poseAt(foot->along)};
  }
  return std::nullopt;
}

TrackPlace readTrackPlace(const LevelPlan& plan, const Json& place) {
  const std::optional<TrackPlace> found = findTrack(plan, kBoard.readPlace(place));
  if (!found) place.fail("lies on no track");
  return *found;
}

/// If the first of `corners` lies on an earlier track, leads the new one off that with a bend.
void joinFirstCorner(LevelPlan& plan, std::vector<Vec2>& corners, const Json& source) {
  const Vec3 corner = atHeight(corners[0], kGroundBelowRail);
  const std::optional<TrackPlace> through = findTrack(plan, corner);
  if (!through) return;
  const Vec3 leg = atHeight(corners[1] - corners[0]);
  // The older track may have been drawn either way, so its heading is flipped to agree with the
  // leg: a leg at 150 degrees to the track's own direction counts as 30.
  const Vec3 along = through->pose.forward() * (dot(through->pose.forward(), leg) > 0 ? 1.f : -1.f);
  if (angleBetween(along, leg) > kSharpestTurnout) source.fail("meets another track too sharply");
  // The bend begins ahead of the corner, so the blades lie back along the older track by the
  // bend's reach.
  const Vec3 toe = corner - along * LinePlan::bendReach(kBendRadius, angleBetween(along, leg));
  if (!plan.tracks[through->track].splitAt(toe)) source.fail("must meet the other track on a straight");
  // With the toe put first, the corner from the file becomes an inner one, which the line rounds
  // to the bend radius.
  corners.insert(corners.begin(), onMap(toe));
  // The size of `tracks` is the index that the new line gets when `readTrack` appends it, so no
  // other track may be appended in between.
  plan.junctions.push_back({through->track, static_cast<int>(plan.tracks.size()), corner, {toe, lookRotation(along)}});
}

void readTrack(LevelPlan& plan, const Json& source) {
  std::vector<Vec2> corners = kBoard.readCorners(source);
  // Each end takes its turn as the first corner, and the second reversal brings back the file's
  // order. The new line is not among the tracks yet, so it cannot be found as its own junction.
  for (int end = 0; end < 2; ++end) {
    joinFirstCorner(plan, corners, source);
    std::ranges::reverse(corners);
  }
  const LinePlan line(corners, kBendRadius);
  // The far end is taken from the reversed line, so that both poses look inward along the track.
  for (const Pose& end : {line.start(), line.reversed().start()}) {
    if (kBoard.isOnEdge(end.position)) plan.portals.push_back({static_cast<int>(plan.tracks.size()), end});
  }
  plan.tracks.push_back(line);
}

std::optional<int> findPortal(const LevelPlan& plan, Vec3 point) {
  const auto found = std::ranges::find_if(
      plan.portals, [&](const LevelPlan::Portal& portal) { return distance(portal.edge.position, point) < kOnTrack; });
  return found == plan.portals.end() ? std::nullopt : std::optional<int>(found - plan.portals.begin());
}

int teamNamed(const std::string& name, const Json& source) {
  const auto* team = std::ranges::find(kTeams, name, &Team::name);
  if (team == kTeams.end()) source.fail("is not red, blue, yellow or purple");
  return static_cast<int>(team - kTeams.begin());
}

void readSheds(LevelPlan& plan, const Json& sheds) {
  for (const std::string& color : sheds.keys()) {
    const std::optional<int> portal = findPortal(plan, kBoard.readPlace(sheds[color]));
    if (!portal) sheds[color].fail("must be where a track meets the edge");
    plan.portals[*portal].team = teamNamed(color, sheds[color]);
  }
}

// Claimed junctions gather at the front in the order of `places`: from A, B, C, the places C and A
// give first C, B, A and then C, A, B. The search starts at the first unclaimed one, so a claimed
// junction is not found again. The swaps change indices, so nothing may store one before all
// points are read.
void readPoints(LevelPlan& plan, const Json& places, Working working) {
  for (const Json& place : places.items()) {
    const auto unclaimed = std::ranges::find(plan.junctions, Working::Fixed, &LevelPlan::Junction::working);
    const auto found = std::find_if(unclaimed, plan.junctions.end(), [&](const LevelPlan::Junction& junction) {
      return distance(junction.corner, kBoard.readPlace(place)) < kOnTrack;
    });
    if (found == plan.junctions.end()) place.fail("is no junction");
    found->working = working;
    std::iter_swap(unclaimed, found);
  }
}

LevelPlan::Train readTrain(const LevelPlan& plan, const Json& source) {
  source.allowOnly({"color", "kind", "cars", "from", "after", "heading", "keepsPoints"});
  const TrackPlace from = readTrackPlace(plan, source["from"]);
  LevelPlan::Train train{teamNamed(source["color"].asString(), source["color"]), tabletop::TrainMake::read(source),
                         from.track, from.pose, findPortal(plan, from.pose.position)};
  train.make.color = kTeams[train.team].color;
  train.keepsPoints = source.has("keepsPoints") && source["keepsPoints"].asBool();
  if (std::ranges::count(plan.portals, train.team, &LevelPlan::Portal::team) == 0) source["color"].fail("has no shed");
  if (train.portal) {
    // Only a train that starts at a portal reads "after", and only one that starts elsewhere reads
    // "heading".
    const float seconds = source["after"].asFloatIn(0, kLatestTrainSeconds);
    const Pose& edge = plan.portals[*train.portal].edge;
    // The edge faces inward, so the nose is set back outside the board by the way covered in that
    // time at `kSpeed`. Dividing by the scale turns that way into board units: 30 of it become 20
    // at a scale of 1.5.
    train.nose = {edge.at(-kForward * (seconds * Level_Data::kSpeed / kBoard.scale)), edge.rotation};
  } else {
    const auto heading = source["heading"].asOneOf<float>({"north", "east", "south", "west"});
    // Quarter turns from north: "east" is 1 and gives 90 degrees, "west" is 3 and gives 270. The
    // position stays the one found on the track.
    train.nose.rotation = axisAngle(kUp, 90 * heading);
  }
  return train;
}

LevelPlan::Lesson readLesson(const Json& source) {
  source.allowOnly({"topic", "at", "text"});
  // The words must keep the order of the enum's values, as must those for a hint's action.
  return {source["topic"].asOneOf<LevelPlan::Lesson::Topic>({"signal", "points", "speed", "route"}),
          kBoard.readPlace(source["at"]), source["text"].asString()};
}

/// Signals, points and goods trains are named by their kind and their place in the file's list, such as "Signal 2".
std::string readTarget(const LevelPlan& plan, const Json& source) {
  std::string name = source.asString();
  const auto isAmong = [&](std::string_view kind, auto count) {
    for (int number = 1; number <= static_cast<int>(count); ++number) {
      if (name == fmt::format("{} {}", kind, number)) return true;
    }
    return false;
  };
  // Levers are numbered as their signals but start from the second, so four signals allow "Lever
  // 2" to "Lever 4". The counts come from the plan, so signals, points, trains and the reroute
  // must be read before any target.
  const bool exists =
      isAmong("Signal", plan.signals.size()) || (name != "Lever 1" && isAmong("Lever", plan.signals.size())) ||
      isAmong("Handle", plan.reroute ? 1 : 0) ||
      isAmong("Points", std::ranges::count(plan.junctions, Working::Tapped, &LevelPlan::Junction::working)) ||
      isAmong("Goods", std::ranges::count(plan.trains, TrainKind::Freight,
                                          [](const LevelPlan::Train& train) { return train.make.kind; }));
  if (!exists) source.fail("is nothing that can be tapped");
  return name;
}

LevelPlan::Hint readHint(const LevelPlan& plan, const Json& source) {
  using Action = LevelPlan::Hint::Action;
  source.allowOnly({"action", "tap", "text", "from", "until"});
  LevelPlan::Hint hint{source["action"].asOneOf<Action>({"stop", "go", "turn", "straighten", "hold", "hurry"})};
  // A hurry hint must say where it starts, and it returns before "tap" and "text" are read; the
  // other actions need both of those.
  if (hint.action == Action::Hurry || source.has("from")) hint.from = kBoard.readPlace(source["from"]);
  if (source.has("until")) hint.until = kBoard.readPlace(source["until"]);
  if (hint.action == Action::Hurry) return hint;
  hint.target = readTarget(plan, source["tap"]);
  hint.text = source["text"].asString();
  return hint;
}

LevelPlan::Reroute readReroute(const LevelPlan& plan, const Json& source) {
  source.allowOnly({"train", "points", "handle"});
  // The file counts trains from 1, the plan from 0.
  const int train = source["train"].asIntIn(1, static_cast<int>(plan.trains.size())) - 1;
  const auto junction = std::ranges::find_if(plan.junctions, [&](const LevelPlan::Junction& junction) {
    return junction.working == Working::Fixed &&
           distance(junction.corner, kBoard.readPlace(source["points"])) < kOnTrack;
  });
  if (junction == plan.junctions.end()) source["points"].fail("is no junction that the player does not throw");
  // The route follows the junction's through track up to the points, so a train on the branch or
  // on another line is refused.
  if (plan.trains[train].track != junction->through) source["train"].fail("does not run through those points");
  return {train, static_cast<int>(junction - plan.junctions.begin()), kBoard.readPlace(source["handle"])};
}

}  // namespace

LevelPlan LevelPlan::load(int number, const LevelSeries& series) {
  // The number is padded to two digits: level 3 of the manager's series is
  // "levels/manager/Manager03.json".
  return read(Json::load(contentPath(fmt::format("levels/{}/{}{:02}.json", series.folder, series.fileStem, number))));
}

LevelPlan LevelPlan::read(const Json& level) {
  level.allowOnly({"title", "goal", "landscape", "seed", "evening", "tracks", "sheds", "signals", "points",
                   "springPoints", "trains", "reroute", "lessons", "hints", "solution"});
  LevelPlan plan{tabletop::Setting::read(level)};
  for (const Json& track : level["tracks"].items()) readTrack(plan, track);
  readSheds(plan, level["sheds"]);
  // Tapped points go first, so that they fill the front of `junctions`, with the sprung ones
  // behind them and the fixed ones last.
  readPoints(plan, level["points"], Working::Tapped);
  readPoints(plan, level["springPoints"], Working::Sprung);
  for (const Json& signal : level["signals"].items()) plan.signals.push_back(readTrackPlace(plan, signal).pose);
  for (const Json& train : level["trains"].items()) plan.trains.push_back(readTrain(plan, train));
  // Must come before the reroute, which picks a train between 1 and their count.
  if (plan.trains.empty()) level["trains"].fail("needs at least one train");
  if (level.has("reroute")) plan.reroute = readReroute(plan, level["reroute"]);
  for (const Json& lesson : level["lessons"].items()) plan.lessons.push_back(readLesson(lesson));
  for (const Json& hint : level["hints"].items()) plan.hints.push_back(readHint(plan, hint));
  for (const Json& tap : level["solution"].items()) {
    const std::vector<Json> parts = tap.items();
    if (parts.size() != 2) tap.fail("must be a time and what to tap");
    plan.solution.push_back({parts[0].asFloat(), readTarget(plan, parts[1])});
  }
  return plan;
}

}  // namespace lumbreck::manager
