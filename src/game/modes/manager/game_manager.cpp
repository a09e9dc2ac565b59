/*
 * Runs a level through its states: `showLevel` freezes it, `startcontinueBtn_click` thaws it,
 * `StartTrain` releases the trains, and `LevelComplete` or `LevelFailed` ends it through
 * `endLevel`. Triggers and trains reach the controller through `_instace`, set in `onStart`.
 * `isOver_` and `hasCrashed_` decide which late events still count, and `showLevel` clears both.
 * The scene's name picks the saved keys, so two scenes share this code but keep separate progress.
 */
#include "game/modes/manager/game_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/frontend/menu/progress.h"
#include "game/levels/level_identity.h"
#include "game/levels/sceneloader.h"
#include "game/modes/management/briefing_screen.h"
#include "game/modes/management/mode_ads.h"
#include "game/modes/manager/junctions.h"
#include "game/modes/manager/tutorial.h"
#include "game/services/ads_caller_manager.h"
#include "game/train/train_manager.h"

namespace lumbreck::manager {
namespace {

constexpr float kAutoReleaseSeconds = 5;
/// Clearing a level opens the two after it.
constexpr int kOpenBeyondIndex = 3;

/// The keys and the event word that go with each of the scene's names.
struct SceneVariant {
  std::string_view sceneName;
  std::string_view levelKey;
  std::string_view unlockKey;
  std::string_view eventWord;

