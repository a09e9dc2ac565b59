// The land of a board: slabs of diorama with rivers between them, kept clear wherever a strip of rail could be laid.
#pragma once

#include "content/scenes/track_puzzle/board_plan.h"

namespace lumbreck {
class SceneObject;
}

namespace lumbreck::track_puzzle {

/// `extent` is x by z.
void addLand(SceneObject& parent, const BoardPlan& plan, const Rect& extent);

}  // namespace lumbreck::track_puzzle
