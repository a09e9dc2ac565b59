// Controls for continuous values and for the name: sliders, the colour picker and the name field.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/customizer/controls/panel.h"
#include "game/customizer/records/character_data.h"

namespace lumbreck {

/// Hue, saturation and value sliders for a hair or material colour, and perhaps one for its opacity.
class Option_Color_Picker final : public ICustomizerUI {
 public:
  CC_Property Property;
  /// A material float.
  CC_Property OpacityProperty;
  bool Hair = false;
  /// −1 is every slot.
  int HairSlot = 0;
  Ref<ui::Image> ColorPreview;
  Ref<ui::Slider> HueSlider;
  Ref<ui::Slider> SatSlider;
  Ref<ui::Slider> ValSlider;
  /// May be empty.
  Ref<ui::Slider> OpacitySlider;
  Color color;
  float hue = 0;
  float sat = 0.5f;
  float val = 0.5f;

  void RefreshUIElement() override;
  void setHue(float value);
  void setSat(float value);
  void setVal(float value);
  void setOpacity(float value);
  void setColor();
  void randomize(bool RandomizeOpacity);

 private:
  std::optional<Color> storedColor() const;
  void showSliders();
};

/// The first slider under it sets one blend shape or material float.
class Option_Slider final : public ICustomizerUI {
 public:
  enum class Type { Blendshape, Scalar };

  Type CustomizationType = Type::Blendshape;
  CC_Property Property;
  Ref<ui::Slider> slider;
  /// Shown for a character whose record lacks the setting.
  float defaultValue = 0;

  void RefreshUIElement() override;
  void setProperty(float value);
  void randomize();

 private:
  void build() override;
};

/// A row for each of several blend shapes whose weights never add up to more than 1. Its object has a `ui::Stack`.
class Option_Proportional_Sliders final : public ICustomizerUI {
 public:
  /// The blend shapes.
  std::vector<std::string> Objects;
  float SliderHeight = 60;
  /// Each row is labelled with this and its number.
  std::string TextPrefix;
  bool RemoveText = false;
  /// Carries an `Option_Slider`.
  Template SliderObject;
  float sliderSum = 0;
  std::vector<Ref<ui::Slider>> sliders;
  std::vector<Ref<Option_Slider>> sliderObjects;

  /// Shrinks the other sliders in proportion to make room for this one.
  void checkExcess(Ref<ui::Slider> mainSlider);
  void distributeExcess(float sum, float excess, int index);

 private:
  void build() override;
  void addRow(const std::string& shape);
};

/// Makes the text field on its object show and edit the name of the character's record.
class CC_InputField final : public ICustomizerUI {
 public:
  void RefreshUIElement() override;
  /// Saving the character renames its record, so the field's name is given again before it is used.
  void applyName();

 private:
  void build() override;
};

}  // namespace lumbreck
