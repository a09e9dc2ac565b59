/*
 * Builds the elements that hold a value, each as a root carrying its control component. The parts
 * are made first and then handed to the control, which moves or shows them as the value changes.
 * Where a starting value is set, that comes after the parts are assigned, so that they show it
 * from the outset.
 */
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "game/theme/click_sound.h"
#include "game/theme/widgets.h"
#include "kits/joystick/joystick.h"

namespace lumbreck::theme {
namespace {

/// As a corner radius, makes a pill or a disc.
constexpr float kRound = kInfinity;
constexpr Color kGroove = rgb(0x4A463E);

ui::Node knob(ui::Node parent, std::string name) {
  return parent.panel(std::move(name), kText, kRound).shadow({0, -3}, kBlack.withAlpha(0.4f));
}

}  // namespace

ui::Node slider(ui::Node parent, std::string name) {
  constexpr float kKnobSize = 48;
  const ui::Node root = parent.child(std::move(name)).size({440, 64}).touchable();
  // The track ends half a knob short of the root on both sides, 392 of 440 units. The knob is
  // centred on the track's ends at the extremes and so stays inside the root.
  const ui::Node track =
      root.panel("Track", kGroove, kRound).stretch(ui::kLeft, ui::kRight, {kKnobSize / 2, -8}, {-kKnobSize / 2, 8});
  ui::Slider& control = root.object().add<ui::Slider>();
  control.fill = track.panel("Fill", kAccent, kRound);
  control.handle = knob(track, "Handle").size({kKnobSize, kKnobSize - 16});
  control.face = control.handle->object().get<ui::Graphic>();
  control.showValue(0);
  return root;
}

ui::Node progressBar(ui::Node parent, std::string name, Color color) {
  const ui::Node root = parent.panel(std::move(name), kGroove, kRound).size({440, 22});
  ui::Slider& control = root.object().add<ui::Slider>();
  // Here the slider is only a display: it has no handle, takes no input and its root is not made
  // touchable.
  control.interactable = false;
  control.fill = root.panel("Fill", color, kRound);
  control.showValue(0);
  return root;
}

ui::Node scrollbar(ui::Node parent, std::string name, ui::Axis axis) {
  const bool isRow = axis == ui::Axis::Horizontal;
  const ui::Node root = parent.child(std::move(name)).size(isRow ? Vec2(600, 36) : Vec2(36, 600)).touchable();
  // The visible track is only 12 units thick, while the whole 36 of the root answer to touch.
  const ui::Node track = root.panel("Track", kWell, kRound).inset({12, 12});
  const ui::Node handle = track.panel("Handle", kBrightRim, kRound);
  ui::Scrollbar& control = root.object().add<ui::Scrollbar>();
  // A vertical bar runs downwards, so the value 0 puts the handle at the top.
  control.direction = isRow ? ui::Direction::LeftToRight : ui::Direction::TopToBottom;
  control.handle = handle;
  control.face = handle;
  control.showValue(0);
  return root;
}

ui::Node toggle(ui::Node parent, std::string name, bool on) {
  const ui::Node root = parent.panel(std::move(name), kGroove, kRound).size({124, 68}).touchable();
  // The lit state is a panel over the whole groove with its own knob on the right. The unlit state
  // is just a grey knob on the left, and the control shows one or the other.
  const ui::Node lit = root.panel("On", kAccent, kRound);
  knob(lit, "Knob").at(ui::kRight, {-7, 0}, {54, 54});
  ui::Toggle& control = root.object().add<ui::Toggle>();
  control.onMark = lit;
  control.offMark = knob(root, "Off").color(kMutedText).at(ui::kLeft, {7, 0}, {54, 54});
  control.pressedScale = 0.95f;
  control.showOn(on);
  // Toggles do not go through `pressable`, so the pressed scale and the click sound are given
  // here.
  return root.with<ClickSound>();
}

ui::Node textField(ui::Node parent, std::string name, std::string placeholder) {
  constexpr Vec2 kPadding{24, 8};
  const ui::Node root = well(parent, std::move(name)).size({520, 84}).touchable();
  const ui::Node text = label(root, "Text", "").inset(kPadding).align(ui::kLeft).singleLine();
  ui::TextField& control = root.object().add<ui::TextField>();
  control.label = text;
  // A child of the text, so that it is placed in the same space as the characters.
  control.caret = text.panel("Caret", kAccent).size({3, kBodySize}).hidden();
  // Has the same padding and alignment as the text, so the hint stands where typing will begin.
  control.placeholder =
      label(root, "Placeholder", std::move(placeholder), kBodySize, kMutedText).inset(kPadding).align(ui::kLeft);
  return root;
}

ui::Node joystick(ui::Node parent, std::string name, std::string horizontalAxis, std::string verticalAxis) {
  const ui::Node root =
      parent.image(std::move(name), discSprite(), kWhite.withAlpha(0.75f)).size({300, 300}).touchable();
  // Only the first entry names its type; the others take theirs from it.
  for (const auto& [arrow, side] : {std::pair{Icon::ChevronLeft, ui::kLeft},
                                    {Icon::ChevronRight, ui::kRight},
                                    {Icon::ChevronUp, ui::kTop},
                                    {Icon::ChevronDown, ui::kBottom}}) {
    // The offset points from the side towards the middle. On the left that is (0.5, 0) * 40, so
    // the arrow sits 20 units in from the rim.
    root.icon("Arrow", icon(arrow), kMutedText).at(side, (ui::kCenter - side) * 40.f, {40, 40});
  }
  // Added after the arrows, so that the stick passes over them.
  const ui::Node stick = knob(root, "Knob").color(kAccentDeep).size({124, 124});
  stick.panel("Top", kAccent, kRound).inset({10, 10});
  root.object().add<Joystick>(std::move(horizontalAxis), std::move(verticalAxis)).knob = stick;
  return root;
}

}  // namespace lumbreck::theme
