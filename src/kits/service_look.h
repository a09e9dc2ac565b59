// How the local services look. They show over every scene, so they have canvases and a plain style of their own.
#pragma once

#include <string>

#include "engine/ui/builder.h"

namespace lumbreck::service_look {

// All above the scene loader's overlay.
inline constexpr int kBannerOrder = 32762;
inline constexpr int kAdCoverOrder = 32764;
inline constexpr int kAdOrder = 32766;
inline constexpr int kConsentOrder = 32767;

inline constexpr Color kDim = rgb(0x080706, 0.3f);
inline constexpr Color kCard = rgb(0x25211d);
inline constexpr Color kRim = rgb(0x7a7565);
inline constexpr Color kQuiet = rgb(0x48433b);
inline constexpr Color kAccent = rgb(0xe8561f);
inline constexpr Color kInk = rgb(0xf3f1ec);
inline constexpr Color kSoftInk = rgb(0xc2bcac);
inline constexpr float kCardRadius = 36;
/// Whatever fits in this square fits in the picture, whichever way the screen is turned.
inline constexpr ui::Scaler kSquareScaler{.reference = {1080, 1080}};

/// A canvas that outlives scenes.
ui::Node lastingCanvas(std::string name, int sortingOrder, ui::Scaler scaler = kSquareScaler);
/// A rounded button, to be placed by the caller.
ui::Node button(ui::Node parent, std::string name, std::string caption, Color color);

}  // namespace lumbreck::service_look
