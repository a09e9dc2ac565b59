// The one way to report what the player does, and the start-up check behind it.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lumbreck {

struct CustomAnalytics {
  /// Spaces become underscores. Nothing is sent on a low-end device or with an unusable kit, and it never throws.
  static void eventMessage(std::string_view eventName);
};

/// When enabled, finds out whether the analytics kit can run and records the answer.
class FirebaseInitial final : public Component {
 public:
  /// The least memory, in MB, at which the boards in the world are filled; 0 until this is enabled.
  int ShowGadsmeAds = 0;

 private:
  void onEnable() override;
};

}  // namespace lumbreck
