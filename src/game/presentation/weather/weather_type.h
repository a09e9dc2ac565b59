// The kinds of weather.
#pragma once

#include <array>
#include <string_view>

namespace lumbreck {

enum class WeatherType { Clear, LightRain, HeavyRain, LightSnow, HeavySnow, Thunderstorm };

/// In the order of `WeatherType`.
inline constexpr std::array<std::string_view, 6> kWeatherNames{"Clear",     "LightRain", "HeavyRain",
                                                               "LightSnow", "HeavySnow", "Thunderstorm"};

}  // namespace lumbreck
