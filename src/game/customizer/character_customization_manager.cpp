/*
 * Sets up the character scene, switches its tabs and saves the player's look. `onWake` works out
 * from the preferences whether a character has been saved before, and `onStart` then puts the
 * matching one on show. From there on, edits and saves go to `customizer`, which `SelectGender`
 * changes together with `SelectedCharacter` and `maleSelected`. `SaveCharacter` is the one way to
 * a stored look, and the first save also ends the first-time state.
 */
#include "game/customizer/character_customization_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/controls/panel.h"
#include "game/levels/sceneloader.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/gadsme_script.h"
#include "game/services/github_config_loader.h"
#include "kits/tween/tween.h"

namespace lumbreck {
namespace {

// Set by `onStart`, so `onWake` still finds it unset on the very first visit and makes up a user
// name then.
constexpr std::string_view kVisitedKey = "FirstTime_Played";
// Reads 0 until the first save, not the first visit. A player who leaves without saving keeps the
// made-up name but gets the first-time panel again.
constexpr std::string_view kHasSavedKey = "1stTimeCharacterSelection";
constexpr std::string_view kFirstPresetKey = "FirstTimePresetSelected";
constexpr std::string_view kPresetKey = "AvatarSelected";
constexpr std::string_view kUserNameKey = "UserName";
constexpr std::string_view kFirstSavedCharacter = "1stTimeSavedCharacter";

constexpr int kFemaleChild = 1;
constexpr int kMaleChild = 2;
constexpr int kLowestUserNumber = 327;
constexpr int kHighestUserNumber = 93358;
constexpr float kLockDelaySeconds = 1;
constexpr TweenTiming kCameraMove{1, easeOutBack};

// The clamp keeps a stored number usable as an index into the six names: 9 becomes 5, and -1
// becomes 0.
int presetIndexAt(std::string_view key) { return std::clamp<int>(Prefs::getInt(key), 0, kPresetNames.size() - 1); }

ui::Button& buttonOf(const Ref<SceneObject>& icon) { return *icon->get<ui::Button>(); }

}  // namespace

void characterCustomizationManager::onWake() {
  instance = this;
  AdsCallerManager::rewardInCharacterScene->subscribe(this, &characterCustomizationManager::purchaseitem);
  if (Prefs::getInt(kVisitedKey) != 1) {
    const int number = Random::shared().rangeInt(kLowestUserNumber, kHighestUserNumber + 1);
    Prefs::setString(kUserNameKey, fmt::format("User_{}", number));
  }
  characterUserName->showText(Prefs::getString(kUserNameKey));
  firstTime = Prefs::getInt(kHasSavedKey) == 0;
  FirstTimePanel->setActive(firstTime);
  CharacterCustomizationPanel->setActive(!firstTime);
  CharacterCustomizationParent->setActive(true);
  if (firstTime) return setUpFirstVisit();
  Log::info("1stTimeCharacterSelection 0 else");
  // A returning player's preset is needed again here because `SaveCharacter` writes the look under
  // its name as well.
  LoadedCharValue = presetIndexAt(kPresetKey);
  LoadedPreset = CharacterNames.at(LoadedCharValue);
}

void characterCustomizationManager::setUpFirstVisit() {
  Log::info("FIRST TIME");
  // Marks the preset of an earlier choice, so that the next lines can read the gender from the
  // ownership keys. Index 4 marks FemaleAsian, and unless a male key already reads 1, the gender
  // is female.
  Prefs::setInt(CharacterNames.at(presetIndexAt(kFirstPresetKey)), 1);
  const bool male =
      Prefs::getInt("MaleWhite") == 1 || Prefs::getInt("MaleAsian") == 1 || Prefs::getInt("MaleBlack") == 1;
  Prefs::setInt(kGenderKey, male ? kMale : kFemale);
  customizer = male ? maleCharacter : FemaleCharacter;
  CharacterCustomization::CopyCharacterData(kFirstSavedCharacter, kSavedCharacter);

  DefaultPreset->onClick();
  // Clearing comes after the click, so that neither the mark made above nor one that the click's
  // handlers may make counts as ownership.
  for (const std::string& preset : CharacterNames) Prefs::setInt(preset, 0);
  // `SaveCharacter` brings this call forward when the first save comes sooner.
  invokeAfter(kLockDelaySeconds, &characterCustomizationManager::SetScriptableObjectLocks);
  SelectedCharacter = maleCharacter;
  Prefs::setInt(kPresetKey, 0);
  Log::info("1stTimeCharacterSelection 0");
}

void characterCustomizationManager::onStart() {
  Prefs::setInt(kVisitedKey, 1);
  maincam = Camera->findInTree<lumbreck::Camera>();
  GadsmeScript::announceCamera(maincam);
  BacktoMainMenu->setActive(!firstTime);
  if (firstTime) {
    SelectGender(true);
    Log::info("SetActiveCharacter {}", kMaleChild);
  } else {
    showSavedCharacter();
  }
  showCoins();
  offerInterstitial();
}

void characterCustomizationManager::showSavedCharacter() {
  const int gender = Prefs::getInt(kGenderKey);
  // With no gender stored, the selection stays as the scene set it up.
  if (gender != kMale && gender != kFemale) return;
  SelectGender(gender == kMale);
  // Both are set before `Initialize`, so that it already finds the name of the player's own entry.
  SelectedCharacter->Autoload = false;
  SelectedCharacter->CharacterName = kSavedCharacter;
  SelectedCharacter->Initialize();
}

void characterCustomizationManager::offerInterstitial() {
  // The flag is static and so outlives this component: coming back to the scene in the same run
  // brings no second interstitial. If the configuration refuses, the flag stays unset and the next
  // visit asks again.
  if (adshowonce || !GitHubConfigLoader::CanShowExtraInterstitial(GitHubConfigLoader::kFirstCharacterScene)) return;
  withAds(&AdsCallerManager::ShowInterstitial);
  adshowonce = true;
}

// Unlike `PresetSelected`, this also stores the index, which `setUpFirstVisit` reads if the player
// returns before the first save.
void characterCustomizationManager::FirstTimePresetSelected(int value) {
  Prefs::setInt(kFirstPresetKey, value);
  LoadedCharValue = value;
}

// Both references must change together with `maleSelected`, or a save would store one character's
// look under the other's gender. The beard tab is there for the male character alone.
void characterCustomizationManager::SelectGender(bool male) {
  ccUIManager->SetActiveCharacter(male ? kMaleChild : kFemaleChild);
  maleSelected = male;
  CustomizationIcon.at(kBeardTab)->setActive(male);
  customizer = SelectedCharacter = male ? maleCharacter : FemaleCharacter;
}

void characterCustomizationManager::playSound(int index) { ccUIManager->playUIAudio(index); }

void characterCustomizationManager::moveCamera(int index) {
  // An earlier move that is still running would otherwise pull the rig towards its old place.
  Tween::stopAll();
  MoveTween::start(*Camera, positions.at(index), kCameraMove);
}

// Shows page `value` and hides the others. For 2, tab 2 swaps its button for its selected look,
// while the other tabs show their buttons, except the beard tab for a female character. Both icon
// lists need at least as many entries as there are pages.
void characterCustomizationManager::EnableDisableCustomizationsButtons(int value) {
  for (int tab = 0; tab < std::ssize(CustomizationPanels); ++tab) {
    CustomizationIcon[tab]->setActive(tab != value && (maleSelected || tab != kBeardTab));
    CustomizationIconS[tab]->setActive(tab == value);
    CustomizationPanels[tab]->setActive(tab == value);
  }
}

// Opens tab 1 through its own click handlers. Tab 0 then stays unclickable until
// `setTabsInteractable` next switches the tabs on.
void characterCustomizationManager::FirstTimeActivePanels() {
  buttonOf(CustomizationIcon.at(1)).onClick();
  buttonOf(CustomizationIcon.at(0)).interactable = false;
}

void characterCustomizationManager::LoadCharacterClothing() { ccUIUtil->loadCharacter(); }

void characterCustomizationManager::RefreshUIforLockedItems() {
  // Saving first ends an item's offer and takes off what is locked, unless a preset is on offer.
  SaveCharacter();
  // Remembered because the loop below goes through all the pages; tab 0 stands in if none is open.
  int open = 0;
  for (int tab = 0; tab < std::ssize(CustomizationPanels); ++tab) {
    if (CustomizationPanels[tab]->isActive()) open = tab;
  }
  // A page puts up its prices as it is shown.
  for (int tab = 0; tab < std::ssize(CustomizationPanels); ++tab) EnableDisableCustomizationsButtons(tab);
  EnableDisableCustomizationsButtons(open);
  if (open == 0) setTabsInteractable(true);
  // Needed after `setTabsInteractable`, which switches on every tab, the beard's included.
  if (!maleSelected) buttonOf(CustomizationIcon.at(kBeardTab)).interactable = false;
}

void characterCustomizationManager::setTabsInteractable(bool interactable) {
  for (const Ref<SceneObject>& icon : CustomizationIcon) buttonOf(icon).interactable = interactable;
}

void characterCustomizationManager::SaveCharacter() {
  // The character is wearing a preset that is not paid for, so nothing may be written.
  if (presetIsOnOffer_) return;
  // Must come before `firstTime` is cleared: `withdrawOffer` takes off locked items only when it
  // is false, so the very first save keeps the look whole.
  withdrawOffer();
  firstTime = false;
  Log::info("LoadedPreset = {}", LoadedPreset);
  Log::info("Saving Character");
  saveAs(LoadedPreset);
  if (!LoadedPreset.empty()) Prefs::setInt(LoadedPreset, 1);
  saveAs(kSavedCharacter);
  Prefs::setInt(kGenderKey, maleSelected ? kMale : kFemale);
  Prefs::setInt(kPresetKey, LoadedCharValue);
  Prefs::setString(kUserNameKey, characterUserName->text());
  // What follows happens on the first save only, so the entry for the first saved character keeps
  // that look through later saves.
  if (Prefs::getInt(kHasSavedKey) != 0) return;
  Prefs::setInt("1stTimeGenderSelected", Prefs::getInt(kGenderKey));
  Prefs::setInt(kHasSavedKey, 1);
  saveAs(kFirstSavedCharacter);
  // A player who saves and leaves within the first second must not escape the locks.
  if (isInvoking(&characterCustomizationManager::SetScriptableObjectLocks)) SetScriptableObjectLocks();
}

// The character keeps the new name afterwards, so the last call decides which name it is left
// with.
void characterCustomizationManager::saveAs(std::string_view name) {
  customizer->setCharacterName(std::string(name));
  customizer->SaveToJSON();
}

void characterCustomizationManager::SetScriptableObjectLocks() {
  // `SaveCharacter` may call this before the timer does; without the cancelling, the locks would
  // be written a second time.
  cancelInvoke(&characterCustomizationManager::SetScriptableObjectLocks);
  writeFirstItemLocks(ClothingObjectsMale, ClothingObjectsFemale);
}

void characterCustomizationManager::LoadMainMenu(const std::string& menupanel) {
  // The name is kept even if the player leaves without saving; the look is not saved here.
  Prefs::setString(kUserNameKey, characterUserName->text());
  Prefs::setString("menupanel", menupanel);
  Sceneloader::LoadScene(kMenuSceneName);
}

}  // namespace lumbreck
