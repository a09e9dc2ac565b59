/*
 * Runs a level from its start through pause and result to the way out. Clock scale and audio pause
 * are global state that nearly every step here touches, and freezes are often delayed calls to
 * DelayTimeZero, so a step that needs the clock running must also cancel a pending one. settle()
 * lets the first result stand, and beginLeaving() closes the matter before a delayed scene load.
 * Subclasses fill in what differs through hooks such as onCleared and reloadForNextLevel.
 */
#include "game/modes/track/level_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/levels/sceneloader.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/custom_analytics.h"
#include "game/services/service_keys.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kPauseFreezeSeconds = 1.5f;
constexpr float kRestartSeconds = 2;
constexpr float kLeaveSeconds = 1.5f;
constexpr float kCountUpSeconds = 1.5f;
constexpr float kEventDelaySeconds = 1;

void showPauseInterstitialIf(std::string_view adSwitch) {
  if (isAdSwitchOn(adSwitch)) withAds(&AdsCallerManager::ShowInterstitialAdAdmob);
}

std::string coinsText(int coins) { return fmt::format("Coins:{}", coins); }

}  // namespace

// Without a stored value this gives the first level; a stored id outside the range is clamped to
// it.
int ModeRules::levelId() const { return levels.clamp(Prefs::getInt(levelKey, levels.first)); }

void LevelManager::onWake() { Time::setScale(1); }

void LevelManager::onStart() {
  Time::setScale(1);
  // A failed level or a return to the menu leaves the listener paused, so it is released here.
  Audio::setListenerPaused(false);
  Device::stopActivityIndicator();
  Screen::setKeptAwake(true);
  for (const Ref<SceneObject>& panel : {PausePAnel, GameComplete, GameFailed}) panel->setActive(false);
  withAds(&AdsCallerManager::ShowAdaptiveBanner);
  report(rules_.startEvent, rules_.levelNumber());
}

void LevelManager::onFrame() {
  // Writes the scale only in a frame where `pressing` has changed. Writing it each frame would
  // undo a freeze at once.
  if (std::exchange(raceBtnDown, pressing) != pressing) Time::setScale(pressing ? rules_.fastForwardScale : 1);
}

void LevelManager::StartTrain() { Time::setScale(1); }

void LevelManager::DelayTimeZero() { Time::setScale(0); }

void LevelManager::report(std::string_view event, int number) {
  startSequence(sendLater(fmt::format("{}{}", event, number)));
}

// Takes the string by value: the sequence resumes after the caller's formatted temporary is gone.
Sequence LevelManager::sendLater(std::string event) {
  co_await seconds(kEventDelaySeconds);
  CustomAnalytics::eventMessage(event);
}

// Pause

void LevelManager::PauseBtnClick() {
  pausepanelshow = true;
  PausePAnel->setActive(true);
  PauseBtn->setActive(false);
  Audio::setListenerPaused(true);
  // The level runs on behind the panel until this fires, so the freeze can still be pending when
  // the player resumes.
  invokeAfter(kPauseFreezeSeconds, &LevelManager::DelayTimeZero);
  preloadPauseInterstitial();
}

void LevelManager::Resume() {
  Time::setScale(1);
  setActiveIfSet(mainCamera, true);
  showPauseInterstitialIf(service_keys::kResumeAdInPause);
  closePausePanel();
}

void LevelManager::closePausePanel() {
  pausepanelshow = false;
  // Without this, resuming within the delay would be followed by a freeze. The scale itself is
  // left to the callers.
  cancelInvoke(&LevelManager::DelayTimeZero);
  PausePAnel->setActive(false);
  PauseBtn->setActive(true);
  Audio::setListenerPaused(false);
}

// The result

bool LevelManager::settle(Verdict verdict) {
  // The trains run on behind the loading screen, and a result would freeze the clock that the way out waits on.
  if (isLeaving_) return false;
  if (verdict_ == Verdict::Open) verdict_ = verdict;
  // Asking again for the standing verdict gives true, so LevelComplete and LevelFailed each keep a
  // flag of their own to run just once.
  return verdict_ == verdict;
}

void LevelManager::LevelComplete() {
  if (!CompletAdBool || !settle(Verdict::Won)) return;
  CompletAdBool = false;
  closePausePanel();
  // The stored value can only rise: at level number 4, a stored 3 becomes 6 and a stored 9 stays.
  Prefs::setInt(rules_.unlockKey, std::max(Prefs::getInt(rules_.unlockKey), rules_.levelNumber() + 2));
  // Read before the coins are added, as the count-up needs both the old and the new balance.
  const int before = Prefs::getInt("ScoreDB");
  Prefs::addInt("ScoreDB", kCoinsForLevel);
  startSequence(CountScore(before, Prefs::getInt("ScoreDB"), kCountUpSeconds));

  // The count-up advances by Time::delta and breaks off at scale 0, so a clock frozen by the pause
  // must run again before its next frame.
  Time::setScale(1);
  for (const Ref<SceneObject>& part : {mainCamera, scorpanel, pausebtn, racebtn}) setActiveIfSet(part, false);
  missionCompleteCanvasAndCamera->setActive(true);
  GameComplete->setActive(true);
  onCleared();
}

