// The main menu's settings, outside links and quit panel.
#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/frontend/menu/player_settings.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/github_config_loader.h"

namespace lumbreck {

void MenuLumbreckTrain::Option_Click() {
  // Opening the settings brings up the small banner and `OptionBack_Click` takes it down, so the
  // two calls belong together.
  showPanel(SettingsPanel);
  withAds(&AdsCallerManager::ShowSmallBanner);
}

void MenuLumbreckTrain::OptionBack_Click() {
  showPanel(MenuPanel);
  withAds(&AdsCallerManager::HideSmallBanner);
}

// Stores the state as well as drawing it. The two buttons are always opposites, and the music
// object follows the switch.
void MenuLumbreckTrain::showSound(bool on) {
  kSoundSwitch.store(on);
  SondOffBtn->setActive(!on);
  SondONBtn->setActive(on);
  BackgroundMusic_->setActive(on);
}

void MenuLumbreckTrain::showVibration(bool on) {
  kVibrationSwitch.store(on);
  VibrationOffBtn->setActive(!on);
  VibrationONBtn->setActive(on);
}

void MenuLumbreckTrain::switchSound(bool on) {
  // The new state is stored before the click is played, and `playClick` reads it back: switching
  // sound off is silent, switching it on is heard.
  showSound(on);
  playClick();
}

void MenuLumbreckTrain::switchVibration(bool on) {
  showVibration(on);
  playClick();
}

void MenuLumbreckTrain::EnglishLanguage() {
  Prefs::setInt(kLanguageKey, kEnglish);
  playClick();
}

void MenuLumbreckTrain::ChineseLanguage() {
  Prefs::setInt(kLanguageKey, kChinese);
  playClick();
}

void MenuLumbreckTrain::playClick() {
  if (kSoundSwitch.isOn()) object().get<AudioSource>()->playOneShot(btn_click);
}

void MenuLumbreckTrain::share(int network, const std::string& extra) {
  const std::string link = ServiceSettings::current().shareLinkOn(network);
  // A network without a link opens nothing. `extra` is appended as it stands, so the caller must
  // supply it ready for use in a link.
  if (!link.empty()) Device::openLink(link + extra);
}

void MenuLumbreckTrain::MoreGames_Click() { Device::openLink(ServiceSettings::current().developerPage); }

void MenuLumbreckTrain::CrossAdButton_Click() {
  // When offline, the message replaces the store page and the method ends here.
  if (!Device::isOnline()) return InternetMsg->setActive(true);
  const ServiceSettings& settings = ServiceSettings::current();
  Device::openLink(settings.storePageOf(settings.firstPromotedGame));
}

void MenuLumbreckTrain::quitpanel() {
  // The advertisement is optional and is requested first; the quit panel opens whether or not it
  // was allowed.
  if (GitHubConfigLoader::CanShowExtraInterstitial(GitHubConfigLoader::kQuitPanel)) {
    withAds(&AdsCallerManager::ShowInterstitialAdAdmob);
  }
  PanelQuit->setActive(true);
}

void MenuLumbreckTrain::Quit_YesBtn() { Device::quit(); }

void MenuLumbreckTrain::Quit_No() { PanelQuit->setActive(false); }

}  // namespace lumbreck
