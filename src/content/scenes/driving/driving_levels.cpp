/*
 * Registers the levels of the six modes with the catalog and finds their files. One table gives
 * each mode its id range, folder and name prefix, and both the registration and the path are
 * derived from it. The levels share one mode scene, which provides input, clock, weather and the
 * bootstrap.
 */
#include "content/scenes/driving/driving_levels.h"

#include <fmt/core.h>

#include "content/scenes/catalog.h"
#include "content/scenes/common/level_error.h"
#include "content/scenes/driving/level/level_builder.h"
#include "content/scenes/outdoors/outdoors.h"
#include "engine/storage/folders.h"
#include "engine/ui/builder.h"
#include "game/levels/level_ids.h"
#include "game/levels/prefab_level_bootstrap.h"

namespace lumbreck {
namespace {

constexpr std::string_view kModeScene = "DrivingMode";

struct Series {
  LevelRange ids;
  std::string_view folder;
  std::string_view namePrefix;

  // Counts from 1 within the series and pads to two digits, so the first career level is
  // "Career01".
  std::string nameOf(int id) const { return fmt::format("{}{:02}", namePrefix, id - ids.first + 1); }
};

constexpr Series kSeries[] = {
    {kChallengeLevels, "challenge", "Challenge"},
    {kCareerLevels, "career", "Career"},
    {kCargoLevels, "cargo", "Cargo"},
    {kRacingLevels, "racing", "Racing"},
    {kForkliftLevels, "forklift", "ForkliftCargo"},
    {kCraneLevels, "crane", "CraneCargo"},
};

// The file repeats its id and name, and both must match its place in the series. A file copied to
// a new level without changing them is thus refused instead of being built under the wrong
// identity.
SceneObject& buildLevel(int id, const std::string& name) {
  const LevelFile file = LevelFile::read(Json::load(drivingLevelPath(id)));
  if (file.id != id) file.json["id"].fail(fmt::format("must be {}", id));
  if (file.name != name) file.json["name"].fail(fmt::format("must be \"{}\"", name));
  return buildDrivingLevel(file);
}

void buildModeScene() {
  ui::addInputDispatcher();
  addClockAndWeather();
  SceneObject::create("Bootstrap").add<PrefabLevelBootstrap>().defaultLevelId = kCareerLevels.first;
  // Everything else comes with the level, so without one this is all there is to see.
  addLevelErrorScreen();
}

}  // namespace

void registerDrivingLevels() {
  catalog::addModeScene(kModeScene, buildModeScene);
  for (const Series& series : kSeries) {
    for (int id = series.ids.first; id <= series.ids.last; ++id) {
      const std::string name = series.nameOf(id);
      // Captures by value, because the builder can run long after the loop's variables are gone.
      // The file is read only then, so registering needs no level files.
      catalog::addLevel(id, name, kModeScene, catalog::Mounting::WithModeScene,
                        [id, name]() -> SceneObject& { return buildLevel(id, name); });
    }
  }
}

std::string drivingLevelPath(int id) {
  for (const Series& series : kSeries) {
    if (series.ids.contains(id)) return contentPath(fmt::format("levels/{}/{}.json", series.folder, series.nameOf(id)));
  }
  return {};
}

}  // namespace lumbreck
