// What the cranes and their yards have in common: paints, hazard stripes, railings and meshes on objects.
#pragma once

#include <string>

#include "content/models/trains/car_design.h"

namespace lumbreck {

class SceneObject;

inline constexpr Paint kWireRope{rgb(0x24262a), kSatin};
inline constexpr Paint kWorkLamp{rgb(0xfff1cf), kNightLamp};
inline constexpr Paint kBeacon{rgb(0xff8a1c), kGlowing};

/// A child that shows what `mesh` holds, and leaves it empty.
SceneObject& addPart(SceneObject& parent, std::string name, MeshBuilder& mesh, Vec3 localPosition = {});
/// An upright band of yellow and black slants that faces `normal`.
void addHazardBand(MeshBuilder& mesh, Vec3 center, Vec2 size, Vec3 normal);
/// In the current paint, standing on the line between two points.
void addRailing(MeshBuilder& mesh, Vec3 from, Vec3 to);

}  // namespace lumbreck
