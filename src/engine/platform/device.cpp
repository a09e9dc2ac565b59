/*
 * Answers questions about the device from a profile that is filled in elsewhere, without asking
 * the platform itself. Vibrations and links are passed on to the profile's callbacks. The busy
 * spinner and quitting are only flags here, which other code has to read and act on.
 */
#include "engine/platform/device.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace lumbreck {
namespace {

PerRun<DeviceProfile> device;
PerRun<bool> activityIndicatorShown;
PerRun<bool> quitting;

}  // namespace

bool isWebAddress(std::string_view address) {
  // Bytes are compared unsigned, so that those of UTF-8 letters, 128 and up, count as above a
  // blank.
  const bool plain = std::all_of(address.begin(), address.end(), [](unsigned char byte) { return byte > ' '; });
  return plain && (address.starts_with("https://") || address.starts_with("http://"));
}

DeviceProfile& Device::profile() { return *device; }
int Device::memoryMb() { return device->memoryMb; }
bool Device::isOnline() { return device->online; }
const std::string& Device::language() { return device->language; }
std::string_view Device::appVersion() { return LUMBRECK_VERSION; }

bool Device::isAppInstalled(std::string_view package) {
  const std::vector<std::string>& apps = device->installedApps;
  return std::find(apps.begin(), apps.end(), package) != apps.end();
}

bool Device::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void Device::vibrate(int milliseconds, int amplitude) {
  // Calling an empty `std::function` would throw, so a device without a vibrator ignores this.
  if (device->vibrate) device->vibrate(milliseconds, amplitude);
}

bool Device::openLink(std::string_view link) {
  if (!isWebAddress(link)) {
    Log::warning("Not opening \"{}\": it is not a web address", link);
    return false;
  }
  // With no callback set, a valid address counts as opened.
  return !device->openLink || device->openLink(std::string(link));
}

// A flag, not a count: one stop ends any number of starts.
void Device::startActivityIndicator() { activityIndicatorShown = true; }
void Device::stopActivityIndicator() { activityIndicatorShown = false; }
bool Device::isActivityIndicatorShown() { return activityIndicatorShown; }

void Device::quit() { quitting = true; }
bool Device::isQuitting() { return quitting; }

}  // namespace lumbreck
