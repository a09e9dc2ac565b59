// The ground that agents can use, baked from triangles, and the routes across it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

struct MeshData;

struct NavBakeSettings {
  /// Routes keep this far from every edge.
  float agentRadius = 1;
  float agentHeight = 2;
  float highestStep = 0.4f;
  float steepestDegrees = 40;
  /// Baking takes time in proportion to the number of cells in the ground's bounding rectangle.
  float cellSize = 0.5f;
};

class NavSurface {
 public:
  /// From triangles in the world that face up. Null when they leave an agent nowhere to stand.
  static std::shared_ptr<NavSurface> bake(const MeshData& ground, const NavBakeSettings& settings = {});

  NavSurface(const NavSurface&) = delete;
  NavSurface& operator=(const NavSurface&) = delete;
  ~NavSurface();

  /// The corners of the shortest way, both ends included. It ends as near `to` as can be reached, and is empty when
  /// either point is well off this surface.
  std::vector<Vec3> route(Vec3 from, Vec3 to) const;

 private:
  struct Detour;

  NavSurface();

  std::unique_ptr<Detour> detour_;
};

/// The surfaces that agents use now.
struct Navigation {
  static void add(std::shared_ptr<const NavSurface> surface);
  static void remove(const std::shared_ptr<const NavSurface>& surface);
  static void removeAll();
  /// On the first surface that has both points.
  static std::vector<Vec3> route(Vec3 from, Vec3 to);
};

}  // namespace lumbreck
