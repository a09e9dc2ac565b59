/*
 * Connects the controls of the customizer's panel to the character they edit. On enabling, a
 * CC_UI_Util takes the character selected in the scene manager, then either binds the controls
 * below it or, if they already have that character, only refreshes them. Binding stores the
 * character in a control, builds it and fills it from the record. CC_UI_Manager and Tab_Manager
 * switch child objects on and off by index.
 */
#include "game/customizer/controls/panel.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"

namespace lumbreck {
namespace {

/// Lets the rest of a button's handlers run before the load.
constexpr float kLoadDelaySeconds = 0.01f;

using Manager = characterCustomizationManager;

}  // namespace

void ICustomizerUI::InitializeUIElement(CharacterCustomization& customizerScript, Ref<CC_UI_Util> panel) {
  customizer = customizerScript;
  parentUI = panel;
  // Builds before it fills, because a refresh may use what the build found: Option_Slider shows
  // its value on the slider that its `build` looks up.
  build();
  RefreshUIElement();
}

void ICustomizerUI::followManager() {
  if (Manager::instance && Manager::instance->customizer) customizer = Manager::instance->customizer;
}

void ICustomizerUI::clear(SceneObject& container) {
  for (SceneObject* child : container.children()) {
    child->setActive(false);
    child->destroy();
  }
}

void CC_UI_Util::followSelection() {
  if (!Manager::instance) return;
  Manager::instance->ccUIUtil = this;
  customizer = Manager::instance->SelectedCharacter;
}

void CC_UI_Util::InitilaizeAgain() {
  followSelection();
  if (!customizer) return;
  // `customizer` may have moved to another character since the last binding, while `bound_` still
  // names the one the controls hold; only a difference calls for binding them again.
  if (customizer == bound_) return refreshUI();
  Initialize(*customizer);
}

void CC_UI_Util::Initialize(CharacterCustomization& customizerScript) {
  customizer = bound_ = customizerScript;
  // Inactive objects are included so that controls on hidden tab pages are bound too.
  for (const Ref<ICustomizerUI>& control : object().findAllInTree<ICustomizerUI>(Include::Inactive)) {
    if (!control->isDestroying()) control->InitializeUIElement(customizerScript, this);
  }
}

void CC_UI_Util::refreshUI() {
  for (const Ref<ICustomizerUI>& control : object().findAllInTree<ICustomizerUI>(Include::Inactive)) {
    // A control without a character is skipped, since refreshing reads the character's record.
    if (control->customizer && !control->isDestroying()) control->RefreshUIElement();
  }
}

void CC_UI_Util::characterNext() { CC_UI_Manager::instance->characterNext(); }

void CC_UI_Util::characterPrev() { CC_UI_Manager::instance->characterPrev(); }

void CC_UI_Util::saveCharacter() {
  if (Manager::instance) Manager::instance->withdrawOffer();
  customizer->SaveToJSON();
}

void CC_UI_Util::loadCharacter() {
  followSelection();
  // A copy, since the load may change the record that it is compared with below.
  const CC_CharacterData shown = customizer->StoredCharacterData;
  customizer->LoadFromJSON();
  // Reading back what was just saved leaves the lists where the player had them.
  if (customizer != bound_ || customizer->StoredCharacterData != shown) InitilaizeAgain();
}

void CC_UI_Util::setCharacterName(std::string newName) {
  followSelection();
  customizer->setCharacterName(std::move(newName));
}

void CC_UI_Util::setandLoadCharacterName(std::string newName) {
  if (Manager::instance) customizer = Manager::instance->customizer;
  // Copied first, because the move on the next line may leave `newName` without its text.
  newname = newName;
  customizer->setCharacterName(std::move(newName));
  invokeAfter(kLoadDelaySeconds, &CC_UI_Util::Delay);
}

void CC_UI_Manager::onWake() {
  if (instance) return object().destroy();
  instance = this;
}

void CC_UI_Manager::playUIAudio(int Index) {
  const Ref<AudioSource> source = object().get<AudioSource>();
  if (!source) return;
  // An index outside UISounds leaves the clip as it was, so the source plays that one again.
  if (Index >= 0 && Index < std::ssize(UISounds)) source->clip = UISounds[Index];
  source->play();
}

void CC_UI_Manager::SetActiveCharacter(int index) {
  characterIndex = index;
  for (int child = 0; child < CharacterParent->childCount(); ++child) {
    CharacterParent->child(child).setActive(child == index);
  }
}

void CC_UI_Manager::characterNext() {
  SetActiveCharacter(characterIndex + 1 == CharacterParent->childCount() ? 0 : characterIndex + 1);
}

void CC_UI_Manager::characterPrev() {
  SetActiveCharacter(characterIndex == 0 ? CharacterParent->childCount() - 1 : characterIndex - 1);
}

void Tab_Manager::onStart() {
  for (SceneObject* tab : object().children()) {
    // `tabs.size()` is read before the tab is added, so it equals the tab's own index: 0 for the
    // first.
    tab->findInTree<ui::Button>()->onClick.subscribe(this, &Tab_Manager::switchTab, static_cast<int>(tabs.size()));
    tabs.emplace_back(tab);
  }
  tabMenus.assign(TabParent->children().begin(), TabParent->children().end());
  switchTab(0);
}

void Tab_Manager::switchTab(int tab) {
  for (int each = 0; each < std::ssize(tabs); ++each) {
    tabs[each]->findInTree<ui::Button>()->tints = each == tab ? TabColorActive : TabColorInactive;
    if (each < std::ssize(tabMenus)) tabMenus[each]->setActive(each == tab);
  }
}

}  // namespace lumbreck
