#include "content/scenes/driving/driving_levels.h"

#include <fmt/core.h>

#include "content/scenes/catalog.h"
#include "content/scenes/driving/level/level_builder.h"
#include "content/scenes/outdoors/outdoors.h"
#include "engine/storage/folders.h"
#include "game/levels/level_ids.h"
#include "game/levels/prefab_level_bootstrap.h"
#include "game/levels/sceneloader.h"
#include "game/theme/widgets.h"

namespace lumbreck {
namespace {

constexpr std::string_view kModeScene = "DrivingMode";

struct Series {
  LevelRange ids;
  std::string_view folder;
  std::string_view namePrefix;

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

SceneObject& buildLevel(int id, const std::string& name) {
  const LevelFile file = LevelFile::read(Json::load(drivingLevelPath(id)));
  if (file.id != id) file.json["id"].fail(fmt::format("must be {}", id));
  if (file.name != name) file.json["name"].fail(fmt::format("must be \"{}\"", name));
  return buildDrivingLevel(file);
}

/// Everything else comes with the level, so without one this is all there is to see.
void addWayBack(PrefabLevelBootstrap& bootstrap) {
  const ui::Node canvas = ui::canvas("LevelError");
  canvas.panel("Backdrop", theme::kCardBottom.withAlpha(1));
  const theme::Dialog dialog = theme::dialog(canvas, "LevelErrorPanel", "Line closed", {820, 430});
  theme::label(dialog.body, "Note", "This level could not be loaded.").edge(ui::kTop, 110);
  theme::button(dialog.body, "MenuBtn", "Menu", theme::Style::Primary, theme::Icon::Home)
      .at(ui::kBottom, {}, theme::kButtonSize)
      .onClick(bootstrap, [] { Sceneloader::LoadScene(kMenuId); });
  dialog.root.object().setActive(true);
  bootstrap.onFailed.subscribe(canvas.hidden().object(), &SceneObject::setActive, true);
}

void buildModeScene() {
  ui::addInputDispatcher();
  addClockAndWeather();
  auto& bootstrap = SceneObject::create("Bootstrap").add<PrefabLevelBootstrap>();
  bootstrap.defaultLevelId = kCareerLevels.first;
  addWayBack(bootstrap);
}

}  // namespace

void registerDrivingLevels() {
  catalog::addModeScene(kModeScene, buildModeScene);
  for (const Series& series : kSeries) {
    for (int id = series.ids.first; id <= series.ids.last; ++id) {
      const std::string name = series.nameOf(id);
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
