/*
 * Runs the route menu by showing one panel at a time and keeping its settings in the preferences.
 * Waking picks the first language; starting then either resumes at the route after the last
 * finished one or shows the menu panel. Tapping an open route remembers its number and shows its
 * description, and `PlayLoadLevel_Click` loads the level of that number, so the tap must come
 * first. Sound, vibration and language are stored as soon as they are tapped, and one routine
 * draws all three pairs of buttons.
 */
#include "game/frontend/route_menu/menu_script.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/menu/player_settings.h"
#include "game/frontend/menu/progress.h"
#include "game/levels/sceneloader.h"
#include "game/theme/texts.h"

namespace lumbreck {
namespace {

/// The route last finished, written by the driving levels.
constexpr std::string_view kContinueKey = "Next";
constexpr std::string_view kLanguageDetectedKey = "DefaultLanguage";
// A choice's size as its panel opens, and just after it has been tapped.
constexpr float kChosenScale = 2;
constexpr float kTappedScale = 2.4f;

}  // namespace

// Routes 1 and 16 leave a remainder of 1, so the first route of each list is open from the start.
// The others depend on saved progress.
bool MenuScript::isOpen(int route) { return route % kRoutesInList == 1 || progress::isCleared(route); }

void MenuScript::onWake() {
  // The flag makes detection a single event, so a language the player picks later is not
  // overwritten.
  if (Prefs::getInt(kLanguageDetectedKey) != 0) return;
  SL = Device::language();
  // Only the exact code "zh" selects Chinese; every other answer gives English.
  Prefs::setInt(kLanguageKey, *SL == "zh" ? kChinese : kEnglish);
  Prefs::setInt(kLanguageDetectedKey, 1);
}

void MenuScript::onStart() {
  Time::setScale(1);
  Device::stopActivityIndicator();
  const int finished = Prefs::getInt(kContinueKey);
  // After route 14 the menu goes straight to route 15. A value of 0 means there is nothing to
  // resume, and 30 has no successor.
  if (finished <= 0 || finished == kRouteCount) {
    showPanel(MenuPanel);
  } else if (finished < kRouteCount) {
    Level_Click(finished + 1);
  }
  BackgroundMusic_->setActive(kSoundSwitch.isOn());
  // Writing back what was read turns a missing or odd value into an explicit "True".
  kSoundSwitch.store(kSoundSwitch.isOn());
  kVibrationSwitch.store(kVibrationSwitch.isOn());
  showTab(sound);
  showLanguage();
}

void MenuScript::showPanel(Ref<SceneObject> shown) {
  for (const Ref<SceneObject>& panel :
       {MenuPanel, ModePanel, EasyModeLevelsPanel, ChallangeModeLevelsPanel, SettingsPanel, InstructionPanel}) {
    panel->setActive(panel == shown);
  }
}

void MenuScript::open(Ref<SceneObject> panel) {
  showPanel(panel);
  playClick();
}

void MenuScript::Play_Click() {
  // The exchange returns the old flag, so the preference is written only on the first press of a
  // run.
  if (!std::exchange(*LoadAd, true)) Prefs::setInt("RouteMenuPlayed", 1);
  open(ModePanel);
}

void MenuScript::Level_Click(int route) {
  playClick();
  if (!isOpen(route)) return;
  LevelCounter = route;
  // Routes count from 1 and the list from 0, so route 1 reads entry 0. `at` throws if a route has
  // no text.
  const Route& texts = routes.at(route - 1);
  InstructionText->text = theme::isChinese() ? texts.chinese : texts.english;
  showPanel(InstructionPanel);
}

void MenuScript::PlayLoadLevel_Click() {
  playClick();
  Device::startActivityIndicator();
  Sceneloader::LoadScene(LevelCounter);
}

void MenuScript::PlayLoadLevelBack_Click() {
  // Going back cancels the resume, so the next start shows the menu panel.
  Prefs::setInt(kContinueKey, 0);
  // The old number picks the list while the field returns to 0: 15 leads to the easy list, 16 to
  // the other.
  open(std::exchange(LevelCounter, 0) <= kRoutesInList ? EasyModeLevelsPanel : ChallangeModeLevelsPanel);
}

void MenuScript::Settings_Click() {
  showTab(sound);
  showChoice(sound, kSoundSwitch.isOn(), kChosenScale);
  kVibrationSwitch.store(kVibrationSwitch.isOn());
  showChoice(vibration, kVibrationSwitch.isOn(), kChosenScale);
  showLanguage();
  open(SettingsPanel);
}

void MenuScript::showTab(const Setting& shown) {
  for (const Setting* setting : {&sound, &vibration, &language}) {
    // Settings are compared by address, so `shown` must be one of the three members and not a
    // copy.
    setting->panel->setActive(setting == &shown);
    setting->tab->color.a = setting == &shown ? 1 : 0;
  }
}

void MenuScript::openTab(const Setting& setting) {
  showTab(setting);
  playClick();
}

void MenuScript::showChoice(const Setting& setting, bool isYes, float chosenScale) {
  // Only the sound's pair has pictures of its own for "no".
  const bool isSound = &setting == &sound;
  // For a "no", the sound pair shows `SoundUnSelectYes` and `SoundSelectNo`. The other pairs reuse
  // the "yes" pictures with the buttons swapped.
  setting.yes.button->overrideSprite = isYes ? SoundSelectYes : (isSound ? SoundUnSelectYes : SoundUnSelectNo);
  setting.no.button->overrideSprite = isYes ? SoundUnSelectNo : (isSound ? SoundSelectNo : SoundSelectYes);
  setting.yes.scale->setLocalScale({Vec2(isYes ? chosenScale : 1), 1});
  setting.no.scale->setLocalScale({Vec2(isYes ? 1 : chosenScale), 1});
}

void MenuScript::showLanguage() {
  const int stored = Prefs::getInt(kLanguageKey);
  // Any other stored number leaves both buttons as they are.
  if (stored == kEnglish || stored == kChinese) showChoice(language, stored == kEnglish, kChosenScale);
}

void MenuScript::chooseSound(bool on) {
  kSoundSwitch.store(on);
  BackgroundMusic_->setActive(on);
  showChoice(sound, on, kTappedScale);
  playClick();
}

void MenuScript::chooseVibration(bool on) {
  kVibrationSwitch.store(on);
  showChoice(vibration, on, kTappedScale);
  playClick();
}

void MenuScript::chooseLanguage(bool english) {
  Prefs::setInt(kLanguageKey, english ? kEnglish : kChinese);
  showChoice(language, english, kTappedScale);
  playClick();
}

void MenuScript::playClick() {
  if (kSoundSwitch.isOn()) object().get<AudioSource>()->playOneShot(btn_click);
}

}  // namespace lumbreck
