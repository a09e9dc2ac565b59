// A counterbalance forklift with its driver. It stands on its origin, faces +z, and has no colliders or rules.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

/// The fork's local height when it rests on the ground, and how far it can be raised.
inline constexpr float kForkRestHeight = 1.487f;
inline constexpr float kForkTravel = 1.983f;
/// From the forklift's origin to the heel of its tines.
inline constexpr float kForkHeelZ = 1.32f;

inline constexpr std::array kForkliftPaints{rgb(0xf7b81e), rgb(0xf0761f), rgb(0x63b53c)};

struct ForkliftModel {
  SceneObject& root;
  /// Front left, front right, rear left, rear right. Each rests with its hub as high as its radius.
  std::array<Ref<SceneObject>, 4> wheels;
  SceneObject& steeringWheel;
  /// The carriage, whose origin is level with the underside of the pallet that it carries. The mast follows it.
  SceneObject& fork;
  SceneObject& leftTine;
  SceneObject& rightTine;
};

ForkliftModel addForklift(SceneObject& parent, Color paint);

}  // namespace lumbreck
