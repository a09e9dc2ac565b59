/*
 * Runs the menu's life cycle and its panels. Enabling handles a request left by another scene,
 * starting fills in first-run defaults and then shows the saved state, and each frame refreshes
 * the garage's offer. Panel changes go through `showPanel`, which leaves one list visible, and
 * mostly through `cover`, which puts a timed loading screen with a caption over the change.
 */
#include "game/frontend/menu/menu_lumbreck_train.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/frontend/garage/train_shop.h"
#include "game/frontend/menu/level_unlock.h"
#include "game/frontend/menu/player_settings.h"
#include "game/frontend/menu/progress.h"
#include "game/frontend/start_up/off_loading_panel.h"
#include "game/modes/tiles/sound_manager.h"
#include "game/services/gadsme_script.h"
#include "game/services/service_keys.h"
#include "game/train/selected_train.h"

namespace lumbreck {
namespace {

/// Where the character scene wants the menu to open.
constexpr std::string_view kReturnPanelKey = "menupanel";
constexpr float kReturnCoverSeconds = 1;
constexpr float kGarageCoverSeconds = 4.1f;
constexpr int kStartingCoins = 1000;
constexpr float kFirstPollSeconds = 2;
constexpr float kPollSeconds = 0.5f;
constexpr float kHintDelaySeconds = 2.3f;
constexpr float kHintSeconds = 3;

}  // namespace

void MenuLumbreckTrain::onEnable() {
  const std::string wanted = Prefs::getString(kReturnPanelKey);
  const bool toGarage = wanted == "backtomenu";
  // Any other value, including an empty one, leaves the panels as they are.
  if (!toGarage && wanted != "nexttomenu") return;
  // Cleared before acting, so one request opens a panel only once.
  Prefs::setString(kReturnPanelKey, "");
  // Has to precede `SelectTrain_Click`, which acts on the train in `counter`.
  counter = selectedTrain();
  if (toGarage) {
    Play_Click();
  } else {
    SelectTrain_Click();
  }
  // Comes last because both branches set a delay of their own, 4.1 seconds for the garage and 2.5
  // for the mode list, and this shorter one must replace it.
  setCoverSeconds(kReturnCoverSeconds);
}

void MenuLumbreckTrain::onStart() {
  Time::setScale(1);
  _instance = this;
  menucam = object().get<Camera>();
  GadsmeScript::announceCamera(menucam);
  // Has to run before the train, locks and coins are shown below, as those read the values it
  // writes.
  if (Prefs::getInt("firsttime") == 0) writeFirstRunDefaults();
  LvlunlckScript = Scenes::find<LevelUnlock>();
  Screen::setOrientation(Orientation::LandscapeLeft);
  invokeRepeating(kFirstPollSeconds, kPollSeconds, &MenuLumbreckTrain::checkrepeat);
  // A mode may be left from a panel that has paused or muted the listener.
  Audio::setListenerPaused(false);
  Audio::setListenerVolume(1);
  CheckLockLevels();
  showTrain(selectedTrain());
  Log::info("counter {}", counter);
  showSound(kSoundSwitch.isOn());
  showVibration(kVibrationSwitch.isOn());
  showCoins();
  Device::stopActivityIndicator();
  dismissTilePuzzleSound();
  startAdvertising();
}

void MenuLumbreckTrain::writeFirstRunDefaults() {
  Prefs::setInt(progress::kManagerCounter, 2);
  Prefs::setInt(progress::kConductorCounter, 2);
  Prefs::setInt(progress::kTrafficCounter, 1);
  Prefs::setInt(progress::kTrackCounter, 2);
  train_shop::storeVideosShown();
  Prefs::setInt(progress::kCoinsKey, kStartingCoins);
  freetrains2and5();
  // Written last, so a first run cut short before this point writes the defaults again.
  Prefs::setInt("firsttime", 1);
}

void MenuLumbreckTrain::dismissTilePuzzleSound() {
  const Ref<tiles::Des2dObjjj> SoundManagerObjj = tiles::Des2dObjjj::_instance;
  // `exchange` stands on the left so that the flag is read and cleared even when there is no sound
  // manager. The object is destroyed only after a return from the tile puzzle.
  if (std::exchange(*Level2dLoadBool, false) && SoundManagerObjj) SoundManagerObjj->object().destroy();
}

void MenuLumbreckTrain::onFrame() {
  // The menu cannot be paused through the time scale: a 0 lasts until the next frame here.
  if (Time::scale() == 0) Time::setScale(1);
  if (Prefs::getInt(service_keys::kRewardWatched) == 1) Prefs::setInt(service_keys::kRewardWatched, 0);
  showOffer();
}

void MenuLumbreckTrain::checkrepeat() {
  if (Input::isHeld(Key::Escape)) PanelQuit->setActive(true);
}

void MenuLumbreckTrain::showPanel(Ref<SceneObject> shown) {
  for (const Ref<SceneObject>& panel :
       {MenuPanel, TrainSelectionPanel, ModePanel, CarreerModeLevelsPanel, ChallangeModeLevelsPanel,
        CargoModeLevelsPanel, RacingModeLevelsPanel, LoadingCargoLevelsPanel, conductorLevelsPanel,
        CraneloadingLevelsPanel, TrafficManagerLevelsPanel, TrainInControlLevelsPanel, SettingsPanel}) {
    // An empty `shown` matches no assigned panel and so hides them all. A new panel has to join
    // this list, or it stays visible over the others. `PanelQuit` is not in it and is left alone.
    panel->setActive(panel == shown);
  }
}

void MenuLumbreckTrain::setCoverSeconds(float seconds) { LoadingScrn->get<OFF_LoadingPanel>()->delaytime = seconds; }

void MenuLumbreckTrain::cover(float seconds, std::string caption) {
  setCoverSeconds(seconds);
  LoadingScrn->setActive(true);
  Loadingtxt->text = std::move(caption);
}

void MenuLumbreckTrain::openList(Ref<SceneObject> panel, std::string caption) {
  showPanel(panel);
  cover(kPanelChangeSeconds, std::move(caption));
}

void MenuLumbreckTrain::menupanelshow() {
  // Works once for each menu object. Later calls do nothing, so they cannot bring the main panel
  // up over another one.
  if (!std::exchange(oncemenupanleshow, true)) MenuPanel->setActive(true);
}

void MenuLumbreckTrain::Play_Click() {
  showPanel(TrainSelectionPanel);
  LoadingScrn->get<OFF_LoadingPanel>()->setEnabled(true);
  cover(kGarageCoverSeconds, "Loading Garage ...");
}

void MenuLumbreckTrain::SelectModeBackBtn_Click() {
  showPanel(TrainSelectionPanel);
  // `SelectTrain_Click` hides the coins on the way to the modes, so the way back shows them again.
  coinsobj->setActive(true);
}

void MenuLumbreckTrain::LevelSelectionBackBtn_Click() {
  showPanel(ModePanel);
  // Sets neither delay nor caption, so the cover appears with those of its last use.
  LoadingScrn->setActive(true);
}

void MenuLumbreckTrain::slideList(int slider, float direction) {
  ui::Scrollbar& bar = *levelslider.at(slider);
  bar.setValue(bar.value() + direction * Slidevalue.at(slider));
}

// The shared end of both ways out of the driver scene. It does not touch the panels, so the one
// last chosen by `showPanel` is what the player sees.
void MenuLumbreckTrain::leaveDriverSelection() {
  mainmenuCanvas->setActive(true);
  driverselectcanvas->setActive(false);
  driverselectstuff->setActive(false);
  menucam->setEnabled(true);
  cover(kPanelChangeSeconds, kPleaseWait);
}

void MenuLumbreckTrain::driverselectionback() {
  // The garage is chosen before the main canvas returns, so the mode list does not appear in
  // between.
  SelectModeBackBtn_Click();
  leaveDriverSelection();
}

void MenuLumbreckTrain::driverselectionskip() {
  leaveDriverSelection();
  startSequence(startanimation());
}

// Suspends between steps without blocking the menu. The hand and its animation come on 2.3 seconds
// after the start and go off 3 seconds later, at 5.3.
Sequence MenuLumbreckTrain::startanimation() {
  const auto showHint = [this](bool shown) {
    modepanelhandimg->setActive(shown);
    // The animator is switched together with the picture, so it does not run while the hint is
    // hidden.
    modepanelAnim->get<Animator>()->setEnabled(shown);
  };
  co_await seconds(kHintDelaySeconds);
  showHint(true);
  co_await seconds(kHintSeconds);
  showHint(false);
}

}  // namespace lumbreck
