// The sound, vibration and language settings, as both menus store them.
#pragma once

#include <string_view>

#include "engine/storage/prefs.h"

namespace lumbreck {

/// A setting stored as "True" or "False". Any other value counts as on.
struct SavedSwitch {
  std::string_view key;

  bool isOn() const { return Prefs::getString(key) != "False"; }
  void store(bool on) const {
    Prefs::setString(key, on ? "True" : "False");
    Prefs::flush();
  }
};

inline constexpr SavedSwitch kSoundSwitch{"Sound Status"};
inline constexpr SavedSwitch kVibrationSwitch{"Vibration"};

inline constexpr std::string_view kLanguageKey = "LanguageSet";
inline constexpr int kEnglish = 0;
inline constexpr int kChinese = 1;

}  // namespace lumbreck
