// The land of a board: slabs of diorama with rivers between them, kept clear wherever a strip of rail could be laid.
#pragma once

#include <vector>

#include "content/scenery/site/patch.h"
#include "content/scenes/track_puzzle/board_plan.h"

namespace lumbreck {
class SceneObject;
}

namespace lumbreck::track_puzzle {

/// `extent` is x by z. Nothing stands on `keepClear`.
void addLand(SceneObject& parent, const BoardPlan& plan, const Rect& extent, const std::vector<Patch>& keepClear = {});

}  // namespace lumbreck::track_puzzle
