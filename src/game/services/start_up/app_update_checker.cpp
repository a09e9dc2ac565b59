/*
 * Compares the installed version with the one on the store page and holds the game behind a panel
 * until that is settled. onStart() shows the panel, check() requests the page, versionIn()
 * searches it in the background, and compare() either shows the update buttons or closes the
 * panel. A failed request or a page without a version becomes an empty string, which compare()
 * treats as nothing to update. The ways on to the game all end in CloseUpdatePanel().
 */
#include "game/services/start_up/app_update_checker.h"

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "game/services/service_settings.h"
#include "game/services/start_up/store_version.h"

namespace lumbreck {
namespace {

WebRequest requestStorePage(const std::string& package, int timeoutSeconds) {
  std::string address = ServiceSettings::current().storePageOf(package);
  // The address already ends in a query, so the language and country follow with '&'. An empty
  // address stays empty instead of becoming a bare scrap of query.
  if (!address.empty()) address += "&hl=en&gl=US";
  Log::info("[AppUpdateChecker] Requesting Play Store page: {}", address);
  return WebRequest::get(address, {.timeoutSeconds = static_cast<float>(timeoutSeconds),
                                   .headers = {{"User-Agent",
                                                "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                                                "(KHTML, like Gecko) Chrome/124.0 Safari/537.36"},
                                               {"Accept-Language", "en-US,en;q=0.9"}}});
}

}  // namespace

void AppUpdateChecker::onStart() {
  Log::info("[AppUpdateChecker] Start(): opening update panel and checking for updates.");
  setActiveIfSet(updatePanel, true);
  // The buttons stay hidden until compare() finds a newer version.
  setActiveIfSet(updateButtonsContainer, false);
  if (!Device::isOnline()) return CloseUpdatePanel();
  startSequence(check());
}

Sequence AppUpdateChecker::check() {
  // The settings leave the link empty on purpose where the game has no page in a store.
  if (playStoreLink.empty()) {
    Log::info("[AppUpdateChecker] The settings give no store link, so there is no update to look for.");
    co_return CloseUpdatePanel();
  }
  const std::string local(Device::appVersion());
  Log::info("[AppUpdateChecker] Local App Version is: {}", local);
  // The update button opens this link as it was set, not the address built for the request.
  activeStoreUrl = playStoreLink;
  const std::string package = ExtractAndroidPackageName(playStoreLink);
  Log::info("[AppUpdateChecker] Extracted Android Package Name: {}", package);
  if (package.empty()) {
    Log::warning("[AppUpdateChecker] Play Store link is empty or package name could not be extracted!");
    // An empty remote version takes the ordinary path through compare(), which closes the panel.
    co_return compare(local, "");
  }
  const WebRequest request = requestStorePage(package, requestTimeoutSeconds);
  co_await finished(request);

  // A page can be many megabytes, too much to search within a frame.
  const auto remote = std::make_shared<std::string>();
  // Both functions hold what they need themselves, because the coroutine ends here and its locals
  // go with it. The response is copied into the first, and the string is shared so that the second
  // can read what the first wrote.
  Jobs::inBackground([remote, response = request.response()] { *remote = versionIn(response); },
                     [checker = Ref(this), local, remote] {
                       // The component may have been destroyed during the search, so the reference
                       // is tested before use.
                       if (checker) checker->compare(local, *remote);
                     });
}

// Called in the background without a component, so it must not come to depend on the fields of
// one.
std::string AppUpdateChecker::versionIn(const WebResponse& response) {
  if (!response.succeeded()) {
    Log::error("[AppUpdateChecker] Play Store request failed: {}", response.error);
    return "";
  }
  Log::info("[AppUpdateChecker] Play Store page received ({} chars).", response.body.size());
  std::string version = ParseAndroidVersionFromHTML(response.body);
  if (version.empty()) {
    Log::warning("[AppUpdateChecker] No version found in the Play Store page. Proceeding to game.");
  } else {
    Log::info("[AppUpdateChecker] Parsed Remote Android Version: {}", version);
  }
  return version;
}

void AppUpdateChecker::compare(const std::string& local, const std::string& remote) {
  Log::info("[AppUpdateChecker] Comparing Versions -> Local: {} | Remote Store: {}", local, remote);
  const std::optional<Version> localVersion = TryParseVersion(local);
  const std::optional<Version> remoteVersion = TryParseVersion(remote);
  // Both results are tested before they are dereferenced below. If either text cannot be parsed,
  // the player goes on to the game.
  if (!localVersion || !remoteVersion) {
    Log::warning("[AppUpdateChecker] Version comparison skipped (empty or unparsable). Proceeding to game.");
    CloseUpdatePanel();
  } else if (*remoteVersion > *localVersion) {
    Log::info("[AppUpdateChecker] UPDATE AVAILABLE! Showing update buttons UI.");
    setActiveIfSet(loadingAnimationObject, false);
    setActiveIfSet(updateButtonsContainer, true);
  } else {
    Log::info("[AppUpdateChecker] App is already up to date.");
    CloseUpdatePanel();
  }
}

void AppUpdateChecker::OnClickUpdateApp() {
  Log::info("[AppUpdateChecker] User clicked 'Update App'. Opening URL: {}", activeStoreUrl);
  if (activeStoreUrl.empty()) return Log::warning("[AppUpdateChecker] Active store URL is empty!");
  Device::openLink(activeStoreUrl);
}

void AppUpdateChecker::OnClickCancelUpdate() {
  Log::info("[AppUpdateChecker] User clicked 'Cancel / Close'. Bypassing update.");
  CloseUpdatePanel();
}

void AppUpdateChecker::CloseUpdatePanel() {
  // The exchange marks the panel as closed and returns the earlier state in one step, so a
  // repeated call, such as a second click on Cancel, does not start the game twice.
  if (std::exchange(_proceeded, true)) return;
  Log::info("[AppUpdateChecker] Closing update panel and proceeding to game.");
  setActiveIfSet(updatePanel, false);
  onProceedToGame();
}

}  // namespace lumbreck
