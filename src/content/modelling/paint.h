// What a surface is made of: a colour and one of the common finishes.
#pragma once

#include "engine/render/mesh.h"

namespace lumbreck {

inline constexpr Finish kMatte{};
inline constexpr Finish kSatin{.gloss = 90};
inline constexpr Finish kGlossy{.gloss = 190};
inline constexpr Finish kMetal{.gloss = 150, .metal = 200};
inline constexpr Finish kChrome{.gloss = 235, .metal = 255};
inline constexpr Finish kGlass{.gloss = 240, .metal = 70};
/// Glass by day, lamplit after dark.
inline constexpr Finish kLitWindow{.gloss = 240, .metal = 70, .nightGlow = 255};
/// Dull by day, lamplit after dark.
inline constexpr Finish kNightLamp{.nightGlow = 255};
inline constexpr Finish kGlowing{.glow = 255};

struct Paint {
  Color color = kWhite;
  Finish finish;
};

}  // namespace lumbreck
