// The crane's part of the driving screen.
#pragma once

namespace lumbreck {

class GantryJob;
class MobileCraneJob;
class SceneObject;
struct LevelContext;

/// The level's one panel, hidden, to which each job adds its own buttons.
SceneObject& addCraneControls(const LevelContext& level);
/// One that is taught has only the six buttons of the tutorial.
void addMobileCranePad(MobileCraneJob& job, bool isTaught);
void addGantryPad(GantryJob& job);

}  // namespace lumbreck
