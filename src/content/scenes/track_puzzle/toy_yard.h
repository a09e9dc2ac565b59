// A corner of a track-puzzle board with toys to play with while the train waits or runs: a crate to push about, a
// little engine on a loop that comes to the finger, and a loose rail to lay onto a gap. None of them bears on the
// level.
#pragma once

#include "content/scenery/site/patch.h"
#include "content/scenes/track_puzzle/board_plan.h"

namespace lumbreck {
class SceneObject;
}

namespace lumbreck::track_puzzle {

/// Beside the start, on the side of the lines with more room.
Vec3 toyYardPlace(const BoardPlan& plan, const Rect& extent);
/// What the land keeps clear for the yard at `place`.
Patch toyYardGround(Vec3 place);
void addToyYard(SceneObject& parent, Vec3 place);

}  // namespace lumbreck::track_puzzle
