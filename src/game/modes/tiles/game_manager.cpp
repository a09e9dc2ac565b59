/*
 * Runs a puzzle scene around its board: texts, result, dialogs, ads and the changes of scene.
 * LevelLoader starts the level through LoadLevel; when the train arrives, the ball calls
 * FinishLevel and, after a pause, ShowLevelCompletedDialog. Pack and level are static, so they
 * outlast a scene's manager and tell the next scene what to load. The reward for a video comes in
 * through a stored flag that onFrame polls.
 */
#include "game/modes/tiles/game_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/levels/sceneloader.h"
#include "game/modes/tiles/dialogs.h"
#include "game/modes/tiles/sound_manager.h"
#include "game/modes/tiles/tile_progress.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/custom_analytics.h"
#include "game/services/github_config_loader.h"
#include "kits/tween/tween.h"

namespace lumbreck::tiles {
namespace {

using Store = lumbreck::Prefs;

constexpr float kCountUpSeconds = 1.5f;
constexpr int kHintsForVideo = 2;
constexpr int kVideosPerRun = 3;
constexpr float kBannerDelaySeconds = 2;
constexpr float kHintPointerDelaySeconds = 0.5f;
constexpr LevelRange kLevelsWithHintPointer{4, 5};
// Places in the remote mask of extra interstitials.
constexpr int kNextLevelAd = 3;
constexpr int kLevelListAd = 4;

// The verb "clear" in pack 2, level 7 gives clear_puzzle_2ndpack_7; a pack outside 1 to 3 is
// reported as 4th.
std::string eventName(std::string_view verb) {
  constexpr std::string_view kOrdinals[] = {"1st", "2nd", "3rd"};
  const int pack = GameManager::currentPack;
  const std::string_view ordinal = pack >= 1 && pack <= 3 ? kOrdinals[pack - 1] : "4th";
  return fmt::format("{}_puzzle_{}pack_{}", verb, ordinal, *GameManager::currentLevel);
}

// Every second occasion shows an interstitial.
void paceInterstitial(bool isOccasion) {
  if (!isOccasion) return;
  const bool isDue = Store::getInt("ADgap") == 1;
  // The flag is stored and shared by all callers: at 0 this occasion is skipped and it becomes 1;
  // the next occasion shows the ad and puts it back to 0.
  Store::setInt("ADgap", !isDue);
  if (isDue) withAds(&AdsCallerManager::ShowInterstitial);
}

void setText(const Ref<SceneObject>& object, std::string text) {
  if (object) object->get<ui::Text>()->text = std::move(text);
}

}  // namespace

void GameManager::onWake() {
  // A second manager removes itself before it registers, so both pointers keep to the first.
  if (instance) return object().destroy();
  instance = this;
  AdsCallerManager::tilePuzzle = this;
}

void GameManager::onStart() {
  SoundManager::PlaySound(&SoundManager::music);
  Prefs::onHintCountChanged().subscribe(this, &GameManager::SetHintCountText);
  if (AdsCallerManager::showadbeforelevel1 == 1) AdsCallerManager::showadbeforelevel1 = 2;
  invokeAfter(kBannerDelaySeconds, &GameManager::showBanner);
}

void GameManager::showBanner() { withAds(&AdsCallerManager::ShowAdaptiveBanner); }

void GameManager::onFrame() {
  if (Input::wentDown(Key::Escape) && Scenes::active().name() == kHomeScene) ShowExitDialog();
  if (Store::getInt(service_keys::kRewardWatched) == 1) {
    Prefs::setHintCount(kHintsForVideo);
    // Cleared in the same frame, or the next one would pay for the same video again.
    Store::setInt(service_keys::kRewardWatched, 0);
    // Counted on the reward, so a video that was asked for but not rewarded doesn't use up the
    // limit.
    ++videosWatched;
    ShowCongratsDialog();
  }
}

void GameManager::LoadLevel() {
  goalAchieved = false;
  stars = 0;
  setText(Scenes::findByName("LevelPackText"), fmt::format("Level Pack {}", *currentPack));
  setText(Scenes::findByName("LevelText"), fmt::format("Level {}", *currentLevel));
  SetHintCountText();
  // A scene without a board stops here with its texts filled in, and no start is reported.
  if (!mountBoard()) return;
  invokeAfter(kHintPointerDelaySeconds, &GameManager::showHintPointer);
  startSequence(sendEventLater(eventName("start")));
}

void GameManager::showHintPointer() {
  if (kLevelsWithHintPointer.contains(currentLevel)) setActiveIfSet(HintPointer, true);
}

void GameManager::SetHintCountText() {
  if (const Ref<SceneObject> button = Scenes::findByName("Hint-Button")) {
    setText(button->findChild("Text"), fmt::format("Hint ({})", Prefs::hintCount()));
  }
}

// The name is taken by value because the coroutine outlives the caller's string. It is built
// before the wait, so it keeps the level of the event even if the player moves on.
Sequence GameManager::sendEventLater(std::string name) {
  co_await seconds(1);
  CustomAnalytics::eventMessage(name);
}

void GameManager::FinishLevel() { recordFinish(currentPack, currentLevel, stars); }

bool GameManager::isResultShown() const { return levelCompletedDialog && levelCompletedDialog->object().isActive(); }

void GameManager::ShowLevelCompletedDialog(int earnedStars) {
  // A repeated call would pay the coins again.
  if (isResultShown()) return;
  levelCompletedDialog->object().setActive(true);
  levelCompletedDialog->ShowStars(earnedStars);
  const int before = Store::getInt("ScoreDB");
  const int after = Store::addInt("ScoreDB", GameManager::kCoinsForLevel);
  if (levelCompletedDialog->score) startSequence(countUp(before, after));
  paceInterstitial(isAdSwitchOn(service_keys::kAdOnComplete));
  startSequence(sendEventLater(eventName("clear")));
}

Sequence GameManager::countUp(int from, int to) {
  float nextTick = 0;
  co_await tween({kCountUpSeconds}, [&](float progress) {
    // From 1000 to 1700, half way shows 1000 + 350 = 1350.
    const int shown = from + static_cast<int>(static_cast<float>(to - from) * progress);
    levelCompletedDialog->score->text = fmt::format("Coins:{}", shown);
    // nextTick is measured along the 1.5-second count: with 0.1 between sounds, ticks fall due at
    // 0, 0.1, 0.2 and so on, at most one a frame.
    if (!audioSource || !coinTickSound || progress * kCountUpSeconds < nextTick) return;
    audioSource->playOneShot(coinTickSound);
    nextTick += timeBetweenSounds;
  });
}

void GameManager::RestartLevelW() {
  CustomAnalytics::eventMessage(eventName("restart"));
  Sceneloader::ReloadActiveScene();
  SoundManager::stopSound(&SoundManager::pathCompletedSound);
  paceInterstitial(isAdSwitchOn(service_keys::kRestartAdInPause));
}

void GameManager::PlayNextLevelW() {
  // Decided before the level is raised; decided afterwards, the last but one level would already
  // lead to the pack list.
  const bool packGoesOn = currentLevel < kLevelsInPack;
  if (packGoesOn) ++*currentLevel;
  Sceneloader::LoadScene(packGoesOn ? kPlayScene : kPackListScene);
  paceInterstitial(GitHubConfigLoader::CanShowExtraInterstitial(kNextLevelAd));
}

void GameManager::LoadSelectLevelScene() {
  Sceneloader::LoadScene(kLevelListScene);
  SoundManager::stopSound(&SoundManager::pathCompletedSound);
  paceInterstitial(GitHubConfigLoader::CanShowExtraInterstitial(kLevelListAd));
}

void GameManager::LoadSelectPackScene() { Sceneloader::LoadScene(kPackListScene); }

void GameManager::LoadHomeScene() {
  MenuLumbreckTrain::Level2dLoadBool = true;
  paceInterstitial(isAdSwitchOn(service_keys::kMainMenuAdInPause));
  Screen::setOrientation(Orientation::LandscapeLeft);
  Sceneloader::LoadScene(kMenuId);
  SoundManager::stopSound(&SoundManager::pathCompletedSound);
}

void GameManager::Exit() { Device::quit(); }

void GameManager::showDialog(std::string_view name) {
  if (!genericDialog) return;
  // Chosen before the box is shown, so that the previous dialog doesn't flash up.
  genericDialog->SetActiveDialog(name);
  genericDialog->object().setActive(true);
}

void GameManager::CancelDialog() {
  if (genericDialog) genericDialog->object().setActive(false);
}

void GameManager::ShowRewardedVideo() {
  if (!Device::isOnline()) return showDialog("InternetErrorDialog");
  // After three rewards in a run, the fourth request gets the limit dialog.
  if (videosWatched >= kVideosPerRun) return ShowRewardLimitDialog();
  const Ref<AdsCallerManager> ads = AdsCallerManager::Instance();
  if (!ads || !ads->isRewardedAdReady()) return ShowVideoUnavailableDialog();
  withAds([](AdsCallerManager& ads) { ads.ShowRewardedAd(0); });
  CancelDialog();
}

void LevelLoader::onStart() {
  GameManager::instance->LoadLevel();
  // Set after LoadLevel has scheduled showHintPointer; the half-second delay lets that call find
  // the object.
  GameManager::instance->HintPointer = HintPObj;
}

void GameConfig::onWake() {
  if (instance) return object().destroy();
  instance = this;
  Scenes::keepAcrossScenes(object());
}

void CRotate::onFrame() {
  // Scaled by the frame time: at speed 90 a full turn takes 4 seconds.
  object().setLocalRotation(object().localRotation() * axisAngle(kForward, speed * Time::delta()));
}

}  // namespace lumbreck::tiles
