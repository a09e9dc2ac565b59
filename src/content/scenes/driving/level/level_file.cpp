/*
 * Turns a level's JSON into a checked LevelFile and refuses a bad value at the field that holds
 * it. The route is read before the features, because its length is the upper bound for a feature's
 * place. Each entry of "along" then becomes a LevelFeature, and the list is put in order of place
 * at the end.
 */
#include "content/scenes/driving/level/level_file.h"

#include <algorithm>

#include "content/scenes/driving/features/features.h"

namespace lumbreck {
namespace {

// The messages below spell out 10 m, 8000 m and 8 wagons, so change them together with these
// limits.
constexpr float kShortestLeg = 10;
constexpr float kLongestLeg = 3000;
constexpr float kLongestRoute = 8000;
constexpr float kTightestRadius = 120;
constexpr float kWidestRadius = 5000;
constexpr float kSharpestTurnDegrees = 120;
constexpr float kSteepestGradient = 0.04f;
constexpr int kMostCoaches = 4;
constexpr int kMostWagons = 8;

Leg readLeg(const Json& json) {
  Leg leg;
  if (json.has("curve")) {
    json.allowOnly({"curve", "radius", "rise"});
    leg.turnDegrees = json["curve"].asFloatIn(-kSharpestTurnDegrees, kSharpestTurnDegrees);
    // An arc is its angle in radians times its radius: 90 degrees at 200 m gives about 314 m. The
    // length drops the sign of the turn, which turnDegrees keeps.
    leg.length = std::abs(toRadians(leg.turnDegrees)) * json["radius"].asFloatIn(kTightestRadius, kWidestRadius);
    // Both values can be in range and still make too short a leg: 1 degree at 120 m is about 2 m.
    if (leg.length < kShortestLeg) json["curve"].fail("makes a curve shorter than 10 m");
  } else {
    json.allowOnly({"straight", "rise"});
    leg.length = json["straight"].asFloatIn(kShortestLeg, kLongestLeg);
  }
  // The allowed rise grows with the leg: 500 m may climb or fall by 20 m.
  const float mostRise = leg.length * kSteepestGradient;
  if (json.has("rise")) leg.rise = json["rise"].asFloatIn(-mostRise, mostRise);
  return leg;
}

Alignment readRoute(const Json& json) {
  std::vector<Leg> legs;
  for (const Json& leg : json.items()) legs.push_back(readLeg(leg));
  if (legs.empty()) json.fail("needs at least one leg");
  Alignment alignment(legs);
  if (alignment.length() > kLongestRoute) json.fail("is longer than 8000 m");
  return alignment;
}

Landscape readLandscape(const Json& json) {
  const std::optional<Landscape> landscape = landscapeNamed(json.asString());
  if (!landscape) json.fail("must be farmland, city, suburb, forest, desert, snow or port");
  return *landscape;
}

void readTrain(const Json& json, LevelFile& level) {
  json.allowOnly({"coaches", "wagons"});
  for (const Json& wagon : json["wagons"].items()) level.wagons.push_back(readWagonKind(wagon));
  if (level.wagons.size() > kMostWagons) json["wagons"].fail("holds more than 8 wagons");
  // An empty "wagons" list also counts as having wagons and leaves the train without coaches,
  // unless "coaches" says otherwise.
  level.coaches = json.has("wagons") ? 0 : kMostCoaches;
  if (json.has("coaches")) level.coaches = json["coaches"].asIntIn(0, kMostCoaches);
}

}  // namespace

LevelFile LevelFile::read(const Json& json) {
  json.allowOnly({"id", "name", "landscape", "seed", "hour", "weather", "changeable", "scored", "targetSeconds",
                  "failsWhenLate", "goal", "train", "route", "along"});
  LevelFile level{.id = json["id"].asInt(), .name = json["name"].asString(), .json = json};
  level.landscape = readLandscape(json["landscape"]);
  level.seed = static_cast<std::uint32_t>(json["seed"].asInt(level.id));
  level.alignment = readRoute(json["route"]);
  readTrain(json["train"], level);
  for (const Json& entry : json["along"].items()) {
    // This is just the range check, and its result is dropped: the feature reads "at" again in its
    // constructor, where the route's length is not known.
    entry["at"].asFloatIn(0, level.alignment.length());
    level.features.push_back(readFeature(entry));
  }
  std::ranges::stable_sort(level.features, {}, &LevelFeature::at);
  return level;
}

TrackSide readSide(const Json& value) {
  return value.asOneOf({"left", "right"}) == 0 ? TrackSide::Left : TrackSide::Right;
}

WagonKind readWagonKind(const Json& value) {
  return value.asOneOf<WagonKind>({"flat", "open", "box", "tank", "coal", "container", "timber"});
}

}  // namespace lumbreck
