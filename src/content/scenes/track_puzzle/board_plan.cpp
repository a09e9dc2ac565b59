/*
 * Turns the text map of a level into tracks, marks, rivers and crossings with positions in the
 * world. Row spacing and map size are set first, because place() derives positions from them. The
 * reader then scans column by column, and from each cell still filled it follows one track to its
 * right end, blanking cells on the way so that none starts a second track. The ground string is
 * read last, and the remaining methods filter the marks and sample the knots.
 */
#include "content/scenes/track_puzzle/board_plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/storage/json.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr char kEmpty = ' ';
// These letters are cast straight to Mark, so the string and the enum must agree.
constexpr std::string_view kMarkLetters = "SG?ocWRLBH";
constexpr std::string_view kBlockingLetters = "WRLBH";
constexpr float kBendHandle = 15;
constexpr float kSampleSpacing = 2;

/// Follows the tracks through the rows of a map, rubbing out each cell as it is used.
class MapReader {
 public:
  MapReader(const Json& map, BoardPlan& plan, float runOn) : source_(map.items()), plan_(plan), runOn_(runOn) {
    if (source_.empty()) map.fail("needs a row");
    for (const Json& row : source_) cells_.push_back(row.asString());
    plan_.rows = static_cast<int>(cells_.size());
    for (const std::string& row : cells_) plan_.columns = std::max(plan_.columns, static_cast<int>(row.size()));
    // Rows are padded to one width plus a blank column. That blank ends a track which reaches the
    // right side, and lets a bend look one column ahead without leaving the string.
    for (std::string& row : cells_) row.resize(plan_.columns + 1, kEmpty);
  }

  void readTracks() {
    for (int column = 0; column < plan_.columns; ++column) {
      for (int row = 0; row < plan_.rows; ++row) {
        if (cells_[row][column] != kEmpty) follow(column, row);
      }
    }
  }

 private:
  Vec3 at(int column, int row) const { return plan_.place(static_cast<float>(column), static_cast<float>(row)); }

  void follow(int column, int row) {
    constexpr Vec3 kHalfCell = {kCellLength / 2, 0, 0};
    // A track begins at the left edge of its first cell, and runs on only if that cell touches the
    // side of the map.
    std::vector<Vec3> points{at(column, row) - kHalfCell - kRight * (column == 0 ? runOn_ : 0)};
    for (; cells_[row][column] != kEmpty; ++column) {
      const char letter = std::exchange(cells_[row][column], kEmpty);
      if (letter != '^' && letter != 'v') {
        note(letter, column, row);
        continue;
      }
      const int next = row + (letter == 'v' ? 1 : -1);
      // A bend needs a filled cell one column on in the neighbouring row, so it cannot stand in
      // the last column.
      if (next < 0 || next >= plan_.rows || cells_[next][column + 1] == kEmpty) {
        source_[row].fail(fmt::format("the bend in column {} leads nowhere", column));
      }
      // A bend spans its own cell and the next. With 'v' in column 1 of row 0, the knots lie at x
      // = 20 on row 0 and x = 60 on row 1.
      points.insert(points.end(), {at(column, row) - kHalfCell, at(column + 1, next) + kHalfCell});
      row = next;
    }
    points.push_back(at(column, row) - kHalfCell + kRight * (column == plan_.columns ? runOn_ : 0));
    // A bend at the start or end of a track yields the same point twice, which would leave a piece
    // of no length.
    points.erase(std::unique(points.begin(), points.end()), points.end());

    BoardPlan::Track& track = plan_.tracks.emplace_back();
    // Handles point along x, so a track passes through its knots parallel to the rows.
    const Vec3 handle = kRight * (points.size() > 2 ? kBendHandle : kCellLength / 3);
    for (const Vec3& point : points) track.knots.push_back({point, -handle, handle});
  }

  void note(char letter, int column, int row) {
    if (letter == '=') return;
    if (kMarkLetters.find(letter) == std::string_view::npos) {
      source_[row].fail(fmt::format("'{}' in column {} means nothing", letter, column));
    }
    // The track is appended only once it has been followed to its end, so the present count is
    // already its index.
    plan_.marks.push_back({static_cast<Mark>(letter), static_cast<int>(plan_.tracks.size()), at(column, row)});
  }

  std::vector<Json> source_;
  std::vector<std::string> cells_;
  BoardPlan& plan_;
  float runOn_;
};

void readGround(const Json& ground, BoardPlan& plan) {
  // A level without ground gets neither rivers nor crossings. Reading left to right leaves both
  // lists in increasing x.
  const std::string letters = ground.asString("");
  for (std::size_t column = 0; column < letters.size(); ++column) {
    const float x = plan.place(static_cast<float>(column), 0).x;
    switch (letters[column]) {
      case '~': plan.rivers.push_back(x); break;
      case '+': plan.crossings.push_back(x); break;
      case kEmpty: break;
      default: ground.fail(fmt::format("'{}' in column {} means nothing", letters[column], column));
    }
  }
}

}  // namespace

BoardPlan BoardPlan::read(const Json& level, float rowSpacing, float runOn) {
  BoardPlan plan;
  const std::optional<Landscape> landscape = landscapeNamed(level["landscape"].asString());
  if (!landscape) level["landscape"].fail("is no landscape");
  plan.landscape = *landscape;
  plan.seed = level["seed"].asInt(1);
  if (level.has("light")) plan.light = level["light"].asOneOf<Daylight>({"day", "morning", "evening", "night"});
  // Must precede the reading of the map, since knots and marks store positions already multiplied
  // by it.
  plan.rowSpacing = rowSpacing;
  MapReader(level["map"], plan, runOn).readTracks();
  readGround(level["ground"], plan);
  return plan;
}

Vec3 BoardPlan::place(float column, float row) const {
  // With 3 rows 24 apart, rows 0, 1 and 2 lie at z = 24, 0 and -24; column 0 is centred on x = 10.
  return {(column + 0.5f) * kCellLength, 0, (static_cast<float>(rows - 1) / 2 - row) * rowSpacing};
}

std::vector<BoardPlan::Placed> BoardPlan::all(Mark mark) const {
  std::vector<Placed> found;
  std::ranges::copy_if(marks, std::back_inserter(found), [mark](const Placed& each) { return each.mark == mark; });
  // The first entry is therefore the leftmost. Marks in the same column come in no fixed order.
  std::ranges::sort(found, {}, [](const Placed& each) { return each.position.x; });
  return found;
}

std::vector<Vec3> BoardPlan::Track::centreLine() const {
  std::vector<Vec3> points;
  for (float x = fromX(); x < toX(); x += kSampleSpacing) points.push_back(pointAt(x));
  // The loop stops short of the end, so the last knot is added exactly once, whatever the length.
  points.push_back(knots.back().position);
  return points;
}

Vec3 BoardPlan::Track::pointAt(float x) const {
  // Finds the first knot beyond x, which relies on knots in increasing x.
  const auto after = std::ranges::find_if(knots, [x](const Knot& knot) { return knot.position.x > x; });
  if (after == knots.begin()) return knots.front().position;
  if (after == knots.end()) return knots.back().position;
  const Knot& before = *std::prev(after);
  if (before.position.z == after->position.z) return {x, 0, before.position.z};
  // In a bend, x = 30 between knots at 20 and 60 is taken as 0.25 of the way along the curve.
  return Curve({before, *after}).position(fractionBetween(before.position.x, after->position.x, x));
}

bool blocksTheLine(Mark mark) { return kBlockingLetters.find(static_cast<char>(mark)) != std::string_view::npos; }

}  // namespace lumbreck::track_puzzle
