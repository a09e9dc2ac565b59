// The small textures of a character's face and eyes. White leaves the skin as it is.
#pragma once

#include <array>
#include <string_view>

namespace lumbreck::skin_maps {

inline constexpr std::array<std::string_view, 4> kComplexions{
    "Characters/Complexion/Fresh", "Characters/Complexion/Rosy", "Characters/Complexion/Freckled",
    "Characters/Complexion/Weathered"};
/// These two lists go together, entry by entry.
inline constexpr std::array<std::string_view, 4> kEyeMakeups{"Characters/Makeup/Natural", "Characters/Makeup/Soft",
                                                             "Characters/Makeup/Smoky", "Characters/Makeup/Plum"};
inline constexpr std::array<std::string_view, 4> kIrises{"Characters/Iris/Natural", "Characters/Iris/Soft",
                                                         "Characters/Iris/Bright", "Characters/Iris/Starry"};
inline constexpr std::string_view kScalp = "Characters/Scalp";
inline constexpr std::string_view kStubble = "Characters/Stubble";
/// From pale to deep along x, and from rosy to golden along y.
inline constexpr std::string_view kSkinTones = "Characters/SkinTones";
inline constexpr std::string_view kNoPrint = "T_Transparent";

/// Registers them as resources at those paths.
void registerAll();

}  // namespace lumbreck::skin_maps
