// Runs the character scene: choosing a preset, dressing it, the shop, and the walk to the train.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/customizer/records/item_locks.h"

namespace lumbreck {

class Camera;
class CC_UI_Manager;
class CC_UI_Util;
class CharacterCustomization;
namespace ui {
class Button;
class Image;
class Text;
class TextField;
}  // namespace ui

/// The entry of the save file that the player plays with.
inline constexpr std::string_view kSavedCharacter = "SavedCharacter";
/// Each is also the preference key that reads 1 once the preset is owned. The first half are male.
inline constexpr std::array<std::string_view, 6> kPresetNames{"MaleWhite",   "MaleAsian",   "MaleBlack",
                                                              "FemaleWhite", "FemaleAsian", "FemaleBlack"};
constexpr bool isMalePreset(int index) { return index < std::ssize(kPresetNames) / 2; }

class characterCustomizationManager final : public Component {
 public:
  /// It chooses the character before any of them loads a look of its own accord.
  static constexpr int kExecutionOrder = -10;
  static constexpr std::string_view kGenderKey = "GenderSelected";
  static constexpr int kMale = 1;
  static constexpr int kFemale = 2;
  static constexpr int kBeardTab = 6;

  static inline Ref<characterCustomizationManager> instance;
  static inline PerRun<bool> adshowonce;

  Ref<CC_UI_Manager> ccUIManager;
  Ref<CC_UI_Util> ccUIUtil;
  Ref<CharacterCustomization> maleCharacter;
  Ref<CharacterCustomization> FemaleCharacter;
  /// The one on show, and the one that the panel edits.
  Ref<CharacterCustomization> customizer;
  Ref<CharacterCustomization> SelectedCharacter;
  bool maleSelected = true;
  /// Until the first save; nothing is locked meanwhile.
  bool firstTime = true;
  std::string LoadedPreset;
  int LoadedCharValue = 0;
  std::vector<std::string> CharacterNames{kPresetNames.begin(), kPresetNames.end()};
  ApparelTableList ClothingObjectsMale;
  ApparelTableList ClothingObjectsFemale;

  Ref<SceneObject> CharacterCustomizationParent;
  Ref<SceneObject> FirstTimePanel;
  Ref<SceneObject> CharacterCustomizationPanel;
  Ref<ui::Button> DefaultPreset;
  /// For each tab: its button, its selected look, and its page.
  std::vector<Ref<SceneObject>> CustomizationIcon;
  std::vector<Ref<SceneObject>> CustomizationIconS;
  std::vector<Ref<SceneObject>> CustomizationPanels;
  Ref<SceneObject> BacktoMainMenu;
  Ref<ui::TextField> characterUserName;
  Ref<ui::Text> Coins_Text;

  /// The customizer's camera rig, and the places that `moveCamera` takes it to.
  Ref<SceneObject> Camera;
  std::vector<Vec3> positions;
  /// For the walk.
  Ref<SceneObject> chractercamera;
  Ref<SceneObject> joystick;
  /// Shows where to go; may be empty.
  Ref<SceneObject> targetMarker;
  Ref<SceneObject> fade;
  Ref<lumbreck::Camera> maincam;
  Ref<lumbreck::Camera> chrtrcam;

  Ref<SceneObject> PurchaseBtn;
  Ref<SceneObject> continuebtn;
  Ref<SceneObject> SaveBtn;
  Ref<SceneObject> NotEnoughCoins;
  Ref<SceneObject> BuyConfirmation;
  Ref<SceneObject> PurchaseSuccesssfullPanel;
  std::vector<Ref<ui::Image>> SelectedItemIcon;
  std::vector<Ref<ui::Text>> SelectedItemLabels;
  /// What is on offer: its price, and its lock key unless it is a preset.
  int Cost = 0;
  std::string ApparelName;

  void onWake() override;
  void onStart() override;
  void onDisable() override { instance = nullptr; }

  void SelectedPreset(std::string value) { LoadedPreset = std::move(value); }
  void FirstTimePresetSelected(int value);
  void PresetSelected(int value) { LoadedCharValue = value; }
  void SelectGender(bool male);
  void playSound(int index);
  void moveCamera(int index);
  void EnableDisableCustomizationsButtons(int value);
  void FirstTimeActivePanels();
  void LoadCharacterClothing();
  void RefreshUIforLockedItems();
  /// Saves only what is owned: locked items come off first, and nothing is saved of a preset that is on offer.
  void SaveCharacter();
  void SetScriptableObjectLocks();
  void LoadMainMenu(const std::string& menupanel);

  // The walk

  void Continue();
  void checkrepeat();
  void autositdriver();
  /// Arrives from wherever the character is.
  void autostart();

  // The shop

  void offerItem(std::string lockKey, int cost);
  void offerPreset(int cost);
  /// An owned preset has been chosen.
  void acceptPreset();
  /// Ends the offer of an item, and takes off whatever is locked.
  void withdrawOffer();
  void AssignIconsAndLabels(const std::shared_ptr<Sprite>& icon, const std::string& Label);
  void unlockcharacter_coins();
  void unlockcharacter_Rward();
  /// Grants what is on offer, and nothing else.
  void purchaseitem();
  /// Pays from the separate shop's balance; returns whether that sufficed.
  bool DeductCoins();
  void First_Character() { ownPreset(0); }
  void Second_Character() { ownPreset(1); }
  void Third_Character() { ownPreset(2); }
  void Fourth_Character() { ownPreset(3); }
  void Fifth_Character() { ownPreset(4); }
  void Sixth_Character() { ownPreset(5); }

 private:
  void setUpFirstVisit();
  void showSavedCharacter();
  void offerInterstitial();
  void saveAs(std::string_view name);
  void setTabsInteractable(bool interactable);
  void showPurchaseButton(bool shown);
  void showCoins();
  bool hasOffer() const { return presetIsOnOffer_ || !ApparelName.empty(); }
  static void ownPreset(int index);
  void headForTrain();

  bool presetIsOnOffer_ = false;
  /// Set once the character walks by itself.
  Ref<SceneObject> autoWalkGoal_;
};

}  // namespace lumbreck
