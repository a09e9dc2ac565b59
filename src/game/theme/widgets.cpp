/*
 * Builds the menu elements out of the theme's sprites, palette and icons. The larger pieces are
 * put together from the smaller ones: dialogs from cards and headings, buttons from `pressable`
 * and `label`. Small components do what must go on after building, such as following the balance
 * or keeping an icon beside its caption. Child names matter, because `setLocked` and `showStars`
 * find the parts to change by them.
 */
#include "game/theme/widgets.h"

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "game/theme/click_sound.h"
#include "game/theme/motion.h"

namespace lumbreck::theme {
namespace {

constexpr float kSmallestTextShare = 0.5f;
constexpr float kPressedScale = 0.95f;
constexpr float kCaptionSize = 40;
/// A button's content sits this far above the middle, clear of its lip.
constexpr float kLift = 3;
constexpr float kTitleHeight = 104;
constexpr int kStarCount = 3;

// Reads the saved coins anew each frame, and also on being enabled, so that the amount is right as
// soon as it appears.
class BalanceLabel final : public Component {
 public:
  void onEnable() override { onFrame(); }
  void onFrame() override { object().get<ui::Text>()->text = std::to_string(Prefs::getInt("ScoreDB")); }
};

/// Keeps a button's icon and caption together in its middle, whatever its size and the caption's language.
class IconBesideCaption final : public Component {
 public:
  IconBesideCaption(Ref<ui::Box> icon, Ref<ui::Text> caption) : icon_(icon), caption_(caption) {}

  // Runs after the frame's updates, because the icon's place depends on how the caption was laid
  // out. On a button 104 high the icon is about 48 wide, the gap 14 and the edge 21.
  void onAfterFrame() override {
    const Vec2 size = ui::Box::of(object()).rect().size();
    const float side = size.y * 0.46f;
    const float gap = side * 0.3f;
    const float edge = size.y * 0.2f;
    caption_->box().stretch();
    // The caption's box starts one icon and one gap further right than the edge. It has to be set
    // before the layout is read below. The bottom offset has 2 * kLift more than the top one,
    // which raises the middle by kLift.
    caption_->box().setOffsets({edge + side + gap, 2 * kLift + edge / 2}, {-edge, -edge / 2});
    // The icon starts as far from the edge as the text starts from its own box, so the two stay
    // one gap apart however long the caption is.
    icon_->place(ui::kLeft, {edge + caption_->layout().bounds.min.x, kLift}, Vec2(side));
  }

