/*
 * Adapts objects to the device as they come up. Two components remove or switch off their own
 * object, one by a stored flag and one for want of a connection. The third looks for the store's
 * package on waking and records the result at start.
 */
#include "game/services/small/device_checks.h"

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/services/service_keys.h"

namespace lumbreck {

void LowDevicesCheck::onEnable() {
  if (Prefs::getInt(service_keys::kLowEndDevice) == 1) object().destroy();
}

bool PlayservicesChecker::IsAppInstalled(std::string_view bundleID) { return Device::isAppInstalled(bundleID); }

void PlayservicesChecker::onWake() { serviceavlbl = IsAppInstalled("com.android.vending"); }

void PlayservicesChecker::onStart() {
  if (serviceavlbl) Prefs::setString("HasPlaystore", "True");
  // Inverted: 0 means that the store was found, 1 that it was not.
  Prefs::setInt("playServicescheck", serviceavlbl ? 0 : 1);
}

void CrossAdbtns::onEnable() {
  if (!Device::isOnline()) object().setActive(false);
}

}  // namespace lumbreck
