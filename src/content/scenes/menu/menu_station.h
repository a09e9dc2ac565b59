// Where things stand at the menu's station. The platform road runs along the z axis at y = 0, with the platform on its
// −x side and the through road on the other; trains stand facing −z.
#pragma once

#include "content/models/trains/train_kind.h"

namespace lumbreck::menu_scene {

inline constexpr float kThroughRoadX = 5;
inline constexpr float kPlatformFromZ = -15;
inline constexpr float kPlatformToZ = 75;
inline constexpr float kTunnelFromZ = 138;
inline constexpr int kShowcaseCars = 4;
/// The middle of the standing engine is at z = 0.
inline constexpr float kFirstDoorZ = kCarPitch - kCarDoorZ;

}  // namespace lumbreck::menu_scene
