/*
 * Reads a level's JSON into a `LevelPlan` and works out what the file leaves implicit: the lanes
 * of each road, where they cross the tracks and where their gates stand. Tracks are read first,
 * because lanes are searched against them; trains need the tracks too, and lights need the lanes.
 * A value that breaks a rule ends the reading through `fail`, so the builders can rely on the
 * counts checked here.
 */
#include "content/scenes/traffic/traffic_level.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/folders.h"
#include "engine/storage/json.h"

namespace lumbreck::traffic {
namespace {

using tabletop::LinePlan;

constexpr float kTrackRadius = 40;
constexpr float kRoadRadius = 13;
/// A gate stands where its lane comes this near to a track.
constexpr float kGateFromTrack = 5.5f;
/// Less lane than this between two tracks is no place to wait.
constexpr float kLeastWaitingRoom = 12;
constexpr float kSearchStep = 0.5f;
constexpr float kCrossroadsReach = 4;
/// Each lane has a layer of its own.
constexpr std::size_t kMostLanes = 8;

LinePlan readLine(const Json& source, float radius) {
  LinePlan line(kBoard.readCorners(source), radius);
  if (!kBoard.isOnEdge(line.start().position) || !kBoard.isOnEdge(line.end().position)) {
    source.fail("must run from edge to edge");
  }
  return line;
}

// Walks the lane in small steps and notes where its sideways distance from a track changes sign.
// `lastSide` starts at 0, which matches neither side, so the first sample is no crossing. With
// sides -1, -1, 1 at 0, 0.5 and 1 m, the crossing is put at 1.
std::vector<LevelPlan::Crossing> crossingsOf(const Course& lane, const std::vector<Course>& tracks) {
  std::vector<LevelPlan::Crossing> crossings;
  for (int track = 0; track < std::ssize(tracks); ++track) {
    float lastSide = 0;
    for (const float at : stepsAlong(0, lane.length(), kSearchStep)) {
      const float side = tracks[track].nearest(lane.pointAt(at)).lateral < 0 ? -1 : 1;
      if (side == -lastSide) crossings.push_back({track, at, lane.pointAt(at)});
      lastSide = side;
    }
  }
  // The search goes track by track, but `gatesOf` groups neighbours and needs them in the order in
  // which a car meets them.
  std::ranges::sort(crossings, {}, &LevelPlan::Crossing::at);
  return crossings;
}

std::vector<LevelPlan::Gate> gatesOf(const Course& lane, const std::vector<Course>& tracks) {
  std::vector<LevelPlan::Gate> gates;
  for (const LevelPlan::Crossing& crossing : crossingsOf(lane, tracks)) {
    // Step back from the crossing until the track is out of reach: one met squarely at 40 m puts
    // the gate at about 34.
    float at = crossing.at;
    while (at > 0 && tracks[crossing.track].nearest(lane.pointAt(at), kGateFromTrack)) at -= kSearchStep;
    // Room is measured from the last crossing to where the next gate would stand. Crossings at 40
    // and 50 m leave about 44 - 40 = 4 m and share a gate; at 40 and 60 m there are about 14, and
    // a second gate is added.
    if (gates.empty() || at - gates.back().crossings.back().at > kLeastWaitingRoom) gates.push_back({at});
    gates.back().crossings.push_back(crossing);
  }
  return gates;
}

void readRoad(LevelPlan& plan, const Json& source, const std::vector<Course>& tracks) {
  source.allowOnly({"line", "oneWay", "speed", "every"});
  const LevelPlan::Road road{readLine(source["line"], kRoadRadius), source["oneWay"].asBool(false)};
  plan.roads.push_back(road);
  const std::vector<LinePlan> lines =
      road.isOneWay ? std::vector{road.line}
                    : std::vector{road.line.beside(kLaneWidth / 2), road.line.reversed().beside(kLaneWidth / 2)};
  for (const LinePlan& line : lines) {
    const Course course = line.course();
    plan.lanes.push_back(
        {line, course, source["speed"].asFloatIn(4, 20), source["every"].asFloatIn(1.2f, 10), gatesOf(course, tracks)});
  }
  if (plan.lanes.size() > kMostLanes) source.fail("makes too many lanes");
}

LevelPlan::Train readTrain(const LevelPlan& plan, const Json& source) {
  using Then = LevelPlan::Train::Then;
  source.allowOnly({"track", "backward", "kind", "cars", "speed", "after", "then", "rest"});
  const LevelPlan::Train train{
      .track = source["track"].asIntIn(1, static_cast<int>(plan.tracks.size())) - 1,
      .runsBackward = source["backward"].asBool(false),
      .make = tabletop::TrainMake::read(source),
      .speed = source["speed"].asFloatIn(8, 45),
      .afterSeconds = source["after"].asFloatIn(0, 120),
      .then = source.has("then") ? source["then"].asOneOf<Then>({"gone", "back", "again"}) : Then::Gone,
      .restSeconds = source.has("rest") ? source["rest"].asFloatIn(0, 60) : 0};
  for (const LevelPlan::Train& other : plan.trains) {
    if (other.track != train.track) continue;
    // The trains before this one must be gone for good, so on a shared track at most the last may
    // return.
    if (other.then != Then::Gone) source["track"].fail("is kept by a train that returns");
    // With equal direction and speed a follower neither meets nor catches the train ahead, and the
    // first train's warning suits it too.
    if (other.runsBackward != train.runsBackward || other.speed != train.speed) {
      source.fail("must run the same way and as fast as the train before it on its track");
    }
  }
  return train;
}

void readLights(LevelPlan& plan, const Json& place) {
  plan.lights = kBoard.readPlace(place);
  for (int lane = 0; lane < std::ssize(plan.lanes); ++lane) {
    if (plan.lanes[lane].course.nearest(*plan.lights, kCrossroadsReach)) plan.lightedLanes.push_back(lane);
  }
  // One lane from the one-way road and two from the other make three, which `addLights` takes by
  // index 0 to 2.
  if (plan.lightedLanes.size() != 3) place.fail("must be where a one-way road crosses a two-way road");
}

}  // namespace

LevelPlan LevelPlan::load(int number) {
  return read(Json::load(contentPath(fmt::format("levels/traffic/Traffic{:02}.json", number))));
}

LevelPlan LevelPlan::read(const Json& level) {
  level.allowOnly(
      {"title", "goal", "landscape", "seed", "evening", "cars", "tracks", "roads", "lights", "trains", "lesson"});
  LevelPlan plan{tabletop::Setting::read(level), level["cars"].asIntIn(1, 200)};
  std::vector<Course> courses;
  for (const Json& track : level["tracks"].items()) {
    courses.push_back(plan.tracks.emplace_back(readLine(track, kTrackRadius)).course());
  }
  for (const Json& road : level["roads"].items()) readRoad(plan, road, courses);
  if (plan.lanes.empty()) level["roads"].fail("needs at least one road");
  for (const Json& train : level["trains"].items()) plan.trains.push_back(readTrain(plan, train));
  if (level.has("lights")) readLights(plan, level["lights"]);
  plan.teaches = level["lesson"].asBool(false);
  if (plan.teaches && (plan.trains.empty() || plan.lanes.size() != 2 || plan.lanes[0].gates.size() != 1)) {
    level["lesson"].fail("needs a train and one two-way road over one crossing");
  }
  return plan;
}

}  // namespace lumbreck::traffic
