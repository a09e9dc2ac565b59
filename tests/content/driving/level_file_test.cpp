/*
 * Puts one fault at a time into the text of a small level, then parses, reads and builds it. Each
 * attempt must end in a JsonError that names the file and the field at fault. The object count at
 * the end shows that the refusals left nothing behind in the scene.
 */
#include "content/scenes/driving/level/level_builder.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

// The curve starts at 400, which is why a station at 480 is told that it needs straight track.
// Taken as 30 degrees at 300 m, the curve is about 157 m long and the route about 1157 m, so a
// bridge of 80 m at 1140 runs off the end.
constexpr std::string_view kRoute = R"([{"straight": 400}, {"curve": 30, "radius": 300}, {"straight": 600}])";
constexpr std::string_view kStations = R"({"at": 120, "station": "A"}, {"at": 1000, "station": "B", "final": true})";

// A case names the parts that it changes and takes the defaults for the rest, so that the fault
// lies in what it spells out. The error is a piece of the expected message, not the whole.
struct BadLevel {
  std::string_view error;
  std::string_view feature = R"({"at": 300, "speedLimit": 70})";
  std::string_view route = kRoute;
  std::string_view stations = kStations;
};

using LevelFileTest = EngineTest;

TEST_F(LevelFileTest, ABadFileIsRefusedByFieldBeforeAnythingIsBuilt) {
  // The feature is put before the stations, so along[0] is the feature's first entry and along[1]
  // its second or, failing that, the first station. With a second track on the right it is thus
  // station A that lacks a side. Stops are counted by distance, not by place in the file: D at 800
  // is the second after C at 330, although it is written first.
  const BadLevel cases[] = {
      {.error = "route[0].radius", .route = R"([{"curve": 30, "radius": 5}])"},
      {.error = "route[0].rise", .route = R"([{"straight": 100, "rise": 30}])"},
      {.error = "route: needs", .route = "[]"},
      {.error = "along[0]: must have one of the keys", .feature = R"({"at": 300, "statoin": "C"})"},
      {.error = "along[0].at", .feature = R"({"at": 5000, "bridge": 80})"},
      {.error = "along[0].at: leaves no room", .feature = R"({"at": 1140, "bridge": 80})"},
      {.error = "along[0].junction", .feature = R"({"at": 500, "junction": "up"})"},
      {.error = "lenght", .feature = R"({"at": 500, "junction": "left", "lenght": 150})"},
      {.error = "along[1].at: must be at least 135 m",
       .feature = R"({"at": 500, "junction": "left"}, {"at": 600, "junction": "left"})"},
      {.error = "along[0].at: needs straight", .feature = R"({"at": 480, "station": "C"})"},
      {.error = "along[1].side", .feature = R"({"at": 0, "secondTrack": "right"})"},
      {.error = "along[0].station: is a second stop",
       .feature = R"({"at": 800, "station": "D"}, {"at": 330, "station": "C"})"},
      {.error = "along: needs somewhere to finish", .stations = R"({"at": 120, "station": "A"})"},
      {.error = "film: \"journey\" needs every junction that must be taken to lead one way",
       .feature = R"({"at": 620, "junction": "left", "otherTrack": "runsOn"},
                     {"at": 780, "junction": "right", "otherTrack": "runsOn"})",
       .stations = R"({"at": 120, "station": "A"}, {"at": 120, "film": "journey"},
                      {"at": 1000, "station": "B", "final": true})"},
  };
  for (const BadLevel& level : cases) {
    // Doubled braces come out as single ones; the three single pairs take the route, the feature
    // and the stations in that order.
    const std::string text =
        fmt::format(R"({{"id": 10, "name": "Bad", "landscape": "farmland", "route": {}, "along": [{}, {}]}})",
                    level.route, level.feature, level.stations);
    try {
      buildDrivingLevel(LevelFile::read(Json::parse(text, "Bad.json")));
      ADD_FAILURE() << "accepted: " << level.error;
    } catch (const JsonError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("Bad.json: ")) << error.what();
      EXPECT_NE(std::string_view(error.what()).find(level.error), std::string_view::npos) << error.what();
    }
  }
  // Checked once after the loop, so an object left behind by any of the cases counts.
  EXPECT_EQ(Scenes::objectCount(), 0);
}

}  // namespace
}  // namespace lumbreck
