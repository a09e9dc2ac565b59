// The consent flow of the splash. Whatever its outcome, it hands over to the game exactly once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "kits/ads/mobile_ads_kit.h"
#include "kits/consent/consent_kit.h"

namespace lumbreck {

/// What the flow hands over to.
class ConsentReceiver : public Component {
 public:
  virtual void ContinueBtn() = 0;
};

/// The static operations need no splash: a late answer and the menu's privacy button use them after it has gone.
class UmpManagerz final : public Component {
 public:
  static inline PerRun<bool> IsConsentFlowCompleted;
  static inline PerRun<bool> IsTimedOut;
  /// Consent allowed ad requests and the mobile-ads kit was asked to start. Never cleared.
  static inline PerRun<bool> AdsInitialized;
  static inline PerRun<Event<>> OnAdsReady;

  static bool PrivacyOptionsRequired();
  static void OnPrivacyOptionsButtonClicked();
  /// Asks for ads that are not personalised while consent is missing or unknown.
  static AdRequest GetSafeAdRequest();
  static void TryInitializeAds();

  void ContinueBtnClicked() { ProceedToGame(); }
  void ProceedToGame();

  // Each may be empty.
  Ref<ConsentReceiver> splashScript;
  Ref<SceneObject> AppTracking;
  Ref<SceneObject> ClickToContinueBtn;
  /// In a debug build, asks as if from a country where the form is required, with no answer remembered.
  bool TestBool = false;
  std::vector<std::string> testDeviceHashedIds;
  /// The guard covers the update only: a form stays open for as long as the player likes.
  float timeoutDuration = 5;

 private:
  void onStart() override;
  void onDisable() override { StopActiveTimeout(); }

  void sendUpdate();
  static void OnConsentInfoUpdated(Ref<UmpManagerz> flow, const ConsentKit::Error& error);
  static void FinishFlow(Ref<UmpManagerz> flow);
  Sequence guard();
  void StopActiveTimeout() { guard_.stop(); }
  void handOver();
  Sequence continueShortly();

  RunningSequence guard_;
  bool _hasContinued = false;
};

}  // namespace lumbreck
