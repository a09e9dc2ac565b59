// The finished ground of a place, in square tiles that are small and fine by the line and large and coarse far from it.
#pragma once

#include <vector>

#include "content/scenery/site/layout.h"
#include "content/scenery/site/relief.h"

namespace lumbreck {

class Site {
 public:
  explicit Site(const SceneryPlan& plan);

  const Layout layout;
  const Relief relief;

  /// Each has a power of two of cells along its sides.
  const std::vector<Grid<float>>& tiles() const { return tiles_; }
  float heightAt(Vec3 point) const;
  Vec3 onGround(Vec3 point) const { return {point.x, heightAt(point), point.z}; }
  /// Rise over run.
  float slopeAt(Vec3 point) const;
  /// The height of the water that is near, or far below everything when there is none.
  float waterLevelAt(Vec3 point) const;

 private:
  void divide(const Rect& square);

  std::vector<Grid<float>> tiles_;
  /// The tile that holds each square of the smallest size.
  Grid<int> tileIndices_;
};

}  // namespace lumbreck
