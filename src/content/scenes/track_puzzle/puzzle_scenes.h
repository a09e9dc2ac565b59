// The host scenes and the levels of the track puzzle and of its conductor variant.
#pragma once

namespace lumbreck::track_puzzle {

void registerScenes();

}  // namespace lumbreck::track_puzzle
