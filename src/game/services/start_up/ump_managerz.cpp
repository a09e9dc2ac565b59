/*
 * Runs the consent kit's update and form, starts the ads kit when consent allows, and passes
 * control on to the splash. The kit's answers, the guard's time-out and the continue button all
 * lead to `ProceedToGame`, which posts `handOver`; the first to arrive there wins. Kit callbacks
 * post their work to the dispatcher with a `Ref` to the component, tested before use because it
 * may be gone by then.
 */
#include "game/services/start_up/ump_managerz.h"

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kHandOverDelaySeconds = 0.1f;

/// A kit that cannot say counts as saying no.
bool canRequestAds() {
  bool allowed = false;
  guardKitCall([&allowed] { allowed = ConsentKit::current().canRequestAds(); });
  return allowed;
}

const char* spelt(bool value) { return value ? "True" : "False"; }

}  // namespace

void UmpManagerz::onStart() {
  Log::info("[UMP] Starting UMP initialization flow...");
  _hasContinued = false;
  IsConsentFlowCompleted = false;
  IsTimedOut = false;
  Device::stopActivityIndicator();
  setActiveIfSet(ClickToContinueBtn, false);
  // Started before the request, so that the game goes on even if sending fails or no answer comes.
  guard_ = startSequence(guard());
  guardKitCall([this] { sendUpdate(); });
}

void UmpManagerz::sendUpdate() {
  ConsentRequest request;
  if (TestBool && Device::isDebugBuild()) {
    request.debug = {.inEuropeanEconomicArea = true, .testDeviceHashedIds = testDeviceHashedIds};
    ConsentKit::current().reset();
  }
  Log::info("[UMP] Sending the consent information update request...");
  ConsentKit::current().update(request, [flow = Ref(this)](const ConsentKit::Error& error) {
    Dispatcher::post([flow, error] { OnConsentInfoUpdated(flow, error); });
  });
}

void UmpManagerz::OnConsentInfoUpdated(Ref<UmpManagerz> flow, const ConsentKit::Error& error) {
  // The wait ends before a form can open, since reading one may outlast the guard.
  if (flow) flow->StopActiveTimeout();
  if (error) {
    Log::error("[UMP] Update error: {}", *error);
    return FinishFlow(flow);
  }
  const auto closed = [flow](const ConsentKit::Error& formError) {
    if (formError) Log::error("[UMP] Form Load/Show error: {}", *formError);
    Dispatcher::post([flow] { FinishFlow(flow); });
  };
  // If the call itself fails, `closed` may never run, so the flow is finished here.
  if (!guardKitCall([&closed] { ConsentKit::current().showFormIfRequired(closed); })) FinishFlow(flow);
}

void UmpManagerz::FinishFlow(Ref<UmpManagerz> flow) {
  TryInitializeAds();
  if (flow) flow->ProceedToGame();
}

Sequence UmpManagerz::guard() {
  co_await seconds(timeoutDuration);
  if (_hasContinued) co_return;
  Log::warning("[UMP] Consent fetch timed out after {}s. Continuing the game WITHOUT starting ads.", timeoutDuration);
  // A late answer does not clear this, so `GetSafeAdRequest` keeps adding its extra even if
  // consent then arrives.
  IsTimedOut = true;
  ProceedToGame();
}

void UmpManagerz::TryInitializeAds() {
  if (AdsInitialized) return;
  if (!canRequestAds()) return Log::info("[UMP] Cannot request ads (consent missing or unresolved). Ads not started.");
  // Set before the kit is called, so a later caller returns above. `OnAdsReady` follows the
  // request to start, without waiting for the kit's answer.
  AdsInitialized = true;
  guardKitCall(
      [] { MobileAdsKit::current().start([](bool) { Log::info("[UMP] The mobile-ads kit has answered."); }); });
  (*OnAdsReady)();
}

void UmpManagerz::ProceedToGame() { Dispatcher::post(callbackTo(this, &UmpManagerz::handOver)); }

void UmpManagerz::handOver() {
  // `exchange` gives back the old value: false for the first caller, true for later ones, which
  // stop here.
  if (std::exchange(_hasContinued, true)) return;
  StopActiveTimeout();
  IsConsentFlowCompleted = true;
  Log::info("[UMP] Proceeding to game. Can Request Ads: {} | Timed Out: {}", spelt(canRequestAds()), spelt(IsTimedOut));
  setActiveIfSet(ClickToContinueBtn, false);
  startSequence(continueShortly());
}

Sequence UmpManagerz::continueShortly() {
  co_await seconds(kHandOverDelaySeconds);
  setActiveIfSet(AppTracking, true);
  if (splashScript) splashScript->ContinueBtn();
}

bool UmpManagerz::PrivacyOptionsRequired() { return ConsentKit::current().isPrivacyOptionsRequired(); }

void UmpManagerz::OnPrivacyOptionsButtonClicked() {
  guardKitCall([] {
    ConsentKit::current().showPrivacyOptionsForm([](const ConsentKit::Error& error) {
      if (error) Log::error("[UMP] Privacy options error: {}", *error);
      // The player may have just allowed ads, so they are tried again.
      Dispatcher::post(TryInitializeAds);
    });
  });
}

AdRequest UmpManagerz::GetSafeAdRequest() {
  if (!IsTimedOut && canRequestAds()) return {};
  Log::info("[UMP] Attaching extra ('npa', '1') to AdRequest due to fallback status.");
  return {.extras = {{"npa", "1"}}};
}

}  // namespace lumbreck
