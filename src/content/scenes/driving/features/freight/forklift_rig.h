// What both yards of a forklift level are made of: the working forklift, its screen, its way onto the wagon, its
// markers.
#pragma once

#include "content/models/freight/forklift.h"
#include "content/scenes/driving/features/freight/freight_yard.h"
#include "game/world/forklift/forklift_guide.h"

namespace lumbreck {

class LifterController;

/// The middle of a carried pallet, from the fork's origin.
inline constexpr Vec3 kPalletSeat{0, 0, 0.63f};

// In the space of a yard whose middle is at the wagon's.

/// The ramp meets the wagon at `kRampHead`; its size is width, height and length.
inline constexpr Vec3 kRampHead{-5, 0, 1.43f};
inline constexpr Vec3 kRampSize{3.6f, kWagonDeckHeight, 7.5f};

struct ForkliftScreen {
  ForkliftGuide& guide;
  /// Holds the train's controls, which the camera rig and the doors switch on whatever the forklift is doing.
  SceneObject& trainControls;
  SceneObject& driveStick;
};

ForkliftScreen addForkliftScreen(const LevelContext& level);

struct ForkliftRig {
  LifterController& lifter;
  SceneObject& camera;
};

Color forkliftPaint(const LevelFile& file);
/// A forklift to drive and its camera, as two children of `parent`.
ForkliftRig addForkliftRig(SceneObject& parent, const Pose& pose, Color paint, ForkliftGuide& guide,
                           SceneObject& trainControls);
/// The ramp, and the solids that keep a forklift on it, on the deck and off the line.
SceneObject& addGangway(SceneObject& wagonSpace);
/// Has the warehouse open for a forklift that comes near, with arrows that lead there if it is `signposted`.
void openForForklift(const WarehouseModel& warehouse, bool signposted);

/// An inactive goal with a bobbing arrow over it, and a glowing frame of `size` round it.
SceneObject& addGoal(SceneObject& parent, const Pose& pose, ForkliftGoal::Task task, float runIn, Vec2 size);
/// A green chevron on the ground that points along +z.
SceneObject& addChevron(SceneObject& parent, Vec3 position, float heading = 0);
SceneObject& addYardTrigger(SceneObject& parent, std::string tag, Vec3 size, Vec3 center);

}  // namespace lumbreck
