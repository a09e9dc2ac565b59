// The remote configuration: switches that turn advertising moments on and off without a new build.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/services/service_keys.h"

namespace lumbreck {

class Json;

/// The switches of one platform; its values are the defaults.
struct PlatformConfig {
  int enable_ads = 1;
  int appopen_in_splash = 1;
  int resume_ad_in_pause = 1;
  int restart_ad_in_pause = 1;
  int mainmenu_ad_in_pause = 1;
  int ad_on_complete = 1;
  int ad_on_fail = 1;
  int rectangle_banner = 1;
  std::string extra_interstitial_ads = "111111111";
  int show_gadsme_ads = 12000;
  /// Not stored. 0 switches the log off, 1 leaves only errors, 2 lets everything through.
  int show_crash_report = 0;

  /// What the record lacks counts as 0, not as the default.
  static PlatformConfig read(const Json& record);
  void store() const;
};

/// When enabled, writes the default switches among the preferences and then those it can fetch.
class GitHubConfigLoader final : public Component {
 public:
  // The occasions for `CanShowExtraInterstitial`.
  static constexpr int kFirstCharacterScene = 0;
  static constexpr int kTileNextLevel = 3;
  static constexpr int kTileLevelSelect = 4;
  static constexpr int kQuitPanel = 5;

  static inline Ref<GitHubConfigLoader> _instance;

  /// Reads only the stored mask, so it needs no instance.
  static bool CanShowExtraInterstitial(int index);

  std::string configUrl;

 private:
  void onEnable() override;
  Sequence fetch();
  static void apply(std::string_view document);
};

}  // namespace lumbreck
