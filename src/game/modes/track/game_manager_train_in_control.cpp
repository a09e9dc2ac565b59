/*
 * Loads the stored level into the host scene and adapts LevelManager to this puzzle. The scene
 * controller picks the level from the preferences; the manager supplies the steps that the shared
 * start, win and exit paths call.
 */
#include "game/modes/track/game_manager_train_in_control.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/levels/sceneloader.h"
#include "game/modes/tiles/dialogs.h"
#include "game/services/ads_caller_manager.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kStartFreezeSeconds = 0.5f;
constexpr int kStarsForLevel = 3;

}  // namespace

void TrainInControlSceneController::onStart() {
  Time::setScale(1);
  const int id = kTrackRules.levelId();
  // levelId() clamps what it reads, so writing it back leaves an id within the range for later
  // readers.
  Prefs::setInt(kTrackRules.levelKey, id);
  Log::info("levelToLoad={}", id);
  Sceneloader::LoadSceneAdditive(id, Loading, [] { Log::info("loadprefeab"); });
}

void TrainInControlSceneController::DelayLoadingFalse() const { setActiveIfSet(Loading, false); }

void GameManagerTrainInControl::onWake() {
  instance = this;
  LevelManager::onWake();
}

void GameManagerTrainInControl::onStart() {
  LevelManager::onStart();
  cancelMenuInterstitial();
  // The base onStart has just set the scale to 1, so the level runs for half a second before it
  // freezes.
  invokeAfter<LevelManager>(kStartFreezeSeconds, &GameManagerTrainInControl::DelayTimeZero);
}

void GameManagerTrainInControl::onCleared() {
  GameComplete->get<tiles::LevelCompletedDialog>()->ShowStars(kStarsForLevel);
  report("TrainInControl_Complete_", kTrackRules.levelNumber());
}

void GameManagerTrainInControl::advertiseAfter(std::string_view result) {
  // The flag is raised whichever result it is, even when the base then finds that result's ad
  // switch off.
  withAds([](AdsCallerManager&) { *AdsCallerManager::IntestrialShowAdBool = true; });
  LevelManager::advertiseAfter(result);
}

// LoadNextLevel has stored the next id by now, and the scene controller reads it when the scene
// starts again.
void GameManagerTrainInControl::reloadForNextLevel() { Sceneloader::ReloadActiveScene(); }

void GameManagerTrainInControl::onLeavingForMenu() { *MenuLumbreckTrain::TrainInControlLoadBool = true; }

}  // namespace lumbreck::track_puzzle
