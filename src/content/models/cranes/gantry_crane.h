// The gantry crane: a portal on rails that spans the track and the containers beside it, with a trolley and a spreader.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

class CraneCroller;
class SceneObject;

/// How far it travels either way, and how far its hook reaches from the track.
inline constexpr float kGantryTravel = 16;
inline constexpr float kGantryReach = 11;

struct GantryModel {
  /// With its parts and limits set, but not its cameras.
  CraneCroller& controller;
  /// Travels with the stand, and stands upright on the ground over the track.
  SceneObject& portal;
};

/// `root` stands unturned on the ground at the middle of the track. `side` is 1 to span the right of it, −1 the left.
GantryModel buildGantryCrane(SceneObject& root, float side, int variant);

}  // namespace lumbreck
