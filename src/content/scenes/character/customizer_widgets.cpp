/*
 * Builds the customizer's rows, pickers, pads and shop buttons as UI nodes and wires them to the
 * components that act on input. Sliders, pads and arrows report to a control component, which for
 * sliders and color pickers also carries the name of the property to change. A scalar slider is a
 * shape slider set up further, and one helper places the sliders of both rows and color pickers. A
 * shop button starts with no picture or price and hands those parts to its ClothingItem to fill.
 */
#include "content/scenes/character/customizer_widgets.h"

#include "engine/ui/paint/painter.h"
#include "game/customizer/shop/shop_buttons.h"
#include "game/customizer/turntable.h"
#include "game/theme/widgets.h"

namespace lumbreck::customizer_widgets {
namespace {

constexpr float kLabelSize = 30;
constexpr float kLabelWidth = 200;
constexpr float kPictureRadius = 16;
constexpr Color kTile = rgb(0x453f37);

// Fills the row except for the label's width on the left, so in a row 648 wide the slider gets
// 448. The label must stay within kLabelWidth or the two overlap.
ui::Slider& sliderIn(ui::Node row, const std::string& name) {
  return theme::slider(row, name).stretch({0, 0}, {1, 1}, {kLabelWidth, 0}).get<ui::Slider>();
}

/// Shows what the slider leads to instead of how far it has gone.
void paintTrack(ui::Slider& slider, const std::function<Color(float)>& colorAt) {
  // Dividing by 63 rather than 64 makes the first pixel the color at exactly 0 and the last the
  // color at exactly 1.
  constexpr int kPixels = 64;
  Bitmap colors(kPixels, 1);
  for (int x = 0; x < kPixels; ++x) colors.at(x, 0) = pack(colorAt(x / (kPixels - 1.f)));
  // The gradient goes on the Image of the fill's parent, which therefore has to exist. White tint
  // leaves its colors unchanged, and the fill is switched off because it would cover them.
  ui::Image& track = *slider.fill->object().parent()->get<ui::Image>();
  track.sprite = ui::spriteOf(std::make_shared<Texture>(std::move(colors)));
  track.color = kWhite;
  slider.fill->object().setActive(false);
}

// The widened black cross is painted first and the white one over it, which leaves a dark outline
// that keeps the cursor visible on light and dark pictures alike.
std::shared_ptr<const Bitmap> crosshairCursor() {
  const ui::Shape cross = ui::Shape::line({3, 14}, {25, 14}, 2) | ui::Shape::line({14, 3}, {14, 25}, 2);
  return std::make_shared<Bitmap>(ui::Painter({28, 28}).fill(cross.grown(1.2f), kBlack).fill(cross, kWhite).bitmap());
}

// Stores the amount's text in the item but only returns the badge, hidden, so the caller has to
// keep it to show it later. Its size follows the text: 24 gives a badge 36 high and 98.4 wide.
ui::Node priceBadge(ui::Node button, ClothingItem& item, float textSize) {
  const float height = textSize + 12;
  const ui::Node badge =
      button.panel("Price", rgb(0x14110e, 0.88f), height / 2).at(ui::kTopRight, {-9, -9}, {4.1f * textSize, height});
  badge.icon("Coin", theme::icon(theme::Icon::Coin)).at(ui::kLeft, {3, 0}, Vec2(height - 5));
  item.CostText = theme::label(badge, "Amount", "", textSize, theme::kGold)
                      .bold()
                      .singleLine()
                      .stretch({0, 0}, {1, 1}, {height - 2, 0}, {-7, 0});
  return badge.hidden();
}

}  // namespace

ui::Node labelledRow(ui::Node parent, std::string label) {
  const ui::Node row = parent.child(label + "Row").size({kPageSize.x, kRowHeight});
  theme::label(row, "Label", std::move(label), kLabelSize).edge(ui::kLeft, kLabelWidth).align(ui::kLeft).singleLine();
  return row;
}

// The control sits on the row's own object, not on the slider's, and gets its property name before
// it starts to listen.
Option_Slider& shapeSlider(ui::Node parent, const std::string& label, std::string shape) {
  const ui::Node row = labelledRow(parent, label);
  auto& control = row.object().add<Option_Slider>();
  control.Property.propertyName = std::move(shape);
  sliderIn(row, label + "Slider").onChanged.subscribe(control, &Option_Slider::setProperty);
  return control;
}

Option_Slider& scalarSlider(ui::Node parent, const std::string& label, std::string property, float min, float max) {
  Option_Slider& control = shapeSlider(parent, label, std::move(property));
  control.CustomizationType = Option_Slider::Type::Scalar;
  // The slider was made further down the row, so it is looked up from the control's object,
  // inactive objects included.
  ui::Slider& slider = *control.object().findInTree<ui::Slider>(Include::Inactive);
  slider.minValue = min;
  slider.maxValue = max;
  // Starts at the middle of the range: limits of 0.5 and 1.5 show 1.
  slider.showValue((min + max) / 2);
  return control;
}

Option_Color_Picker& colorPicker(ui::Node parent, std::string label, std::string property,
                                 std::string opacityProperty) {
  constexpr float kSliderHeight = 56;
  // The opacity property alone decides the count, and with it the height: 168 for three sliders,
  // 224 for four.
  const int sliders = opacityProperty.empty() ? 3 : 4;
  const ui::Node root = parent.child(label + "Picker").size({kPageSize.x, sliders * kSliderHeight});
  auto& picker = root.object().add<Option_Color_Picker>();
  picker.Property.propertyName = std::move(property);
  picker.OpacityProperty.propertyName = std::move(opacityProperty);
  theme::label(root, "Label", label, kLabelSize)
      .at(ui::kTopLeft, {}, {kLabelWidth, kSliderHeight})
      .align(ui::kLeft)
      .singleLine();
  // The preview and the dice share the label's column below the label. They end at 184 across and
  // 154 down, inside the 200 left free of sliders and the 168 of the shorter picker.
  picker.ColorPreview = root.panel("Rim", theme::kBrightRim, 19)
                            .at(ui::kTopLeft, {0, -68}, {86, 86})
                            .panel("Preview", kWhite, kPictureRadius)
                            .inset({3, 3});
  // The last argument reaches randomize as true only when there is an opacity slider.
  theme::iconButton(root, label + "Random", theme::Icon::Dice)
      .at(ui::kTopLeft, {98, -68}, {86, 86})
      .onClick(picker, &Option_Color_Picker::randomize, sliders == 4);

  int row = 0;
  // Each call takes the next row down through `row++`, so the order of the calls is the order on
  // the page.
  const auto add = [&](const char* name, void (Option_Color_Picker::*set)(float),
                       const std::function<Color(float)>& colorAt) {
    ui::Slider& slider = sliderIn(root.child(name).edge(ui::kTop, kSliderHeight, kSliderHeight * row++), label + name);
    slider.onChanged.subscribe(picker, set);
    paintTrack(slider, colorAt);
    return Ref<ui::Slider>(slider);
  };
  // The tracks are painted once from fixed colors, so they do not follow the color being mixed.
  picker.HueSlider = add("Hue", &Option_Color_Picker::setHue, [](float t) { return fromHsv({t, 0.75f, 0.95f}); });
  picker.SatSlider = add("Saturation", &Option_Color_Picker::setSat, [](float t) { return fromHsv({0.05f, t, 0.9f}); });
  picker.ValSlider = add("Value", &Option_Color_Picker::setVal, [](float t) { return kWhite.shaded(t); });
  // Alpha runs from 0.12 to 1, for example 0.56 at the middle, so the track's left end stays
  // faintly visible.
  if (sliders == 4)
    picker.OpacitySlider = add("Opacity", &Option_Color_Picker::setOpacity,
                               [](float t) { return theme::kBad.withAlpha(0.12f + 0.88f * t); });
  return picker;
}

Option_Grid_Picker& pad(ui::Node parent, std::string name, Vec2 size, std::shared_ptr<Texture> picture) {
  const ui::Node root =
      parent.panel(std::move(name), picture ? kWhite : theme::kWell, kPictureRadius).size(size).touchable();
  if (picture) {
    root.get<ui::Image>().sprite = ui::spriteOf(picture);
  } else {
    root.panel("Across", theme::kRim).stretch(ui::kLeft, ui::kRight, {12, -1}, {-12, 1});
    root.panel("Upright", theme::kRim).stretch(ui::kBottom, ui::kTop, {-1, 12}, {1, -12});
  }
  const ui::Node marker = root.panel("Marker", theme::kText, kInfinity).size({44, 44}).shadow();
  marker.panel("Dot", theme::kAccent, kInfinity).inset({8, 8});
  // Positions count from the pad's bottom left corner, so half the size is the center: {150, 100}
  // on a pad of 300 by 200.
  marker.box().setAnchors(ui::kBottomLeft);
  marker.box().setPosition(size / 2.f);

  auto& control = root.object().add<Option_Grid_Picker>();
  // The picture is moved away here, so anything that tests or shows it has to come earlier.
  control.colorTexture = std::move(picture);
  auto& touch = root.object().add<Grid_Picker>();
  touch.Picker = marker;
  touch.m_onPickerDrag.subscribe(control, &Option_Grid_Picker::updateValue);
  root.with<SetCursor>(crosshairCursor());
  return control;
}

void addArrows(ui::Node area, Stepper& stepper, const std::string& name) {
  constexpr Vec2 kArrowSize{92, kRowHeight};
  // The well leaves 102 on either side, an arrow's 92 and a gap of 10, so 196 remain for the text
  // in an area 400 wide.
  stepper.OptionText =
      theme::heading(theme::well(area, "Well").inset({kArrowSize.x + 10, 3}), "Option", "", theme::kBodySize)
          .singleLine();
  theme::iconButton(area, name + "Previous", theme::Icon::ChevronLeft)
      .at(ui::kLeft, {}, kArrowSize)
      .onClick(stepper, &Stepper::navLeft);
  theme::iconButton(area, name + "Next", theme::Icon::ChevronRight)
      .at(ui::kRight, {}, kArrowSize)
      .onClick(stepper, &Stepper::navRight);
}

ui::Node shopButton(ui::Node parent, std::string name, std::string label, float labelSize) {
  const float labelHeight = labelSize * 1.6f;
  const ui::Node button = theme::pressable(parent.panel(std::move(name), kTile, kPictureRadius + 4));
  auto& item = button.object().add<ClothingItem>();
  // The picture stops above the strip kept for the label, which is 32 high for a label size of 20.
  item.Icon = button.image("Icon", nullptr).stretch({0, 0}, {1, 1}, {4, labelHeight}, {-4, -4}).rounded(kPictureRadius);
  item.Icon->aspect = ui::Aspect::Cover;
  item.chosenMark = button.image("Chosen", theme::frameSprite(), theme::kAccent).inset({-4, -4}).hidden();
  theme::label(button, "Label", std::move(label), labelSize).edge(ui::kBottom, labelHeight - 4, 3, 8).singleLine();
  // The badge's text stops growing at 24, however large the label is.
  item.Costparent = priceBadge(button, item, std::min(labelSize, 24.f));
  return button;
}

// Each call of the template builds a new element. It is built under an inactive holder so that
// nothing in it becomes active half-made. The element must be switched off before it leaves the
// holder, whose inactivity no longer covers it, and must leave before the holder is destroyed, or
// it would go too.
Template templateOf(std::function<SceneObject&(ui::Node)> build) {
  return [build = std::move(build)]() -> SceneObject& {
    SceneObject& holder = SceneObject::createInactive("Holder");
    holder.setLayer(ui::kInterfaceLayer);
    SceneObject& element = build(holder);
    element.setActive(false);
    element.setParent(nullptr, Keep::Local);
    holder.destroy();
    return element;
  };
}

}  // namespace lumbreck::customizer_widgets
