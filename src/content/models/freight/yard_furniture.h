// What stands about in a freight yard. Each thing is drawn at the origin of the builder's current transform.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace lumbreck {

class MeshBuilder;

/// Where a floodlight's lamps hang.
inline constexpr Vec3 kFloodlightHead{0, 8.6f, 0.6f};
inline constexpr Vec3 kYardContainerSize{6.1f, 2.6f, 2.45f};

/// A row of red and white blocks on the ground between two points.
void drawBarrier(MeshBuilder& mesh, Vec3 from, Vec3 to);
void drawFloodlight(MeshBuilder& mesh);
void drawTrafficCone(MeshBuilder& mesh);
/// Lies along x.
void drawYardContainer(MeshBuilder& mesh, std::uint32_t seed);
/// A painted line on the ground.
void drawGroundLine(MeshBuilder& mesh, Vec3 from, Vec3 to, Color color);
/// A steel ramp with handrails that is `size.y` high at the origin and comes down to the ground along +z.
void drawLoadingRamp(MeshBuilder& mesh, Vec3 size);

}  // namespace lumbreck
