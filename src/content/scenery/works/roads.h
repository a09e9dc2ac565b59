// Roads and streets.
#pragma once

#include "content/scenery/works/works.h"

namespace lumbreck {

/// Lays a street on the ground along those parts of `path` that are open, claims it, and returns the parts.
std::vector<Course> layStreet(Works& works, const Points& path);
/// How far from a street's centre line its pavement ends.
inline constexpr float kStreetHalfWidth = kRoadWidth / 2 + 1.6f;

}  // namespace lumbreck
