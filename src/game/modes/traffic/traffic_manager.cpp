/*
 * Picks a traffic level, ends it once and answers the buttons. At start it switches on the loader
 * of the chosen level, which adds the level's scene; the data object in that scene then registers
 * itself here. Completion and failure both go through endLevel, which sets isOver_ and so shuts
 * out a second ending. Each way out goes through leave, which thaws the game and loads the next
 * scene after a short wait.
 */
#include "game/modes/traffic/traffic_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/frontend/menu/progress.h"
#include "game/levels/sceneloader.h"
#include "game/modes/management/briefing_screen.h"
#include "game/modes/management/mode_ads.h"
#include "game/modes/traffic/traffic_controller.h"
#include "game/modes/traffic/traffic_level_data.h"
#include "game/services/ads_caller_manager.h"

namespace lumbreck::traffic {
namespace {

constexpr float kLeavingSeconds = 2;
constexpr float kResultToMenuSeconds = 1;

void showResultInterstitial(TrafficManager::Result result) {
  const bool isComplete = result == TrafficManager::Result::Complete;
  mode_ads::showInterstitialIf(isComplete ? service_keys::kAdOnComplete : service_keys::kAdOnFail);
}

}  // namespace

void Tld::onStart() {
  if (LevelName.empty()) return;
  const Ref<TrafficManager> manager = TrafficManager::_instance;
  Sceneloader::LoadSceneAdditive(LevelName, manager ? manager->LoadingScreen : nullptr);
}

void TrafficManager::onStart() {
  // Set before a loader is switched on below, because the loader takes the loading screen from
  // this instance.
  _instance = this;
  // With 11 entries the levels run from 1 to 10, so a stored 0 becomes 1 and a stored 12 becomes
  // 10. The list needs at least two entries, or the clamp's upper bound falls below its lower one.
  currentlevel = std::clamp(temploadlevel ? currentlevel : Prefs::getInt(kLevelKey), 1, lastLevel());
  if (!temploadlevel) Prefs::setInt(kLevelKey, currentlevel);
  for (int level = 1; level <= lastLevel(); ++level) {
    TrafficLevelDataGObjs[level]->object().setActive(level == currentlevel);
  }
  withAds(&AdsCallerManager::ShowAdaptiveBanner);
  delaytimepause();
}

void TrafficManager::run() {
  Audio::setListenerVolume(1);
  thaw();
}

void TrafficManager::startcontinueBtn_click() {
  run();
  mode_ads::hideRectangleBanner();
  cancelMenuInterstitial();
  LoadingScreen->setActive(false);
  // The level's data object fills this in when it starts, so an empty reference here means that
  // the level's scene has not come up.
  if (!trafficleveldataScript) failBecause("This level could not be loaded.");
}

void TrafficManager::endLevel(SceneObject& panel) {
  isOver_ = true;
  Audio::setListenerVolume(0);
  // The level runs on for a moment behind the pause panel, and may end there.
  pausepanelshow = false;
  PausePanel->setActive(false);
  panel.setActive(true);
  mode_ads::showRectangleBanner();
}

void TrafficManager::levelcomplete() {
  // A crash is bound to end in failure, so a car that still rolls through the counter must not
  // complete the level. levelFailed does not test hasCrashed_, since it has to work after a crash.
  if (isOver_ || hasCrashed_) return;
  Prefs::addInt(progress::kCoinsKey, kClearCoins);
  endLevel(*CompletePanel);
  // Only currentlevel moves on here. After level 3 it is 4, while the stored key stays 3, so the
  // event below names the level just played and a restart loads that level again.
  progress::raiseCounter(progress::kTrafficCounter, ++currentlevel);
  reportSoon(fmt::format("clear_trafficManager_{}_overall", Prefs::getInt(kLevelKey)));
  freezeSoon();
}

void TrafficManager::levelFailed() {
  if (isOver_) return;
  endLevel(*FailPanel);
  IsAlreadyPaused = true;
  camObj->setEnabled(false);
  reportSoon(fmt::format("fail_trfficManager_{}_overall", Prefs::getInt(kLevelKey)));
}

void TrafficManager::failBecause(std::string reason) {
  // After a crash the text stays as it is, so a time limit that runs out meanwhile cannot replace
  // the reason.
  if (!isOver_ && !hasCrashed_) failureReason->text = std::move(reason);
  levelFailed();
}

void TrafficManager::showCrash(SceneObject& car) {
  // Done even when the level is over, so that a car hit late stops driving too; the rest of the
  // crash is shown only in a running level.
  car.get<TrafficController>()->setEnabled(false);
  if (isOver_) return;
  hasCrashed_ = true;
  trafficleveldataScript->CarSpeedZero();
  // Or the train would pass through the cars that have stopped on the crossing.
  trafficleveldataScript->trainspeedzero();
  camObj->setEnabled(true);
  FailedEffect->setPosition(car.position());
  FailedEffect->setActive(true);
}

void TrafficManager::Pause_Click() {
  pausepanelshow = true;
  PausePanel->setActive(true);
  mode_ads::preparePause();
  Audio::setListenerVolume(0);
  freezeSoon();
}

void TrafficManager::Resume_Click() {
  run();
  pausepanelshow = false;
  mode_ads::hideRectangleBanner();
  mode_ads::showPauseInterstitialIf(service_keys::kResumeAdInPause);
  PausePanel->setActive(false);
}

void TrafficManager::leave(float afterSeconds, void (TrafficManager::*load)()) {
  run();
  // The level runs on until the load, and a passing car or the timetable could otherwise still end
  // it and bring up a result panel.
  isOver_ = true;
  BriefingScreen::showLoading(LoadingScreen);
  invokeAfter(afterSeconds, load);
}

void TrafficManager::reloadScene() { Sceneloader::ReloadActiveScene(LoadingScreen); }
void TrafficManager::loadMenu() { Sceneloader::LoadScene(kMenuId, LoadingScreen); }

void TrafficManager::restart() {
  leave(kLeavingSeconds, &TrafficManager::reloadScene);
  CustomAnalytics::eventMessage(fmt::format("restart_trafficmanager_{}", Prefs::getInt(kLevelKey)));
}

void TrafficManager::Restart_Click() {
  restart();
  mode_ads::oweInterstitial();
  if (pausepanelshow) mode_ads::showPauseInterstitialIf(service_keys::kRestartAdInPause);
}

void TrafficManager::Restart_Click_c(Result name) {
  restart();
  showResultInterstitial(name);
}

void TrafficManager::Menu_Click() {
  leave(kLeavingSeconds, &TrafficManager::loadMenu);
  mode_ads::oweInterstitial();
  if (pausepanelshow) mode_ads::showPauseInterstitialIf(service_keys::kMainMenuAdInPause);
}

void TrafficManager::Menu_Click_c(Result name) {
  leave(kResultToMenuSeconds, &TrafficManager::loadMenu);
  showResultInterstitial(name);
}

void TrafficManager::Next_Click() {
  // Completion has already raised the number. After the last of 10 levels it is 11 and leads to
  // the menu; otherwise the new number is stored here, for the reloaded scene to read.
  if (currentlevel > lastLevel()) {
    Menu_Click();
  } else {
    Prefs::setInt(kLevelKey, currentlevel);
    leave(kLeavingSeconds, &TrafficManager::reloadScene);
  }
  CompletePanel->setActive(false);
  FailPanel->setActive(false);
  mode_ads::oweInterstitial();
  showResultInterstitial(Result::Complete);
}

}  // namespace lumbreck::traffic
