// The hour and the weather that a level asks for. It sits beside the level's environment.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/presentation/weather/weather_type.h"

namespace lumbreck {

/// What a level leaves open is left to its mode scene.
class LevelConditions final : public Component {
 public:
  std::optional<float> hour;
  std::optional<WeatherType> weather;
  /// The weather goes on to change at random.
  bool changeable = false;
  /// How likely each kind of weather is to come next, by `WeatherType`; empty leaves the weather's own.
  std::vector<float> weatherWeights;
};

}  // namespace lumbreck
