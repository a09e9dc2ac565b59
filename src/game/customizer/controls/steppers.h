// Controls that step through a list: garments by slot, hairstyles, textures and one-of-several blend shapes.
#pragma once

#include <string>
#include <vector>

#include "game/customizer/controls/panel.h"
#include "game/customizer/records/character_data.h"

namespace lumbreck {

struct Apparel;
namespace ui {
class Text;
}

class Stepper : public ICustomizerUI {
 public:
  /// May be empty.
  Ref<ui::Text> OptionText;
  int navIndex = 0;
  int optionsCount = 0;

  virtual void setOption(int index) = 0;
  void navLeft();
  void navRight();
  void randomize();
  /// Shows the position, as in "3/7".
  void updateOptionText();
};

/// Lists a button for each garment and variant of one apparel slot; its options are the slots.
class Apparel_Menu final : public Stepper {
 public:
  /// A button with a text, and perhaps a `ClothingItem`.
  Template ButtonPrefab;
  Ref<SceneObject> Container;

  void onEnable() override;
  void RefreshUIElement() override;
  void setOption(int slot) override { list(slot, false); }
  void setOptionUniforms(int slot) { list(slot, true); }

 private:
  void list(int slot, bool uniforms);
  void addButton(const Apparel& item, int slot, int variant);

  bool listsUniforms_ = false;
};

class Option_Picker final : public Stepper {
 public:
  enum class Type { Blendshape, Texture, Hair };

  Type CustomizationType = Type::Blendshape;
  /// What a texture picker edits.
  CC_Property Property;
  /// The choices, unless it picks hair.
  std::vector<CC_Property> Options;
  /// The hair slot.
  int Slot = 0;

  void onEnable() override { followManager(); }
  void RefreshUIElement() override;
  void setOption(int index) override;
  /// Offers a locked hairstyle for sale, and saves the character with any other.
  void CheckifLocked(int option, int slot);
  static void DisplayPrice(int option, int slot, SceneObject& Button, int Cost);

 private:
  int storedOption() const;
};

struct MultiPicker {
  CC_Property Property;
  /// A texture's resource path for each option.
  std::vector<std::string> Objects;
};

/// Switches several texture properties together.
class Option_MultiPicker final : public Stepper {
 public:
  std::vector<MultiPicker> Properties;

  void RefreshUIElement() override;
  void getSavedOption(const std::vector<CC_Property>& savedProps);
  void setOption(int index) override;
};

}  // namespace lumbreck
