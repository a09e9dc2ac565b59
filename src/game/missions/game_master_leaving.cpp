// Pause, and the buttons that leave a driving level.
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/levels/loading_screen_skin.h"
#include "game/levels/sceneloader.h"
#include "game/missions/game_master.h"
#include "game/missions/level_rewards.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/custom_analytics.h"
#include "game/train/rules/train_collision_script.h"

namespace lumbreck {
namespace {

constexpr float kLeaveRealSeconds = 1;
constexpr float kPauseSoundVolume = 0.7f;

}  // namespace

void GameMaster::Pause_Click() {
  ShowRectbanner();
  withAds([](AdsCallerManager&) { AdsCallerManager::IntestrialShowAdBool = true; });
  // Remembers the controls for Resume_Click only while the pause panel is hidden. On a second
  // pause the controls are already off, and storing that would leave them off after resuming.
  if (!PausePanel->isActiveSelf()) raceBtnPanelWasActive = RaceBtnPanel->isActiveSelf();
  RaceBtnPanel->setActive(false);
  PausePanel->setActive(true);
  playClick();
  preloadPauseInterstitial();
  Audio::setListenerVolume(0);
  TrainSfx::Play("pause", kPauseSoundVolume, 1, 0, true);
  // delaypause runs at once below, so one still scheduled is dropped.
  cancelInvoke(&GameMaster::delaypause);
  delaypause();
}

void GameMaster::delaypause() {
  IsAlreadyPaused = true;
  Time::setScale(0);
}

void GameMaster::Resume_Click() {
  releasePause();
  TrainSfx::Play("unpause", kPauseSoundVolume, 1, 0, true);
  RectHideBannerGMS();
  RaceBtnPanel->setActive(raceBtnPanelWasActive);
  PausePanel->setActive(false);
  showPauseAd(service_keys::kResumeAdInPause);
  playClick();
}

// Shared by Resume_Click and leave. A scheduled delaypause is cancelled here, or it would stop
// time again after the release.
void GameMaster::releasePause() {
  Audio::setListenerVolume(1);
  cancelInvoke(&GameMaster::delaypause);
  Time::setScale(1);
  IsAlreadyPaused = false;
}

void GameMaster::playClick() const {
  const Ref<AudioSource> speaker = object().get<AudioSource>();
  if (speaker && TrainSfx::SoundOn()) speaker->playOneShot(btn_click);
}

// The ad depends on the request being accepted, so pressing a second button while the level is
// being left shows nothing more.
void GameMaster::Restart_Click() {
  if (leaveToRestart()) showCompletionAd();
}

void GameMaster::BtnRestart_PauseClick() {
  if (leaveToRestart()) showPauseAd(service_keys::kRestartAdInPause);
}

void GameMaster::Menu_Click() {
  if (leaveForMenu()) showCompletionAd();
}

void GameMaster::BtnMenu_PauseClick() {
  if (leaveForMenu()) showPauseAd(service_keys::kMainMenuAdInPause);
}

void GameMaster::Next() {
  // next_new works out the destination again when the wait is over; the value here goes to the
  // loading screen's face.
  if (!leave(&GameMaster::next_new, levelAfter(LevelIdentity::CurrentId()))) return;
  Prefs::setInt("Next", 1);
  showCompletionAd();
}

bool GameMaster::leaveToRestart() {
  if (!leave(&GameMaster::restart, LevelIdentity::CurrentId())) return false;
  CustomAnalytics::eventMessage("restart_" + LevelIdentity::CurrentName());
  // Starts the activity indicator only; the scene change itself is the step that leave has
  // scheduled.
  startSequence(Load());
  return true;
}

bool GameMaster::leaveForMenu() {
  if (!leave(&GameMaster::loadmain, kMenuId)) return false;
  playClick();
  startSequence(Load());
  return true;
}

// The common way out for restart, menu and next: the first request wins and later ones get false,
// so callers do their extras on true alone. The step itself runs about a second later, behind the
// loading screen.
bool GameMaster::leave(Step request, int destination) {
  if (leavingLevel) return false;
  BeginLeavingLevel();
  releasePause();
  // A stop or a won race pauses the listener, and the next scene must not inherit the silence.
  Audio::setListenerPaused(false);
  LoadingScreen->setActive(true);
  if (const Ref<LoadingScreenSkin> face = LoadingScreenSkin::Apply(LoadingScreen)) face->HeadFor(destination);
  RectHideBannerGMS();
  for (const Ref<SceneObject>& panel : {PausePanel, MissionComplete, MissionFailed}) panel->setActive(false);
  // Counted in real time, so a time scale of zero set during the wait cannot hold up the scene
  // change.
  startSequence(RunAfterRealtime(kLeaveRealSeconds, request));
  return true;
}

// releasePause lets time run again during the wait, so the repeating check and the delayed calls
// of the train rules are stopped first. leavingLevel also makes MissionCompleteMsg return at once.
void GameMaster::BeginLeavingLevel() {
  leavingLevel = true;
  cancelInvoke(&GameMaster::checkrepeat);
  for (const Ref<TrainCollisionScript>& rules : TrainCollisionScriptScript) {
    if (!rules) continue;
    rules->cancelAllInvokes();
    rules->MissionFailedBool = false;
  }
}

Sequence GameMaster::RunAfterRealtime(float delaySeconds, Step action) {
  co_await realSeconds(delaySeconds);
  (this->*action)();
}

Sequence GameMaster::Load() {
  Device::startActivityIndicator();
  co_await nextFrame();
}

void GameMaster::restart() { Sceneloader::ReloadActiveScene(LoadingScreen); }

void GameMaster::loadmain() { Sceneloader::LoadScene(kMenuId, LoadingScreen); }

void GameMaster::next_new() { Sceneloader::LoadScene(levelAfter(LevelIdentity::CurrentId()), LoadingScreen); }

}  // namespace lumbreck
