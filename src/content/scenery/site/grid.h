// Values at the points of a square lattice on the map, blended in between.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

template <class T>
class Grid {
 public:
  Grid() = default;
  /// Has points on all four edges of `area`, or just beyond the far ones.
  Grid(const Rect& area, float spacing, T fill = {})
      : origin_(area.min),
        spacing_(spacing),
        columns_(static_cast<int>(std::ceil(area.size().x / spacing)) + 1),
        rows_(static_cast<int>(std::ceil(area.size().y / spacing)) + 1),
        values_(static_cast<std::size_t>(columns_) * rows_, fill) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  float spacing() const { return spacing_; }
  Rect area() const { return {origin_, pointAt(columns_ - 1, rows_ - 1)}; }
  const std::vector<T>& values() const { return values_; }
  Vec2 pointAt(int column, int row) const { return origin_ + Vec2(column, row) * spacing_; }
  T& at(int column, int row) { return values_[row * columns_ + column]; }
  const T& at(int column, int row) const { return values_[row * columns_ + column]; }

  /// Beyond the edge, the value at the edge.
  T sample(Vec2 point) const {
    const Vec2 cell = (point - origin_) / spacing_;
    const int column = std::clamp(static_cast<int>(cell.x), 0, columns_ - 2);
    const int row = std::clamp(static_cast<int>(cell.y), 0, rows_ - 2);
    return lerp(lerp(at(column, row), at(column + 1, row), cell.x - column),
                lerp(at(column, row + 1), at(column + 1, row + 1), cell.x - column), cell.y - row);
  }

  /// Calls `visit(value, point)` for the points within `part`.
  template <class Visit>
  void forEachIn(const Rect& part, Visit visit) {
    const Vec2 low = max(ceil((part.min - origin_) / spacing_), Vec2());
    const Vec2 high = min(floor((part.max - origin_) / spacing_), Vec2(columns_ - 1, rows_ - 1));
    for (int row = static_cast<int>(low.y); row <= static_cast<int>(high.y); ++row) {
      for (int column = static_cast<int>(low.x); column <= static_cast<int>(high.x); ++column) {
        visit(at(column, row), pointAt(column, row));
      }
    }
  }
  template <class Visit>
  void forEach(Visit visit) {
    forEachIn({origin_, area().max + spacing_}, visit);
  }

 private:
  Vec2 origin_;
  float spacing_ = 1;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<T> values_;
};

}  // namespace lumbreck
