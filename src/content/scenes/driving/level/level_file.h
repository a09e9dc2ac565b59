// A driving level as its file describes it. docs/levels.md explains the format.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/models/trains/wagon_model.h"
#include "content/railway/alignment.h"
#include "content/scenery/scenery_plan.h"
#include "content/scenes/driving/level/level_feature.h"
#include "engine/storage/json.h"

namespace lumbreck {

struct LevelFile {
  /// Throws a `JsonError` that names the file and the field.
  static LevelFile read(const Json& json);

  int id = 0;
  std::string name;
  Landscape landscape = Landscape::Farmland;
  std::uint32_t seed = 0;
  Alignment alignment;
  /// What the engine pulls: coaches first, then wagons.
  int coaches = 0;
  std::vector<WagonKind> wagons;
  /// In rising order of place; features at one place keep the file's order.
  std::vector<std::unique_ptr<LevelFeature>> features;
  /// The whole file, for the settings that one part of the level reads for itself.
  Json json;
};

/// From "left" or "right".
TrackSide readSide(const Json& value);
/// From "flat", "open", "box", "tank", "coal", "container" or "timber".
WagonKind readWagonKind(const Json& value);

}  // namespace lumbreck
