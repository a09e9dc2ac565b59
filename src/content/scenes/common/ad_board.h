// A hoarding for the side of the line.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbreck {

/// 8.4 wide and 7 high, with its posts going 2 into the ground under `pose` (in the parent's space). Its poster faces
/// the pose's +z, and its back carries one too.
SceneObject& addAdBoard(SceneObject& parent, const Pose& pose);

}  // namespace lumbreck
