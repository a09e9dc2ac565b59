// The phone or computer that the game runs on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck {

/// What a device is and can do. The defaults describe a capable phone that is online and opens nothing.
struct DeviceProfile {
  int memoryMb = 8192;
  bool online = true;
  /// Runs Android, as no desktop does.
  bool android = false;
  /// A lower-case ISO 639 code such as "en" or "zh".
  std::string language = "en";
  /// The package names of the other applications on it.
  std::vector<std::string> installedApps;
  /// Whether the link could be opened.
  std::function<bool(const std::string& link)> openLink;
  std::function<void(int milliseconds, int amplitude)> vibrate;
};

struct Device {
  static constexpr int kFullAmplitude = 255;
  static constexpr int kPlainVibrationMs = 400;

  /// This run's device, for the application or a test to describe.
  static DeviceProfile& profile();

  static int memoryMb();
  /// Whether there is a network at all; a request may still fail.
  static bool isOnline();
  static const std::string& language();
  static bool isAppInstalled(std::string_view package);
  static std::string_view appVersion();
  static bool isDebugBuild();

  /// Replaces a vibration that is still running.
  static void vibrate(int milliseconds = kPlainVibrationMs, int amplitude = kFullAmplitude);
  /// Opens an http or https address in the browser, and says whether it could. Anything else is refused with a
  /// warning.
  static bool openLink(std::string_view link);

  /// The small spinner that says the application is busy.
  static void startActivityIndicator();
  static void stopActivityIndicator();
  static bool isActivityIndicatorShown();

  /// Ends the application after this frame.
  static void quit();
  static bool isQuitting();
};

/// Whether `address` is an http or https address with no blanks or control characters in it.
bool isWebAddress(std::string_view address);

}  // namespace lumbreck