 private:
  Ref<ui::Box> icon_;
  Ref<ui::Text> caption_;
};

// Depends on the order of `Icon`: those up to `Hand` are tinted white, which leaves their own
// colours, and later ones take the ink.
Color tintOf(Icon which, Color ink) { return which <= Icon::Hand ? kWhite : ink; }

ui::Node cardWithShadow(ui::Node parent, std::string name) {
  constexpr float kDrop = 12;
  constexpr Vec2 kSpread(kSoftEdge * 0.55f);
  const ui::Node root = parent.child(std::move(name));
  // The shadow is added before the face and so lies beneath it. It reaches about 31 units past the
  // card on every side and hangs 12 lower.
  root.image("Shadow", softBoxSprite(), kBlack.withAlpha(0.4f)).inset(-kSpread).box().setPosition({0, -kDrop});
  root.image("Face", cardSprite());
  return root;
}

std::string starName(int index) { return "Star" + std::to_string(index + 1); }

}  // namespace

ui::Node label(ui::Node parent, std::string name, std::string text, float size, Color color) {
  return parent.text(std::move(name), std::move(text), size, color).shrinkToFit(size * kSmallestTextShare);
}

ui::Node heading(ui::Node parent, std::string name, std::string text, float size, Color color) {
  return label(parent, std::move(name), std::move(text), size, color)
      .bold()
      .shadow({0, -size / 20}, kBlack.withAlpha(0.4f));
}

ui::Node card(ui::Node parent, std::string name) { return cardWithShadow(parent, std::move(name)).touchable(); }

ui::Node well(ui::Node parent, std::string name) { return parent.panel(std::move(name), kWell, kCornerRadius * 0.65f); }

// Built on `cardWithShadow` and not on `card`, since `card` would make it stop touches. With a
// picture, the text starts at 104: 28 of margin, 60 of picture and 16 between.
ui::Node notice(ui::Node parent, std::string name, std::string text, std::optional<Icon> picture, Color iconColor) {
  const ui::Node root = cardWithShadow(parent, std::move(name)).size({760, 112}).hidden().with<PopIn>();
  if (picture) root.icon("Icon", icon(*picture), tintOf(*picture, iconColor)).at(ui::kLeft, {28, 0}, {60, 60});
  heading(root, "Text", std::move(text), kBodySize).stretch({0, 0}, {1, 1}, {picture ? 104 : 28, 12}, {-28, -12});
  return root;
}

ui::Node pointingHand(ui::Node parent, std::string name, Vec2 stroke) {
  constexpr Vec2 kFingertip{0.4f, 0.95f};
  constexpr float kTapSeconds = 0.7f;
  constexpr float kSwipeSecondsPerUnit = 0.003f;
  const ui::Node root = parent.child(std::move(name)).size({130, 130});
  root.box().pivot = kFingertip;
  // The movement is on the picture and not on the root, so the caller can place the root without
  // disturbing it. A longer stroke takes longer: the default one, about 24 units, gives 0.77
  // seconds.
  root.image("Picture", icon(Icon::Hand))
      .shadow({3, -6}, kBlack.withAlpha(0.35f))
      .with<Beckon>(stroke, kTapSeconds + length(stroke) * kSwipeSecondsPerUnit);
  return root;
}

ui::Node pressable(ui::Node element) {
  const Ref<ui::Button> existing = element.object().get<ui::Button>();
  // An element that already has a button keeps it, and the click sound is likewise added only if
  // missing, so calling this twice does no harm.
  ui::Button& button = existing ? *existing : element.touchable().object().add<ui::Button>();
  button.face = element;
  button.pressedScale = kPressedScale;
  button.tints.disabled = {0.55f, 0.55f, 0.55f, 1};
  element.object().getOrAdd<ClickSound>();
  return element;
}

ui::Node button(ui::Node parent, std::string name, std::string caption, Style style, std::optional<Icon> picture) {
  const ui::Node root = pressable(parent.image(std::move(name), buttonSprite(style)).size(kButtonSize));
  const ui::Node text = label(root, "Caption", std::move(caption), kCaptionSize, inkOn(style)).bold().singleLine();
  text.stretch({0, 0.14f}, {1, 0.86f}, {18, kLift}, {-18, kLift});
  if (style != Style::Reward) text.shadow({0, -2}, kBlack.withAlpha(0.35f));
  // From here on `IconBesideCaption` sets the caption's box itself, in place of the stretch given
  // above.
  if (picture) root.with<IconBesideCaption>(root.icon("Icon", icon(*picture), tintOf(*picture, inkOn(style))), text);
  return root;
}

ui::Node iconButton(ui::Node parent, std::string name, Icon picture, Style style) {
  const ui::Node root = pressable(parent.image(std::move(name), buttonSprite(style)).size(kIconButtonSize));
  root.icon("Icon", icon(picture), tintOf(picture, inkOn(style)))
      .stretch(Vec2(0.22f), Vec2(0.78f), {0, kLift}, {0, kLift});
  return root;
}

void setLocked(ui::Button& button, bool locked) {
  constexpr float kLockedContentAlpha = 0.35f;
  const ui::Node root = button.object();
  button.interactable = !locked;
  button.tints.disabled = locked ? kWhite : button.tints.disabled;
  // The button's own sprite stays underneath, so clearing the override brings its style back.
  root.get<ui::Image>().overrideSprite = locked ? buttonSprite(Style::Locked) : nullptr;
  // Either part may be absent: a button without a picture has no "Icon", an icon button no
  // "Caption".
  for (const char* part : {"Caption", "Icon"}) {
    if (const Ref<SceneObject> content = root.object().findChild(part))
      ui::Node(*content).alpha(locked ? kLockedContentAlpha : 1);
  }
  // The padlock is made at the first locking and afterwards only shown or hidden. A button that
  // was never locked has none, which is why the last line goes through `setActiveIfSet`.
  if (locked && !root.object().findChild("Padlock")) {
    const ui::Node badge = root.image("Padlock", discSprite()).at(ui::kTopRight, {10, 10}, {56, 56});
    badge.icon("Picture", icon(Icon::Lock), kGold).inset({13, 13});
  }
  setActiveIfSet(root.object().findChild("Padlock"), locked);
}

Dialog dialog(ui::Node parent, std::string name, std::string title, Vec2 size) {
  constexpr float kGapUnderTitle = 20;
  const ui::Node root = parent.panel(std::move(name), kScrim).touchable().hidden().with<PopIn>(1.f);
  const ui::Node frame = card(root, "Card").size(size).with<PopIn>();
  const ui::Node titleText = heading(frame, "Title", std::move(title), kTitleSize * 0.9f).singleLine();
  titleText.edge(ui::kTop, kTitleHeight - 20, 14, 2 * kMargin);
  frame.panel("Rule", kAccent, 3).at(ui::kTop, {0, 4 - kTitleHeight}, {96, 6});
  // Starts 124 below the card's top and ends 36 above its bottom. A dialog of 760 by 420 thus has
  // a body of 688 by 260.
  const ui::Node body =
      frame.child("Body").stretch({0, 0}, {1, 1}, Vec2(kMargin), {-kMargin, -kTitleHeight - kGapUnderTitle});
  return {root, frame, titleText, body};
}

// The offset is outward, so the button sticks out 22 units past the corner.
ui::Node closeButton(ui::Node card, std::string name) {
  return iconButton(card, std::move(name), Icon::Close).at(ui::kTopRight, {22, 22}, {84, 84});
}

ui::Node coinPill(ui::Node parent, std::string name, bool followsBalance) {
  const ui::Node root = parent.image(std::move(name), cardSprite()).size({280, 76});
  // The coin is larger than the pill and overhangs it on the left. It ends at 74, and the amount
  // starts at 80.
  root.icon("Coin", icon(Icon::Coin)).at(ui::kLeft, {-14, 0}, {88, 88});
  const ui::Node amount = heading(root, "Amount", "0", kCaptionSize, kGold).singleLine();
  amount.stretch({0, 0}, {1, 1}, {80, 6}, {-24, -6});
  if (followsBalance) amount.with<BalanceLabel>();
  return root;
}

ui::Node earnings(ui::Node parent, std::string name, int coins) {
  const ui::Node root = well(parent, std::move(name)).size({500, 126});
  root.icon("Coin", icon(Icon::Coin)).at(ui::kLeft, {20, 0}, Vec2(82));
  // The words get 112 of the 126 units of height: 66 for the earnings and 40 for the balance, with
  // 6 between.
  const ui::Node words = root.child("Words").stretch(ui::kBottomLeft, ui::kTopRight, {122, 8}, {-20, -6});
  heading(words, "Earned", fmt::format("+{}", coins), 60, kGold).edge(ui::kTop, 66).align(ui::kLeft).singleLine();
  label(words, "Balance", "", kSmallSize, kMutedText).edge(ui::kBottom, 40).align(ui::kLeft).singleLine();
  return root;
}

ui::Node starRow(ui::Node parent, std::string name, int earned) {
  const ui::Node root = parent.child(std::move(name)).size({210, 64});
  for (int index = 0; index < kStarCount; ++index) {
    // Made without a picture, which `showStars` supplies below. Each star takes a third of the
    // width: the second one runs from 1/3 to 2/3.
    root.icon(starName(index), nullptr)
        .stretch(Vec2(index, 0) / Vec2(kStarCount, 1), Vec2(index + 1, 1) / Vec2(kStarCount, 1));
  }
  showStars(root.object(), earned);
  return root;
}

// The row must have the children that `starRow` makes, as they are used without a check. Any
// number will do for `earned`: below 1 no star is gold, above 3 all are.
void showStars(SceneObject& starRow, int earned) {
  for (int index = 0; index < kStarCount; ++index) {
    ui::Image& star = *starRow.findChild(starName(index))->get<ui::Image>();
    star.sprite = icon(index < earned ? Icon::GoldStar : Icon::Star);
    star.color = index < earned ? kWhite : kRim.withAlpha(0.7f);
  }
}

}  // namespace lumbreck::theme
