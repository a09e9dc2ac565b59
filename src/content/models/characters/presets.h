// The six ready-made looks.
#pragma once

#include <memory>

#include "content/models/people/human_rig.h"
#include "game/customizer/records/wardrobe_tables.h"

namespace lumbreck {

/// The three of one build. Each names every setting that the panel can change, so that loading one replaces them all.
std::shared_ptr<const scrObj_Presets> presetsOf(Build build);

}  // namespace lumbreck
