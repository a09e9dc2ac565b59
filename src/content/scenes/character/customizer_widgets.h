// The customizer's controls as ready-made elements. Each adds a child to `parent`, sized for a column of a page.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/builder.h"
#include "game/customizer/controls/pads.h"
#include "game/customizer/controls/steppers.h"
#include "game/customizer/controls/value_controls.h"

namespace lumbreck::customizer_widgets {

/// The room inside the card.
inline constexpr Vec2 kPageSize{648, 692};
inline constexpr float kRowHeight = 66;
/// The side of the picture in a dialog that offers an item, the largest that any of the scene's photographs is shown.
inline constexpr float kOfferedPictureSize = 250;

/// The label "Label" at the left of a row, whose control takes the rest.
ui::Node labelledRow(ui::Node parent, std::string label);
Option_Slider& shapeSlider(ui::Node parent, const std::string& label, std::string shape);
Option_Slider& scalarSlider(ui::Node parent, const std::string& label, std::string property, float min, float max);
/// With an `opacityProperty` it has a fourth slider.
Option_Color_Picker& colorPicker(ui::Node parent, std::string label, std::string property,
                                 std::string opacityProperty = {});
/// A picture, or crosshairs without one, and a marker to drag over it.
Option_Grid_Picker& pad(ui::Node parent, std::string name, Vec2 size, std::shared_ptr<Texture> picture = {});
/// Puts two arrows and the stepper's text in `area`.
void addArrows(ui::Node area, Stepper& stepper, const std::string& name);
/// A labelled row that steps through something.
template <class T>
T& stepper(ui::Node parent, const std::string& label) {
  const ui::Node row = labelledRow(parent, label);
  T& control = row.object().add<T>();
  addArrows(row.child("Arrows").at(ui::kRight, {}, {400, kRowHeight}), control, label);
  return control;
}

/// A picture with a label, a price badge and a mark for being chosen; it carries a `ClothingItem`.
ui::Node shopButton(ui::Node parent, std::string name, std::string label, float labelSize);
/// Makes a template of an element that `build` adds to the parent it is given.
Template templateOf(std::function<SceneObject&(ui::Node)> build);

}  // namespace lumbreck::customizer_widgets
