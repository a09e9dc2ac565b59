// The mobile crane: a four-axle carrier that drives along z, with outriggers and a telescopic boom that reaches along
// x.
#pragma once

namespace lumbreck {

class MobileCraneController;
class SceneObject;

/// From the crane's centre line to its hook, with the boom drawn in at its usual angle.
inline constexpr float kMobileCraneReach = 6.6f;
/// From the base of any load to the ring that the hook takes.
inline constexpr float kSlingHeight = 2.7f;
/// A metre of the carrier's travel is this much of its controller's.
inline constexpr float kTravelPerMetre = 1 / 0.85f;

/// Builds it on `root`, which stands on the ground, and returns its controller with parts, speeds and limits set.
/// `pace` multiplies the speed of the telescope and the hook; the tutorial's times fit a pace of 1.
MobileCraneController& buildMobileCrane(SceneObject& root, float pace);

}  // namespace lumbreck
