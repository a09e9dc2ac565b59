/*
 * Creates the objects behind advertisements, remote configuration, device checks, the update offer
 * and the busy spinner, and fills them from the current service settings. Each builder makes the
 * component, then its widgets, and stores the widgets in the component's fields, so that the
 * component can show and hide them later. The advertisement object is returned inactive for the
 * caller to switch on, while the start-up services and the update checker are created active.
 */
#include "content/scenes/splash/service_objects.h"

#include "content/scenes/common/service_widgets.h"
#include "engine/platform/device.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/github_config_loader.h"
#include "game/services/small/device_checks.h"
#include "game/services/start_up/app_update_checker.h"
#include "game/services/start_up/country_lookup.h"
#include "game/theme/widgets.h"
#include "kits/service_look.h"

namespace lumbreck {
namespace {

/// Shows the spinner for as long as the device says that the application is busy.
class ActivityIndicator final : public Component {
 public:
  // Remembers the one indicator of the run, so that a second call of addActivityIndicator() adds
  // nothing.
  static inline Ref<ActivityIndicator> instance;

  // A child of the canvas that carries this component. Were the component on the spinner itself,
  // hiding the spinner would also stop the code that has to show it again.
  Ref<SceneObject> spinner;

 private:
  void onAfterFrame() override { spinner->setActive(Device::isActivityIndicatorShown()); }
};

// A cover takes the touches meant for what lies under it. The message starts 130 from the card's
// left, clear of the spinner, which ends at 44 + 72 = 116.
ui::Node addCover(ui::Node canvas, std::string name, std::string message) {
  const ui::Node cover = canvas.panel(std::move(name), theme::kScrim).touchable().hidden();
  const ui::Node card = theme::card(cover, "Card").size({720, 150});
  addSpinner(card, "Spinner").at(ui::kLeft, {44, 0}, {72, 72});
  theme::label(card, "Text", std::move(message)).stretch({0, 0}, {1, 1}, {130, 16}, {-36, -16});
  return cover;
}

}  // namespace

// The object stays inactive while its fields are filled, so that the manager does not start with
// half of them empty.
SceneObject& addAdsObject() {
  const ServiceSettings& settings = ServiceSettings::current();
  SceneObject& object = SceneObject::createInactive("AdsCallerManager");
  auto& ads = object.add<AdsCallerManager>();
  ads.Max_SdkKey = settings.mediationKey;
  ads.units = settings.adUnits;
  ads.testDevices = settings.testDevices;
  // Test advertisements are on exactly when the settings list at least one test device.
  ads.enable_Max_TestAds = !settings.testDevices.empty();

  // The canvas is inactive in its own right, so switching on the object does not show it. The
  // manager has to do that through adsCanvas.
  const ui::Node canvas =
      ui::canvas(object.addInactiveChild("AdsCanvas"), service_look::kAdCoverOrder, service_look::kSquareScaler);
  ads.adsCanvas = canvas;
  ads.interstitialAdPanel = addCover(canvas, "InterstitialAdPanel", "An advertisement is coming up");
  ads.interstitialAdPanelcongrats = addCover(canvas, "InterstitialAdPanelCongrats", "Well done!");
  ads.appOpenBlackPanel = canvas.panel("AppOpenBlackPanel", kBlack).touchable().hidden();
  const ui::Node safeArea = canvas.child("SafeArea").with<ui::SafeArea>();
  ads._safeAreas = {safeArea.get<ui::SafeArea>()};
  // Sits inside the safe area, unlike the covers, which fill the whole canvas.
  ads.VideoNotAvailblePanel =
      theme::notice(safeArea, "VideoNotAvailablePanel", "No video is available right now", theme::Icon::Video)
          .size({760, 140});
  return object;
}

void addStartUpServices() {
  SceneObject::create("GitHubConfigLoader").add<GitHubConfigLoader>().configUrl = ServiceSettings::current().configUrl;
  SceneObject& checks = SceneObject::create("DeviceChecks");
  checks.add<CountrySpecificConditions>();
  checks.add<PlayservicesChecker>();
}

// The card holds two groups, one for the running check and one for the offer, whose headings take
// the same place at the top. Just the card is hidden here, so which group shows is left to the
// checker.
AppUpdateChecker& addUpdateChecker(ui::Node canvas) {
  auto& checker = SceneObject::create("AppUpdateChecker").add<AppUpdateChecker>();
  checker.playStoreLink = ServiceSettings::current().storeLink;
  const ui::Node panel = theme::card(canvas, "UpdatePanel").at(ui::kBottom, {0, 50}, {800, 260}).hidden();
  checker.updatePanel = panel;

  const ui::Node busy = panel.child("Checking");
  checker.loadingAnimationObject = busy;
  theme::label(busy, "Text", "Checking for updates").edge(ui::kTop, 70, theme::kMargin);
  addSpinner(busy, "Spinner").at(ui::kBottom, {0, 52}, {72, 72});

  const ui::Node offer = panel.child("Offer");
  checker.updateButtonsContainer = offer;
  theme::label(offer, "Text", "A newer version is available").edge(ui::kTop, 70, theme::kMargin);
  const ui::Node row = offer.row("Buttons", 24).edge(ui::kBottom, theme::kButtonSize.y, theme::kMargin);
  theme::button(row, "CancelUpdateBtn", "Later").onClick(checker, &AppUpdateChecker::OnClickCancelUpdate);
  theme::button(row, "UpdateBtn", "Update", theme::Style::Primary)
      .onClick(checker, &AppUpdateChecker::OnClickUpdateApp);
  return checker;
}

void addActivityIndicator() {
  if (ActivityIndicator::instance) return;
  const ui::Node canvas = service_look::lastingCanvas("ActivityIndicator", service_look::kBannerOrder);
  ActivityIndicator::instance = canvas.object().add<ActivityIndicator>();
  // Set in the same call that adds the component, because onAfterFrame() uses the spinner without
  // asking whether there is one.
  ActivityIndicator::instance->spinner = addSpinner(canvas, "Spinner").at(ui::kTopLeft, {28, -28}, {48, 48}).hidden();
}

}  // namespace lumbreck
