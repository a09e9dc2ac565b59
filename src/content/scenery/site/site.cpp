/*
 * Covers the land with square tiles of ground heights and answers queries from them. `divide`
 * first splits the land into tiles that shrink toward the track and notes in `tileIndices_` which
 * tile covers each smallest square. Only when the list is complete are heights filled in parallel,
 * from the relief first and then the earthworks, which change what the relief left. The
 * initialisers lean on the order of the members: the relief reads the layout, and the index grid
 * reads the relief's area.
 */
#include "content/scenery/site/site.h"

#include "content/scenery/site/earthworks.h"
#include "engine/core/jobs.h"

namespace lumbreck {
namespace {

constexpr float kSmallestTile = 128;
constexpr float kLargestTile = 1024;
constexpr int kCells = 32;
/// For the tiles that the line runs through.
constexpr int kFineCells = 64;

Rect wholeTiles(const Rect& area) {
  // Rounds outward, so −1900 to 1900 becomes −2048 to 2048, and every halving of a tile falls on
  // the borders of the smallest squares.
  return {floor(area.min / kLargestTile) * kLargestTile, ceil(area.max / kLargestTile) * kLargestTile};
}

}  // namespace

Site::Site(const SceneryPlan& plan)
    : layout(plan), relief(layout), tileIndices_(wholeTiles(relief.area()), kSmallestTile) {
  const Rect area = tileIndices_.area();
  for (float z = area.min.y; z < area.max.y; z += kLargestTile) {
    for (float x = area.min.x; x < area.max.x; x += kLargestTile) divide({{x, z}, Vec2(x, z) + kLargestTile});
  }
  const std::vector<Earthwork> earthworks = earthworksFor(layout);
  Jobs::parallelFor(static_cast<int>(tiles_.size()), [&](int index) {
    tiles_[index].forEach([&](float& height, Vec2 point) { height = relief.heightAt(point); });
    for (const Earthwork& earthwork : earthworks) earthwork.applyTo(tiles_[index]);
  });
}

void Site::divide(const Rect& square) {
  const float size = square.size().x;
  const float fromLine = layout.distanceToTrack(atHeight(square.center()), 2 * size);
  // A square's corner is 0.71 of its size from the centre, so each square that a track crosses is
  // divided, with some to spare.
  if (size > kSmallestTile && fromLine < 1.05f * size) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      const Vec2 low = square.min + corner * (size / 2);
      divide({low, low + size / 2});
    }
    return;
  }
  // One less at the far edges keeps the next tile's squares out. The index is the current count
  // because the tile is added just after.
  tileIndices_.forEachIn({square.min, square.max - 1.f},
                         [&](int& index, Vec2) { index = static_cast<int>(tiles_.size()); });
  // Cells are 2 wide in a fine tile of 128, 4 in a plain one and 32 in a tile of 1024.
  tiles_.emplace_back(square, size / (fromLine < 0.8f * kSmallestTile ? kFineCells : kCells));
}

float Site::heightAt(Vec3 point) const {
  const Vec2 cell = (onMap(point) - tileIndices_.area().min) / kSmallestTile;
  // The last column of nodes begins no square, hence the 2. Points outside the land use the tile
  // at its edge.
  const int column = std::clamp(static_cast<int>(cell.x), 0, tileIndices_.columns() - 2);
  const int row = std::clamp(static_cast<int>(cell.y), 0, tileIndices_.rows() - 2);
  return tiles_[tileIndices_.at(column, row)].sample(onMap(point));
}

float Site::slopeAt(Vec3 point) const {
  const float here = heightAt(point);
  return length(Vec2(heightAt(point + kRight) - here, heightAt(point + kForward) - here));
}

float Site::waterLevelAt(Vec3 point) const {
  const std::optional<Relief::Sea>& sea = relief.sea();
  float level = sea ? sea->level : -kInfinity;
  for (const River& river : layout.rivers) {
    // Within 10 m of a bank the river counts, and the highest of several waters wins.
    if (const auto foot = river.course.nearest(point, river.halfWidth + 10)) level = std::max(level, foot->height);
  }
  return level;
}

}  // namespace lumbreck