  // Levels are stored from 0 and reported from 1: a stored 3 in the first scene gives
  // "start_trainManager_4".
  std::string event(std::string_view what, std::string_view suffix = "") const {
    return fmt::format("{}_{}_{}{}", what, eventWord, Prefs::getInt(levelKey) + 1, suffix);
  }
};

constexpr SceneVariant kVariants[] = {
    {kTrainManagerSceneName, "Currentlevel", progress::kManagerCounter, "trainManager"},
    {kTrainManagerSecondSceneName, "Currentlevelconductor", progress::kConductorCounter, "conductor"}};

/// Null in a scene of any other name, which saves and reports nothing.
const SceneVariant* sceneVariant() {
  const auto* found = std::ranges::find(kVariants, LevelIdentity::CurrentName(), &SceneVariant::sceneName);
  return found == std::end(kVariants) ? nullptr : found;
}

void openStorePage(const std::string& game) { Device::openLink(ServiceSettings::current().storePageOf(game)); }

}  // namespace

void Level_Data::autoRunGame() const { GAmeManager::_instace->StartTrain(); }

void Level_Data::setSpeed(float speed) const {
  for (const Ref<SceneObject>& train : Trains) train->get<TrainManager>()->Speed = speed;
}

Level_Data& GAmeManager::level() const { return *LevelDataGObjs.at(Current_Level)->get<Level_Data>(); }

void GAmeManager::onStart() {
  _instace = this;
  Audio::setListenerPaused(false);
  PausePAnel->setActive(false);
  hideResultPanels();
  const SceneVariant* variant = sceneVariant();
  // A scene without saved keys starts at the level that `Current_Level` holds.
  const int stored = variant ? Prefs::getInt(variant->levelKey) : *Current_Level;
  // The saved index may lie beyond this scene's list: a stored 7 with three levels shows index 2.
  showLevel(std::clamp(stored, 0, static_cast<int>(LevelDataGObjs.size()) - 1));
  if (LevelIdentity::CurrentName() == kTrainManagerSecondSceneName && *Current_Level < 1) {
    setActiveIfSet(matchtext, true);
  }
  withAds(&AdsCallerManager::ShowAdaptiveBanner);
  // The text is built now, but it is sent only after a second of game time, so it waits until the
  // briefing is closed.
  if (variant) reportSoon(variant->event("start"));
  Screen::setKeptAwake(true);
}

void GAmeManager::onBackground(bool inBackground) {
  // A lesson stops the clock without setting `IsAlreadyPaused`. Passing it on as background keeps
  // the clock at 0 when the player returns to the game.
  FreezingMode::onBackground(inBackground || (lesson_ && lesson_->isActive()));
}

void GAmeManager::showLevel(int index) {
  Current_Level = index;
  if (const SceneVariant* variant = sceneVariant()) Prefs::setInt(variant->levelKey, index);
  if (LevelIdentity::CurrentName() == kTrainManagerSceneName) LevelNum = index;
  isOver_ = hasCrashed_ = Increaseabool = false;
  // All go off before the chosen one comes on, so that no two levels run together and its
  // `onEnable` stops its trains.
  for (const Ref<SceneObject>& other : LevelDataGObjs) other->setActive(false);
  LevelDataGObjs[index]->setActive(true);
  delaytimepause();
}

void GAmeManager::startcontinueBtn_click() {
  thaw();
  mode_ads::hideRectangleBanner();
  // The flag flips at each start, so the menu's interstitial is called off at every other one.
  const bool stopsAd = Prefs::getInt("stopad") != 1;
  Prefs::setInt("stopad", stopsAd ? 1 : 0);
  if (stopsAd) cancelMenuInterstitial();
  startBtn->setActive(true);
  TrigCover->setActive(true);
  // The trains set out by themselves if the player does not press the start button in time.
  invokeAfter(kAutoReleaseSeconds, &GAmeManager::StartTrain);
  LoadingScreen->setActive(false);
}

void GAmeManager::StartTrain() {
  // The button, the level's own control and the timer all lead here; whichever comes first calls
  // off the timer.
  cancelInvoke(&GAmeManager::StartTrain);
  if (isOver_ || hasCrashed_) return;
  // The timer can run out behind a pause panel that has just opened. Thawing then would call off
  // the freeze that the panel is waiting for.
  if (!PausePAnel->isActiveSelf()) thaw();
  setActiveIfSet(StartCoverObj, false);
  TrigCover->setActive(false);
  startBtn->setActive(false);
  StartAll2dTrains = true;
  level().StartTrains();
}

void GAmeManager::SpeedIncrease() {
  setActiveIfSet(racetutor, false);
  // Any speed sets a train moving, so one that has not been released must not be given the hurried
  // speed.
  if (!StartAll2dTrains) return;
  level().SpeedIncrease();
  Increaseabool = true;
}

void GAmeManager::SpeedDecrease() {
  if (StartAll2dTrains) level().SpeedDecrease();
  Increaseabool = false;
}

void GAmeManager::stopAlltrains() {
  level().StopTrains();
  StartAll2dTrains = false;
}

void GAmeManager::haltAfterCrash() {
  // From here `LevelComplete` is turned away, while `LevelFailed` still gets through.
  hasCrashed_ = true;
  stopAlltrains();
}

void GAmeManager::endLevel(SceneObject& panel) {
  // Set before anything else, so that whatever the steps below set off can no longer win or fail
  // the level.
  isOver_ = true;
  stopAlltrains();
  // The level runs on for a moment behind the pause panel, and may end there.
  PausePAnel->setActive(false);
  PauseBtn->setActive(true);
  Audio::setListenerPaused(false);
  setActiveIfSet(racetutor, false);
  panel.setActive(true);
  mode_ads::showRectangleBanner();
}

void GAmeManager::LevelComplete() {
  // Two trains may come in together; this pays the coins once.
  if (isOver_ || hasCrashed_) return;
  Prefs::addInt(progress::kCoinsKey, kClearCoins);
  endLevel(*GameComplete);
  mode_ads::showInterstitialIf(service_keys::kAdOnComplete);
  if (const SceneVariant* variant = sceneVariant()) {
    // Clearing index 0 asks for a count of 3: the level itself and the two after it.
    progress::raiseCounter(variant->unlockKey, Prefs::getInt(variant->levelKey) + kOpenBeyondIndex);
    reportSoon(variant->event("clear", "_overall"));
  }
  // The freeze comes after 1.5 seconds, which leaves the report its one second of game time.
  freezeSoon();
}

void GAmeManager::LevelFailed() {
  if (isOver_) return;
  endLevel(*GameFailed);
  // `onAfterFrame` stops the clock from this frame on, without the delay that a cleared level
  // gets.
  IsAlreadyPaused = true;
  mode_ads::showInterstitialIf(service_keys::kAdOnFail);
  if (const SceneVariant* variant = sceneVariant()) reportSoon(variant->event("fail", "_overall"));
}

void GAmeManager::failBecause(std::string reason) {
  // The first cause stands: after a crash the level still fails, but its text is kept. The text
  // must be set before `LevelFailed` marks the level as over.
  if (!isOver_ && !hasCrashed_) failureReason->text = std::move(reason);
  LevelFailed();
}

void GAmeManager::levelfailedAutoRestart() {
  GameFailed->setActive(false);
  StartAll2dTrains = false;
}

void GAmeManager::hideResultPanels() {
  GameFailed->setActive(false);
  GameComplete->setActive(false);
}

void GAmeManager::lockJunction(SceneObject& trigger) {
  // The last car's `PathDeciderTrue` takes the lock off again.
  if (const Ref<pathdata> data = trigger.get<pathdata>()) data->cp->PathDecider = true;
}

void GAmeManager::showTutorial(SceneObject& trigger) {
  const trainmanagertutorial& tutorial = *trigger.get<trainmanagertutorial>();
  lesson_ = tutorial.TutorialImage;
  lesson_->setActive(true);
  tutorial.TutorialCube->setActive(false);
}

void GAmeManager::NextLevel() {
  // Also calls off the freeze that `LevelComplete` may have left pending, which would otherwise
  // strike in the next level.
  thaw();
  hideResultPanels();
  // With 20 levels, index 19 is the last and leads to the menu.
  if (*Current_Level + 1 >= std::ssize(LevelDataGObjs)) return Menu();
  showLevel(*Current_Level + 1);
  BriefingScreen::showBriefing(LoadingScreen);
  mode_ads::oweInterstitial();
}

void GAmeManager::beginLeaving() {
  thaw();
  // The clock runs again behind the loading picture, so arrivals and a pending `StartTrain` must
  // find the level over.
  isOver_ = true;
  stopAlltrains();
  BriefingScreen::showLoading(LoadingScreen);
  for (const Ref<SceneObject>& connection : Conections) {
    if (connection) connection->destroy();
  }
}

void GAmeManager::reload() {
  beginLeaving();
  // Sent directly, since `reportSoon` would need another second in a scene that is on its way out.
  if (const SceneVariant* variant = sceneVariant()) CustomAnalytics::eventMessage(variant->event("restart"));
  Sceneloader::ReloadActiveScene(LoadingScreen);
}

void GAmeManager::Restart() {
  mode_ads::oweInterstitial();
  reload();
}

void GAmeManager::BtnRestart_Pause() {
  reload();
  mode_ads::showPauseInterstitialIf(service_keys::kRestartAdInPause);
}

void GAmeManager::Menu() {
  beginLeaving();
  mode_ads::oweInterstitial();
  Sceneloader::LoadScene(kMenuSceneName, LoadingScreen);
}

void GAmeManager::BtnMenu_Pause() {
  beginLeaving();
  mode_ads::showPauseInterstitialIf(service_keys::kMainMenuAdInPause);
  Sceneloader::LoadScene(kMenuSceneName, LoadingScreen);
}

void GAmeManager::PauseBtnClick() {
  Audio::setListenerPaused(true);
  PausePAnel->setActive(true);
  PauseBtn->setActive(false);
  mode_ads::preparePause();
  // The sound stops at once, but the level runs on until the panel has had time to open.
  freezeSoon();
}

void GAmeManager::Resume() {
  thaw();
  // `thaw` has set the clock going, but a lesson that was open before the pause still needs it
  // stopped.
  if (lesson_ && lesson_->isActive()) Time::setScale(0);
  Audio::setListenerPaused(false);
  mode_ads::hideRectangleBanner();
  mode_ads::showPauseInterstitialIf(service_keys::kResumeAdInPause);
  PausePAnel->setActive(false);
  PauseBtn->setActive(true);
}

void GAmeManager::LP_Cross_PROMO_GMClick() { openStorePage(ServiceSettings::current().firstPromotedGame); }
void GAmeManager::LC_Cross_PROMO_GMClick() { openStorePage(ServiceSettings::current().secondPromotedGame); }
void GAmeManager::LF_Cross_PROMO_GMClick() { openStorePage(ServiceSettings::current().thirdPromotedGame); }

}  // namespace lumbreck::manager
