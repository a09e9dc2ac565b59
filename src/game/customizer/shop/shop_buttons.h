// The buttons of the character shop, and the pages that keep their prices and pictures up to date.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumbreck {

class Option_Picker;

/// The look of one shop button, whose third child carries its label.
class ClothingItem final : public Component {
 public:
  bool Locked = true;
  /// The price badge.
  Ref<SceneObject> Costparent;
  Ref<ui::Text> CostText;
  Ref<ui::Image> Icon;
  /// Shown while `isChosen` holds; both may be empty.
  Ref<SceneObject> chosenMark;
  std::function<bool()> isChosen;

  void showLock(bool locked, int cost);
  /// None hides the picture.
  void showIcon(ui::SpritePtr sprite);
  ui::Text& label() const;
  void onAfterFrame() override;
};

/// On a page of uniforms, of hairstyles or of presets.
class CustomizationButtonReferences final : public Component {
 public:
  /// Only on a page of hairstyles.
  Ref<Option_Picker> HairScript;
  /// Each has a `ClothingItem`; the lists below go by the same index.
  std::vector<Ref<SceneObject>> Buttons;
  std::vector<int> Cost;
  std::vector<std::string> PresetNames;
  std::vector<ui::SpritePtr> MaleHairSprites;
  std::vector<ui::SpritePtr> FemaleHairSprites;
  std::vector<ui::SpritePtr> MaleBeardSprites;
  bool UniformPanel = false;

  void onEnable() override;
  void CheckifPresetLocked(int PressedBtn);
  void GenderSelectionPriceDisplay();
  void HairPriceDisplay();
  void SetSprites(bool male, int HairType, int buttonNo);
  /// Puts a button's picture and label on the panels that show what is being bought.
  void showInPurchasePanels(int button) const;

 private:
  ClothingItem& itemOf(int button) const { return *Buttons.at(button)->get<ClothingItem>(); }
};

}  // namespace lumbreck
