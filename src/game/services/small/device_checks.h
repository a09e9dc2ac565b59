// Small components that look at the device.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lumbreck {

/// Destroys its object, something heavy, on a low-end device.
class LowDevicesCheck final : public Component {
 private:
  void onEnable() override;
};

/// Records whether the device has the app store.
class PlayservicesChecker final : public Component {
 public:
  static bool IsAppInstalled(std::string_view bundleID);

  bool serviceavlbl = false;

 private:
  void onWake() override;
  void onStart() override;
};

/// Switches its object off while the device is offline.
class CrossAdbtns final : public Component {
 private:
  void onEnable() override;
};

}  // namespace lumbreck
