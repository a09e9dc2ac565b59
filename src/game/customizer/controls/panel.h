// The glue of the customizer's panel: binding controls to a character, switching characters, and tabs.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/control.h"

namespace lumbreck {

class CC_UI_Util;
class CharacterCustomization;

/// A control that edits one aspect of a character. It keeps no value of its own: the character's record does.
class ICustomizerUI : public Component {
 public:
  Ref<CharacterCustomization> customizer;
  Ref<CC_UI_Util> parentUI;

  /// Binds the control to a character, in place of any other, and builds and fills it.
  void InitializeUIElement(CharacterCustomization& customizerScript, Ref<CC_UI_Util> panel);
  /// Shows the character's values without changing them.
  virtual void RefreshUIElement() {}

 protected:
  virtual void build() {}
  /// Turns to the character that the scene shows, if there is a scene manager.
  void followManager();
  /// Removes the children that an earlier `build` made.
  static void clear(SceneObject& container);
};

/// Sits above all the controls.
class CC_UI_Util final : public Component {
 public:
  Ref<CharacterCustomization> customizer;
  std::string newname;

  void onEnable() override { InitilaizeAgain(); }
  /// Binds the controls to the scene's selected character.
  void InitilaizeAgain();
  void Initialize(CharacterCustomization& customizerScript);
  void refreshUI();
  void characterNext();
  void characterPrev();
  void saveCharacter();
  void loadCharacter();
  void setCharacterName(std::string newName);
  void setandLoadCharacterName(std::string newName);

 private:
  void followSelection();
  void Delay() { loadCharacter(); }

  Ref<CharacterCustomization> bound_;
};

/// Shows one of the scene's characters at a time, and plays the panel's sounds on its object's audio source.
class CC_UI_Manager final : public Component {
 public:
  static inline Ref<CC_UI_Manager> instance;

  Ref<SceneObject> CharacterParent;
  std::vector<AudioClipPtr> UISounds;
  int characterIndex = 0;

  void onWake() override;
  void playUIAudio(int Index);
  void SetActiveCharacter(int index);
  void characterNext();
  void characterPrev();
};

class UISound final : public Component {
 public:
  void playUISound(int index) { CC_UI_Manager::instance->playUIAudio(index); }
};

/// Its children are the tabs, and the children of `TabParent` their pages.
class Tab_Manager final : public Component {
 public:
  ui::Tints TabColorActive;
  ui::Tints TabColorInactive;
  Ref<SceneObject> TabParent;
  std::vector<Ref<SceneObject>> tabs;
  std::vector<Ref<SceneObject>> tabMenus;

  void onStart() override;
  void switchTab(int tab);
};

}  // namespace lumbreck