Sequence LevelManager::CountScore(int start, int target, float duration) {
  float nextTick = 0;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::delta()) {
    // The cast drops fractions: from 100 to 150 over 1.5 seconds, the text shows 125 at 0.75. The
    // loop ends short of the target, which the last line then writes.
    score->text = coinsText(start + static_cast<int>(static_cast<float>(target - start) * elapsed / duration));
    if (audioSource && coinTickSound && elapsed >= nextTick) {
      audioSource->playOneShot(coinTickSound);
      nextTick += timeBetweenSounds;
    }
    co_await nextFrame();
    // A count that is overtaken by a freeze still ends on the balance.
    if (Time::scale() == 0) break;
  }
  score->text = coinsText(target);
}

void LevelManager::LevelFailed() {
  if (!LevelFailedBool || !settle(Verdict::Lost)) return;
  LevelFailedBool = false;
  closePausePanel();
  onFailed();
  // The event waits one second, so the freeze below has to come later than that for it to go out
  // first; the track puzzle's rules allow 1.4.
  report(rules_.failEvent, rules_.levelNumber());
  GameFailed->setActive(true);
  Audio::setListenerPaused(true);
  invokeAfter(rules_.failureFreezeSeconds, &LevelManager::DelayTimeZero);
}

// The ways out

void LevelManager::advertiseAfter(std::string_view result) {
  // Any name other than kComplete is treated as a failure.
  const std::string_view adSwitch = result == kComplete ? service_keys::kAdOnComplete : service_keys::kAdOnFail;
  if (isAdSwitchOn(adSwitch)) withAds(&AdsCallerManager::ShowInterstitial);
}

void LevelManager::beginLeaving() {
  isLeaving_ = true;
  // The restart and the next level wait on delays that a stopped clock would hold up, hence the
  // scale of 1 and the cancelled freeze.
  Time::setScale(1);
  cancelInvoke(&LevelManager::DelayTimeZero);
  LoadingPanel->setActive(true);
  Device::startActivityIndicator();
}

void LevelManager::BtnRestart() {
  // The ad belongs to the pause panel; a restart without it goes straight on.
  if (pausepanelshow) showPauseInterstitialIf(service_keys::kRestartAdInPause);
  restart();
}

void LevelManager::BtnRestart_c(std::string_view name) {
  advertiseAfter(name);
  restart();
}

void LevelManager::restart() {
  beginLeaving();
  CustomAnalytics::eventMessage(fmt::format("{}{}", rules_.restartEvent, rules_.levelNumber()));
  invokeAfter(kRestartSeconds, &LevelManager::restart_d);
}

void LevelManager::restart_d() { Sceneloader::ReloadActiveScene(LoadingPanel); }

void LevelManager::BtnMenu() {
  if (pausepanelshow) showPauseInterstitialIf(service_keys::kMainMenuAdInPause);
  returnToMenu();
}

void LevelManager::BtnMenu_c(std::string_view name) {
  advertiseAfter(name);
  returnToMenu();
}

void LevelManager::returnToMenu() {
  beginLeaving();
  Audio::setListenerPaused(true);
  onLeavingForMenu();
  Screen::setOrientation(Orientation::LandscapeLeft);
  startSequence(LoadNextScene(kMenuId));
}

Sequence LevelManager::LoadNextScene(int levelId) {
  // Counts real time, so the way to the menu doesn't depend on the clock's scale.
  co_await realSeconds(kLeaveSeconds);
  Sceneloader::LoadScene(levelId, LoadingPanel);
}

void LevelManager::MyLoadNextLevel() {
  // A second press would start another LoadNextLevel, which could raise the stored level twice.
  if (isLeaving_) return;
  beginLeaving();
  advertiseAfter(kComplete);
  startSequence(LoadNextLevel());
}

Sequence LevelManager::LoadNextLevel() {
  co_await seconds(kLeaveSeconds);
  // The last level stores nothing and takes its own way out. For the others, the id plus one stays
  // within the range, since levelId() is clamped.
  if (rules_.levelId() == rules_.levels.last) co_return leaveLastLevel();
  Prefs::setInt(rules_.levelKey, rules_.levelId() + 1);
  reloadForNextLevel();
}

}  // namespace lumbreck::track_puzzle
