// Flat shapes for extruding, turning and lofting.
#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

using Outline = std::vector<Vec2>;

Outline ellipseOutline(Vec2 radii, int sides, Vec2 center = {});
/// `steps` + 1 points from one angle to another: 0° is +x, 90° is +y.
Outline arcOutline(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps);
Outline rectOutline(Vec2 size, Vec2 center = {});
/// Each corner becomes a curve of `steps` + 1 points that starts up to `radius` before it.
Outline roundedOutline(const Outline& corners, float radius, int steps = 3);
/// The whole of a shape from its right half; an end that lies on the axis is not repeated.
Outline symmetricOutline(const Outline& rightHalf);

/// Positive for an outline that runs from +x toward +y.
float signedArea(const Outline& outline);
/// Cuts an outline that does not cross itself into triangles that run the same way round as it does.
std::vector<std::array<int, 3>> triangulate(const Outline& outline);

}  // namespace lumbreck
