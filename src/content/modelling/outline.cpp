/*
 * Makes flat outlines as ordered lists of points, reshapes them, and cuts them into triangles. The
 * closing edge from last point to first is implied, so full ellipses drop their repeated end
 * point. Everything that measures an outline rests on one signed turn test, whose sign tells which
 * way round the points run; triangulation uses it to accept either direction.
 */
#include "content/modelling/outline.h"

#include <algorithm>
#include <numeric>

namespace lumbreck {
namespace {

// Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, and the reverse order
// gives -1.
float turnAt(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Whether the corner bulges outward and holds none of the points still left.
bool isEar(const Outline& outline, const std::vector<int>& left, const std::array<int, 3>& corner, float winding) {
  const Vec2 a = outline[corner[0]];
  const Vec2 b = outline[corner[1]];
  const Vec2 c = outline[corner[2]];
  // A straight corner, with a turn of 0, passes, so points along a line get cut away too.
  if (turnAt(a, b, c) * winding < 0) return false;
  return std::none_of(left.begin(), left.end(), [&](int index) {
    const Vec2& p = outline[index];
    // Skips the corner's own points and any others at the same place.
    if (p == a || p == b || p == c) return false;
    // A point on the cut from c to a counts as inside, while one on either outline edge does not.
    return turnAt(a, b, p) * winding > 0 && turnAt(b, c, p) * winding > 0 && turnAt(c, a, p) * winding >= 0;
  });
}

}  // namespace

Outline ellipseOutline(Vec2 radii, int sides, Vec2 center) {
  Outline outline = arcOutline(center, radii, 0, 360, sides);
  outline.pop_back();
  return outline;
}

// Needs at least one step, as the angle divides by `steps`.
Outline arcOutline(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
  Outline outline;
  for (int step = 0; step <= steps; ++step) {
    const float angle = lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps);
    outline.push_back(center + radii * Vec2(cosDegrees(angle), sinDegrees(angle)));
  }
  return outline;
}

Outline rectOutline(Vec2 size, Vec2 center) {
  const Vec2 low = center - size * 0.5f;
  const Vec2 high = center + size * 0.5f;
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline roundedOutline(const Outline& corners, float radius, int steps) {
  Outline outline;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2& corner = corners[i];
    // Stops halfway along the edge, so the curves of neighbouring corners cannot overlap: on an
    // edge of length 1, a radius of 0.8 reaches only 0.5.
    const auto toward = [&](Vec2 other) { return moveTowards(corner, (corner + other) * 0.5f, radius); };
    const Vec2 from = toward(corners[(i + count - 1) % count]);
    const Vec2 to = toward(corners[(i + 1) % count]);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      outline.push_back(lerp(lerp(from, corner, t), lerp(corner, to, t), t));
    }
  }
  return outline;
}

// Goes back down the mirrored side in reverse order: (0, 0), (1, 0), (0, 2) gains just (-1, 0).
Outline symmetricOutline(const Outline& rightHalf) {
  Outline outline = rightHalf;
  for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
    if (std::abs(point->x) > 1e-5f) outline.emplace_back(-point->x, point->y);
  }
  return outline;
}

float signedArea(const Outline& outline) {
  float doubled = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) doubled += turnAt(outline[0], outline[i - 1], outline[i]);
  return doubled / 2;
}

// Each pass cuts one point off, so n points give n - 2 triangles, and fewer than three give none.
// A square gives (3, 0, 1) and then (3, 1, 2), as indices into the outline.
std::vector<std::array<int, 3>> triangulate(const Outline& outline) {
  const float winding = signedArea(outline) < 0 ? -1 : 1;
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    // Rounding can leave no ear at all; the last corner is cut then, so that the loop always ends.
    std::size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(outline, left, cornerAt(ear), winding)) ++ear;
    // Must be read before the erase, which shifts the entries of `left`.
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  return triangles;
}

}  // namespace lumbreck
