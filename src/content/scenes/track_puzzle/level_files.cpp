/*
 * Reads the level files of both modes into plain values and rejects content that the game could
 * not play. In each mode load turns a number into a path and hands the parsed file to read, which
 * first limits the keys and then has BoardPlan read the map. The rest depends on that board: its
 * rows and columns bound the later numbers, its marks are counted, and the track puzzle's cells
 * become positions through place. Failures are raised on the JSON value at fault, so the message
 * points to it.
 */
#include "content/scenes/track_puzzle/level_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/storage/folders.h"
#include "engine/storage/json.h"

namespace lumbreck::track_puzzle {
namespace {

// A finger on the next track must be far enough from this one to pull a docked strip off it.
constexpr float kTrackRowSpacing = 14;
constexpr float kConductorRowSpacing = 20;
constexpr float kRunOn = 100;
/// A crossing train runs this far from the middle, which is out of sight.
constexpr float kCrossingReach = 200;
/// The columns that a junction of a stored solution takes.
constexpr float kJunctionColumns = 2;
/// Other trains may start and end this far outside the map.
constexpr float kCellsBeyondBoard = 12;
constexpr std::size_t kMostTrackLessons = 2;
constexpr std::size_t kConductorLessons = 3;

/// A column or a row of a board with `count` of them.
float readCell(const Json& cell, int count) {
  // Cells may be fractions. With 20 columns the accepted range is -12 to 32.
  return cell.asFloatIn(-kCellsBeyondBoard, static_cast<float>(count) + kCellsBeyondBoard);
}

TrackLevel::Traffic readTraffic(const Json& train, const BoardPlan& board) {
  train.allowOnly({"column", "row", "until", "crosses", "wakes", "speed", "cars"});
  const float row = readCell(train["row"], board.rows);
  TrackLevel::Traffic traffic{.nose = board.place(readCell(train["column"], board.columns), row),
                              .wakesAt = board.place(readCell(train["wakes"], board.columns), 0).x,
                              .speed = train["speed"].asFloatIn(1, 40),
                              .cars = train["cars"].asIntIn(1, 8),
                              .crosses = train.has("crosses")};
  // A train either crosses the board or runs along its row; `until` is read only for the second
  // kind.
  if (traffic.crosses) {
    // asOneOf gives the index in the list, so "left" is 0 and ends at z = 200, while "right" ends
    // at z = -200. The x stays that of the nose, which makes the run go straight across.
    const bool toLeft = train["crosses"].asOneOf({"left", "right"}) == 0;
    traffic.end = {traffic.nose.x, 0, toLeft ? kCrossingReach : -kCrossingReach};
  } else {
    traffic.end = board.place(readCell(train["until"], board.columns), row);
    // Both ends share a row, so equal columns would leave a run with no length and no direction.
    if (traffic.end == traffic.nose) train["until"].fail("must differ from the column");
  }
  return traffic;
}

// Without a list the rows are numbered from 1, so three rows give 1, 2, 3. A list that is present
// must have one entry per row, but numbers may repeat.
std::vector<int> readNumbers(const Json& numbers, int rows) {
  std::vector<int> read;
  for (const Json& number : numbers.items()) read.push_back(number.asIntIn(1, kMostDestinations));
  if (numbers.exists() && std::ssize(read) != rows) numbers.fail("needs a number for each row");
  if (numbers.exists()) return read;
  read.resize(rows);
  std::iota(read.begin(), read.end(), 1);
  return read;
}

// A train's row doubles as the index of its track, which holds only if there are as many tracks as
// rows. Two knots mean a track without bends, and its ends must lie beyond both edges of the
// board. The limit on rows also keeps the default numbers of readNumbers within kMostDestinations.
void requireWholeLines(const Json& map, const BoardPlan& board) {
  const auto isWhole = [&](const BoardPlan::Track& track) {
    return track.fromX() < 0 && track.toX() > board.length() && track.knots.size() == 2;
  };
  if (std::ssize(board.tracks) != board.rows || !std::ranges::all_of(board.tracks, isWhole)) {
    map.fail("every row must be one straight track from side to side");
  }
  if (board.rows > kMostDestinations) map.fail(fmt::format("may have {} rows at most", kMostDestinations));
}

}  // namespace

// Pads to two digits: 7 gives Track07.
std::string TrackLevel::nameOf(int number) { return fmt::format("Track{:02}", number); }

TrackLevel TrackLevel::load(int number) {
  return read(Json::load(contentPath(fmt::format("levels/track/{}.json", nameOf(number)))));
}

TrackLevel TrackLevel::read(const Json& file) {
  file.allowOnly({"landscape", "seed", "light", "tip", "map", "ground", "trains", "solution"});
  TrackLevel level{.board = BoardPlan::read(file, kTrackRowSpacing, kRunOn), .tip = file["tip"].asString("")};
  const BoardPlan& board = level.board;
  if (board.all(Mark::Start).size() != 1) file["map"].fail("needs one start");
  if (board.all(Mark::Goal).empty()) file["map"].fail("needs a goal");
  for (const Json& train : file["trains"].items()) level.traffic.push_back(readTraffic(train, board));
  for (const Json& move : file["solution"].items()) {
    // A move is a column, the row it leaves and the row it joins. [4, 0, 1] runs from column 4 on
    // row 0 to column 6 on row 1.
    const Vec3 step = move.asVec3();
    level.solution.push_back({board.place(step.x, step.y), board.place(step.x + kJunctionColumns, step.z)});
  }
  // Both limits count: with one stored move, a second lesson mark is already too many, although
  // two lessons are the general maximum.
  if (board.all(Mark::Lesson).size() > std::min(level.solution.size(), kMostTrackLessons)) {
    file["map"].fail("has more lessons than it can give");
  }
  return level;
}

std::string ConductorLevel::nameOf(int number) { return fmt::format("Conductor{:02}", number); }

ConductorLevel ConductorLevel::load(int number) {
  return read(Json::load(contentPath(fmt::format("levels/conductor/{}.json", nameOf(number)))));
}

ConductorLevel ConductorLevel::read(const Json& file) {
  file.allowOnly({"landscape", "seed", "light", "tip", "map", "ground", "left", "right", "trains", "solution"});
  ConductorLevel level{.board = BoardPlan::read(file, kConductorRowSpacing, kRunOn), .tip = file["tip"].asString("")};
  const int rows = level.board.rows;
  requireWholeLines(file["map"], level.board);
  level.leftNumbers = readNumbers(file["left"], rows);
  level.rightNumbers = readNumbers(file["right"], rows);
  for (const Json& train : file["trains"].items()) {
    train.allowOnly({"time", "from", "row", "number"});
    // The values follow the order of the fields in Train: departs, row, entersFromRight, number.
    // Index 1 of the two sides is "right".
    level.trains.push_back({train["time"].asFloat(), train["row"].asIntIn(0, rows - 1),
                            train["from"].asOneOf({"left", "right"}) == 1,
                            train["number"].asIntIn(1, kMostDestinations)});
  }
  // The solution below also relies on this, as its train indices run from 0 to the number of
  // trains less one.
  if (level.trains.empty()) file["trains"].fail("needs a train");
  const std::size_t lessons = level.board.all(Mark::Lesson).size();
  // A level has either no lesson marks at all or the full tutorial; one or two marks are refused.
  if (lessons > 0 && (lessons != kConductorLessons || level.trains.size() != 2)) {
    file["map"].fail("a tutorial has three lessons and two trains");
  }
  for (const Json& move : file["solution"].items()) {
    move.allowOnly({"time", "train", "to"});
    const int train = move["train"].asIntIn(0, static_cast<int>(level.trains.size()) - 1);
    // toTrack starts empty, which means a tap. Only a move with `to` becomes a drag, and its
    // target must be an existing row.
    level.solution.push_back({move["time"].asFloat(), train, {}});
    if (move.has("to")) level.solution.back().toTrack = move["to"].asIntIn(0, rows - 1);
  }
  return level;
}

}  // namespace lumbreck::track_puzzle
