// What makes a level a scored one: its timer, tracker and comfort, and the parking pads at its stops.
#pragma once

namespace lumbreck {

class SceneObject;
struct LevelContext;
struct LevelFile;

/// Every career level is, and any other whose file says "scored".
bool isScored(const LevelFile& file);
/// Nothing for a level that is not scored.
void addScoring(const LevelContext& level);
/// A pad as long as the trigger of `stop`.
void addParkingPad(const LevelContext& level, SceneObject& stop);

}  // namespace lumbreck
