/*
 * Brings a level into the host scene and surrounds its course with adverts. The scene controller
 * resets the clock, stores the level's id, loads the level beside itself and then uncovers it. The
 * level manager answers start, pause, clear and failure, largely by switching the banner. The two
 * meet when a level is cleared, as the balance is then shown anew.
 */
#include "game/modes/conductor/game_manager_conductor.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/levels/sceneloader.h"
#include "game/services/ads_caller_manager.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kLoadingLingerSeconds = 0.5f;
constexpr float kClearFreezeSeconds = 1.5f;
/// Turns at every start, so that every other one cancels the menu's interstitial.
constexpr std::string_view kAdTurnKey = "stopad";

}  // namespace

void TrainInControlSceneControllerconductor::onStart() {
  // The time scale is not tied to a scene, so a frozen or slowed one could carry over from earlier
  // play.
  Time::setScale(1);
  showBalance();
  const int id = kConductorRules.levelId();
  Prefs::setInt(kConductorRules.levelKey, id);
  Sceneloader::LoadSceneAdditive(id, Loading, [] {
    // Looked up when the load is done, since the controller may be gone by then.
    if (instance) instance->startSequence(instance->hideLoadingSoon());
  });
}

void TrainInControlSceneControllerconductor::showBalance() const {
  score->text = std::to_string(Prefs::getInt("ScoreDB"));
}

Sequence TrainInControlSceneControllerconductor::hideLoadingSoon() {
  co_await realSeconds(kLoadingLingerSeconds);
  Loading->setActive(false);
}

void GameManagerTrainInControlconductor::onWake() {
  instance = this;
  LevelManager::onWake();
}

void GameManagerTrainInControlconductor::startcontinueBtn_click() {
  Time::setScale(1);
  withAds(&AdsCallerManager::HideSmallBanner);
  // From 0, this start cancels and stores 1; the next finds 1, cancels nothing and stores 0.
  const bool cancelsAd = Prefs::getInt(kAdTurnKey) != 1;
  Prefs::setInt(kAdTurnKey, cancelsAd ? 1 : 0);
  if (cancelsAd) cancelMenuInterstitial();
  startloadingpanel->setActive(false);
}

void GameManagerTrainInControlconductor::PauseBtnClick() {
  withAds(&AdsCallerManager::ShowSmallBanner);
  withAds([](AdsCallerManager&) { *AdsCallerManager::IntestrialShowAdBool = true; });
  LevelManager::PauseBtnClick();
}

void GameManagerTrainInControlconductor::onCleared() {
  if (const auto host = TrainInControlSceneControllerconductor::instance) host->showBalance();
  withAds(&AdsCallerManager::ShowSmallBanner);
  report("clear_conductor_", kConductorRules.levelNumber() + 1);
  // `DelayTimeZero` is inherited, so its address belongs to `LevelManager`, and the template
  // argument has to say so.
  invokeAfter<LevelManager>(kClearFreezeSeconds, &GameManagerTrainInControlconductor::DelayTimeZero);
}

void GameManagerTrainInControlconductor::onFailed() { withAds(&AdsCallerManager::ShowSmallBanner); }

// With the host scene, the scene controller starts again, and it fetches whatever level is current
// by then.
void GameManagerTrainInControlconductor::reloadForNextLevel() { Sceneloader::ReloadActiveScene(LoadingPanel); }

void GameManagerTrainInControlconductor::delaypanelcomplete() const { GameComplete->setActive(true); }

void GameManagerTrainInControlconductor::showads() {
  advertiseAfter(kComplete);
  withAds([](AdsCallerManager& ads) { setActiveIfSet(ads.interstitialAdPanelcongrats, false); });
}

Sequence GameManagerTrainInControlconductor::CallInterstitialAdcongrats() {
  co_await nextFrame();
  showads();
}

}  // namespace lumbreck::track_puzzle
