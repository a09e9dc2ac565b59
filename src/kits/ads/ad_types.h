// The words that both advertising kits use.
#pragma once

#include <cstddef>

namespace lumbreck {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };
inline constexpr std::size_t kAdFormatCount = 4;

enum class BannerPosition { Top, TopRight, BottomLeft };
enum class BannerSize {
  /// 320 by 50 dp.
  Standard,
  /// The kit's choice, within a strip as wide as the screen.
  Adaptive
};

}  // namespace lumbreck
