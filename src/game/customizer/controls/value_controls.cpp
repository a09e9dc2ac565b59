/*
 * Lets sliders and a text field edit the character's values. A refresh takes what is stored to the
 * controls, and the setters take a control's new value to the character. The colour picker holds
 * hue, saturation and value and rebuilds the colour from all three on a change. The proportional
 * group creates Option_Slider rows and, when one moves, lowers the others so that the sum stays
 * within 1.
 */
#include "game/customizer/controls/value_controls.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/customizer/character/character_customization.h"

namespace lumbreck {

void Option_Color_Picker::RefreshUIElement() {
  // Without a readable stored colour, the preview and the sliders stay as they are.
  if (const std::optional<Color> stored = storedColor()) {
    const Hsv hsv = toHsv(*stored);
    color = ColorPreview->color = *stored;
    hue = hsv.hue;
    sat = hsv.saturation;
    val = hsv.value;
    showSliders();
  }
  const CC_Property* opacity = findSetting(customizer->StoredCharacterData.FloatProperties, OpacityProperty);
  if (opacity && OpacitySlider) OpacitySlider->showValue(opacity->floatValue);
}

std::optional<Color> Option_Color_Picker::storedColor() const {
  const CC_CharacterData& record = customizer->StoredCharacterData;
  // A HairSlot of −1 has no entry of its own, so slot 0 stands for all the slots.
  const int slot = std::max(HairSlot, 0);
  if (Hair)
    return slot < std::ssize(record.HairColor) ? parseColorText(record.HairColor[slot].stringValue) : std::nullopt;
  const CC_Property* stored = findSetting(record.ColorProperties, Property);
  return stored ? parseColorText(stored->stringValue) : std::nullopt;
}

void Option_Color_Picker::showSliders() {
  HueSlider->showValue(hue);
  SatSlider->showValue(sat);
  ValSlider->showValue(val);
}

// The three parts are kept as fields because the colour cannot give them back: at a `val` of 0 it
// is black whatever the hue.
void Option_Color_Picker::setHue(float value) {
  hue = value;
  setColor();
}

void Option_Color_Picker::setSat(float value) {
  sat = value;
  setColor();
}

void Option_Color_Picker::setVal(float value) {
  val = value;
  setColor();
}

void Option_Color_Picker::setOpacity(float value) {
  OpacityProperty.floatValue = value;
  customizer->setFloatProperty(OpacityProperty, true);
}

void Option_Color_Picker::setColor() {
  color = ColorPreview->color = fromHsv({hue, sat, val});
  if (Hair) return customizer->setHairColor(Property, color, HairSlot, true);
  customizer->setColorProperty(Property, color, true);
}

void Option_Color_Picker::randomize(bool RandomizeOpacity) {
  Random& random = Random::shared();
  hue = random.unit();
  val = random.unit();
  sat = random.unit();
  setColor();
  showSliders();
  if (!RandomizeOpacity) return;
  setOpacity(random.unit());
  if (OpacitySlider) OpacitySlider->showValue(OpacityProperty.floatValue);
}

void Option_Slider::build() {
  // Binding another character runs this again, but the slider's own value is the default only the
  // first time; later it would be the previous character's.
  if (slider) return;
  slider = object().findInTree<ui::Slider>(Include::Inactive);
  defaultValue = slider->value();
}

void Option_Slider::RefreshUIElement() {
  const CC_CharacterData& record = customizer->StoredCharacterData;
  // A blend shape is looked up by name, with the default material and tag, because `setProperty`
  // passes on only its name.
  const CC_Property* stored = CustomizationType == Type::Scalar
                                  ? findSetting(record.FloatProperties, Property)
                                  : findSetting(record.Blendshapes, {Property.propertyName});
  slider->showValue(stored ? stored->floatValue : defaultValue);
}

void Option_Slider::setProperty(float value) {
  Property.floatValue = value;
  if (CustomizationType == Type::Blendshape) return customizer->setBlendshapeByName(Property.propertyName, value, true);
  Log::info("{}", value);
  customizer->setFloatProperty(Property, true);
}

void Option_Slider::randomize() { slider->setValue(Random::shared().range(slider->minValue, slider->maxValue)); }

void Option_Proportional_Sliders::build() {
  // The rows are controls themselves, so the panel binds them anew when the character changes.
  if (!sliders.empty()) return;
  for (const std::string& shape : Objects) addRow(shape);
  // Makes room for the rows: three of 60 with a spacing of 10 add 210. The early return above
  // keeps this from being added twice.
  ui::Box::of(object()).size.y += (SliderHeight + object().get<ui::Stack>()->spacing) * Objects.size();
}

void Option_Proportional_Sliders::addRow(const std::string& shape) {
  SceneObject& row = SliderObject();
  row.setParent(object(), Keep::Local);
  row.setName(shape);
  ui::Box::of(row).size.y = SliderHeight;
  Option_Slider& control = *row.get<Option_Slider>();
  control.Property.propertyName = shape;
  control.CustomizationType = Option_Slider::Type::Blendshape;
  // Comes after the shape and type, which the refresh reads, and before the subscription, since
  // `build` is what finds `control.slider`.
  control.InitializeUIElement(*customizer, parentUI);
  control.slider->onChanged.subscribe(this, &Option_Proportional_Sliders::checkExcess, control.slider);
  sliderObjects.emplace_back(control);
  // `sliders` and `sliderObjects` are filled in step, as `distributeExcess` uses one index for
  // both.
  sliders.push_back(control.slider);
  ui::Text& label = *row.findInTree<ui::Text>(Include::Inactive);
  label.text = TextPrefix + std::to_string(sliders.size());
  if (RemoveText) label.object().destroy();
  row.setActive(true);
}

void Option_Proportional_Sliders::checkExcess(Ref<ui::Slider> mainSlider) {
  sliderSum = 0;
  for (const Ref<ui::Slider>& slider : sliders) sliderSum += slider->value();
  if (sliderSum <= 1) return;
  // The totals are those from before the loop, so each slider's share is independent of the order.
  // With 0.6 on the moved slider and 0.5 and 0.3 on the others, the sum is 1.4; the excess of 0.4
  // is split as 0.25 and 0.15, which leaves 0.25 and 0.15.
  for (int index = 0; index < std::ssize(sliders); ++index) {
    if (sliders[index] != mainSlider) distributeExcess(sliderSum - mainSlider->value(), sliderSum - 1, index);
  }
}

void Option_Proportional_Sliders::distributeExcess(float sum, float excess, int index) {
  // With the others at 0 there is nothing to shrink, and the division below would be by zero.
  if (sum <= 0) return;
  ui::Slider& slider = *sliders[index];
  slider.showValue(slider.value() - slider.value() / sum * excess);
  sliderObjects[index]->setProperty(slider.value());
}

void CC_InputField::build() { object().get<ui::TextField>()->onChanged.subscribe(this, &CC_InputField::applyName); }

void CC_InputField::RefreshUIElement() { object().get<ui::TextField>()->showText(customizer->CharacterName); }

void CC_InputField::applyName() { customizer->setCharacterName(object().get<ui::TextField>()->text()); }

}  // namespace lumbreck
