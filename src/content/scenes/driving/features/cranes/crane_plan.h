// A crane yard as its entry in a level file describes it.
#pragma once

#include <vector>

#include "content/models/freight/loads.h"
#include "content/scenery/scenery_plan.h"

namespace lumbreck {

class Json;

struct CranePlan {
  enum class Kind { Mobile, Gantry };

  /// Places are metres from the track, and along it from the middle of the wagons that are worked.
  struct Item {
    Load load = Load::Crate;
    float out = 0;
    float along = 0;
    /// Its place on the train.
    float slot = 0;
  };

  /// Throws a `JsonError` for what the crane could not reach.
  static CranePlan read(const Json& entry);

  /// From the middle of the engine back to the middle of the wagons that are worked, with no coaches between.
  float setback() const;

  Kind kind = Kind::Mobile;
  /// Where the loads lie. The mobile crane reaches over the train from the other side.
  TrackSide side = TrackSide::Right;
  /// The first wagon behind the engine is 1.
  int firstWagon = 1;
  int wagons = 1;
  bool unloads = false;
  bool isTaught = false;
  std::vector<Item> items;
};

}  // namespace lumbreck
