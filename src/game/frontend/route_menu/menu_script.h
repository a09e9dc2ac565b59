// The route menu, older than the main menu and apart from it: thirty routes in two lists, and its own settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Image;
class Text;
}  // namespace ui
class AudioClip;
struct Sprite;

/// It sits beside an audio source. A route's number, from 1, is the id of the level that it loads.
class MenuScript final : public Component {
 public:
  static constexpr int kRoutesInList = 15;
  static constexpr int kRouteCount = 2 * kRoutesInList;

  struct Route {
    std::string english;
    std::string chinese;
  };
  struct Choice {
    Ref<ui::Image> button;
    /// Grows while it is the chosen one.
    Ref<SceneObject> scale;
  };
  /// One tab of the settings. For the language, `yes` is English.
  struct Setting {
    Ref<ui::Image> tab;
    Ref<SceneObject> panel;
    Choice yes;
    Choice no;
  };

  /// The device's language, once the first run has read it.
  static inline PerRun<std::string> SL;
  /// Play has been pressed in this run.
  static inline PerRun<bool> LoadAd;

  static bool isOpen(int route);

  void Play_Click();
  void ModeBack_Click() { open(ModePanel); }
  void EasyMode_Click() { open(EasyModeLevelsPanel); }
  void ChallangeMode_Click() { open(ChallangeModeLevelsPanel); }
  /// Describes an open route before it starts.
  void Level_Click(int route);
  void PlayLoadLevel_Click();
  void PlayLoadLevelBack_Click();

  void Settings_Click();
  void SettingsBack_Click() { open(MenuPanel); }
  void SoundSettingsBtnClick() { openTab(sound); }
  void VibrationSettingsBtnClick() { openTab(vibration); }
  void LanguageSettingsBtnClick() { openTab(language); }
  void SoundBtn_ClickYes() { chooseSound(true); }
  void SoundBtn_ClickNO() { chooseSound(false); }
  void VibrationBtn_ClickYes() { chooseVibration(true); }
  void VibrationBtn_ClickNo() { chooseVibration(false); }
  void EnglishLanguage() { chooseLanguage(true); }
  void ChineseLanguage() { chooseLanguage(false); }

  std::vector<Route> routes;
  Ref<SceneObject> MenuPanel;
  Ref<SceneObject> ModePanel;
  Ref<SceneObject> EasyModeLevelsPanel;
  Ref<SceneObject> ChallangeModeLevelsPanel;
  Ref<SceneObject> SettingsPanel;
  Ref<SceneObject> InstructionPanel;
  Ref<ui::Text> InstructionText;
  Ref<SceneObject> BackgroundMusic_;
  std::shared_ptr<AudioClip> btn_click;
  std::shared_ptr<Sprite> SoundSelectYes;
  std::shared_ptr<Sprite> SoundSelectNo;
  std::shared_ptr<Sprite> SoundUnSelectYes;
  std::shared_ptr<Sprite> SoundUnSelectNo;
  Setting sound;
  Setting vibration;
  Setting language;

 private:
  void onWake() override;
  void onStart() override;

  void showPanel(Ref<SceneObject> shown);
  void open(Ref<SceneObject> panel);
  void showTab(const Setting& shown);
  void openTab(const Setting& setting);
  void showChoice(const Setting& setting, bool isYes, float chosenScale);
  void showLanguage();
  void chooseSound(bool on);
  void chooseVibration(bool on);
  void chooseLanguage(bool english);
  void playClick();

  /// The chosen route; 0 is none.
  int LevelCounter = 0;
};

}  // namespace lumbreck
