/*
 * Keeps the remote switches in the preferences, where callers read them without touching the
 * loader. The first loader enabled stores the defaults, then fetches a JSON document and
 * overwrites them from its "android" record. A failed request or a JSON error stores the defaults
 * again. One table drives both reading and storing, so the two cannot disagree about a field.
 */
#include "game/services/github_config_loader.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "game/services/lasting_service.h"

namespace lumbreck {
namespace {

namespace keys = service_keys;

constexpr float kTimeoutSeconds = 15;
constexpr std::size_t kLargestDocumentBytes = std::size_t{64} << 10;

// The name in the document and the preference key are held apart because they can differ:
// enable_ads is stored under enableads.
struct Switch {
  int PlatformConfig::*field;
  std::string_view member;
  std::string_view key;
};

// A new integer switch needs a field and a row here. The interstitial mask is text and the log
// setting is not stored, so both are handled outside the table.
constexpr Switch kSwitches[] = {
    {&PlatformConfig::enable_ads, "enable_ads", keys::kEnableAds},
    {&PlatformConfig::appopen_in_splash, "appopen_in_splash", keys::kAppOpenInSplash},
    {&PlatformConfig::resume_ad_in_pause, "resume_ad_in_pause", keys::kResumeAdInPause},
    {&PlatformConfig::restart_ad_in_pause, "restart_ad_in_pause", keys::kRestartAdInPause},
    {&PlatformConfig::mainmenu_ad_in_pause, "mainmenu_ad_in_pause", keys::kMainMenuAdInPause},
    {&PlatformConfig::ad_on_complete, "ad_on_complete", keys::kAdOnComplete},
    {&PlatformConfig::ad_on_fail, "ad_on_fail", keys::kAdOnFail},
    {&PlatformConfig::rectangle_banner, "rectangle_banner", keys::kRectangleBanner},
    {&PlatformConfig::show_gadsme_ads, "show_gadsme_ads", keys::kBoardsMemory},
};

void switchLogOutput(int setting) {
  enum { kOff, kErrorsOnly, kEverything };
  Log::info("crash report {}", setting);
  // A number outside 0 to 2 leaves the log as it was. With 1 the log is on and its threshold is
  // Error.
  if (setting < kOff || setting > kEverything) return;
  Log::setEnabled(setting != kOff);
  if (setting != kOff) Log::setThreshold(setting == kErrorsOnly ? LogLevel::Error : LogLevel::Info);
}

}  // namespace

PlatformConfig PlatformConfig::read(const Json& record) {
  PlatformConfig config;
  for (const Switch& each : kSwitches) config.*each.field = record[each.member].asInt(0);
  config.extra_interstitial_ads = record["extra_interstitial_ads"].asString("");
  config.show_crash_report = record["show_crash_report"].asInt(0);
  return config;
}

void PlatformConfig::store() const {
  for (const Switch& each : kSwitches) Prefs::setInt(each.key, this->*each.field);
  Prefs::setString(keys::kExtraInterstitials, extra_interstitial_ads);
}

bool GitHubConfigLoader::CanShowExtraInterstitial(int index) {
  const std::string mask = Prefs::getString(keys::kExtraInterstitials);
  // std::ssize is signed, so it compares correctly with an int. With the mask "110", index 1 gives
  // true, index 2 gives false for its '0', and index 3 is past the end and also gives false.
  if (index < 0 || index >= std::ssize(mask)) return false;
  Log::info("CanShowExtraInterstitial {}", mask[index]);
  return mask[index] == '1';
}

void GitHubConfigLoader::onEnable() {
  // A duplicate must not put the defaults over what the first loader has fetched.
  if (!becomeLastingInstance(*this, _instance)) return;
  // Stored before the request starts, so readers find usable values while it runs, and what an
  // earlier run fetched does not linger.
  PlatformConfig{}.store();
  startSequence(fetch());
}

Sequence GitHubConfigLoader::fetch() {
  const WebOptions options{.timeoutSeconds = kTimeoutSeconds, .largestBodyBytes = kLargestDocumentBytes};
  const WebRequest request = WebRequest::get(std::string(trimmed(configUrl)), options);
  co_await finished(request);
  if (request.response().succeeded()) {
    apply(request.response().body);
  } else {
    PlatformConfig{}.store();
  }
}

void GitHubConfigLoader::apply(std::string_view document) {
  try {
    const Json record = Json::parse(document, "the remote configuration")["android"];
    // Without an "android" record the defaults stored in onEnable() stay, and the log is left
    // alone.
    if (!record.exists()) return;
    // The whole record is read before anything is stored, so a JsonError on the way cannot leave a
    // mixture of old and new switches.
    const PlatformConfig config = PlatformConfig::read(record);
    config.store();
    switchLogOutput(config.show_crash_report);
  } catch (const JsonError&) {
    PlatformConfig{}.store();
  }
}

}  // namespace lumbreck
