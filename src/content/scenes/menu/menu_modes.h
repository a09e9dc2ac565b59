// The eleven modes as the menu presents them.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "game/levels/level_ids.h"
#include "game/modes/manager/game_manager.h"
#include "game/modes/tiles/tile_progress.h"

namespace lumbreck::menu_scene {

/// In the order of their cards.
enum class GameMode { Career, Cargo, Racing, Forklift, Crane, Manager, Traffic, Track, Conductor, Tiles, Challenge };

struct ModeInfo {
  /// Of its card.
  const char* name;
  const char* title;
  const char* note;
  int levelCount;
};

inline constexpr std::array<ModeInfo, 11> kModes{{
    {"career", "Career", "Keep to the timetable, stop on the mark and earn your stars.", kCareerLevels.count()},
    {"cargo", "Cargo", "Haul heavy goods trains across the country.", kCargoLevels.count()},
    {"racing", "Racing", "Beat a rival train to the finish line.", kRacingLevels.count()},
    {"forklift", "Forklift", "Load the wagons yourself, then deliver them.", kForkliftLevels.count()},
    {"crane", "Crane", "Swing the freight aboard and take it down the line.", kCraneLevels.count()},
    {"manager", "Train Manager", "Work the signals and points so that no two trains meet.", manager::kLevelCount},
    {"traffic", "Traffic Manager", "Open and close the gates to keep road and rail apart.", kTrafficLevels.count()},
    {"track", "Train In Control", "Draw new rails to lead your train to its goal.", kTrackPuzzleLevels.count()},
    {"conductor", "Conductor", "Send every train to its own destination.", kConductorLevels.count()},
    {"tiles", "Tile Puzzle", "Slide the tiles until the line is whole.", tiles::kPackCount* tiles::kLevelsInPack},
    {"challenge", "Challenge", "The hardest runs, for seasoned drivers.", kChallengeLevels.count()},
}};

constexpr const ModeInfo& infoOf(GameMode mode) { return kModes[static_cast<int>(mode)]; }

/// Blank until `addPictureStudio` has taken it.
ui::SpritePtr modePicture(GameMode mode);
/// Stages and photographs every mode's picture when `trigger` is first shown, once in a run.
void addPictureStudio(SceneObject& trigger);

}  // namespace lumbreck::menu_scene
