// The loading screen's sprites and elements. Sizes are for a panel 720 high.
#include <algorithm>

#include "engine/core/resources.h"
#include "engine/ui/builder.h"
#include "engine/ui/paint/painter.h"
#include "game/levels/loading_screen_skin.h"

namespace lumbreck {
namespace {

using ui::Shape;

// Alpha 205 of 255 lets about a fifth of the background show through.
constexpr Color CardTop = unpack({20, 19, 15, 205});
constexpr Color CardBottom = unpack({35, 27, 24, 215});
constexpr Color Rim = unpack({144, 141, 121});
constexpr Color TextColor = unpack({224, 224, 220});
constexpr Color FillTop = unpack({237, 82, 30});
constexpr Color FillBottom = unpack({193, 35, 23});
constexpr Color TipColor = unpack({237, 120, 60});
constexpr Color LoadedColor = unpack({120, 230, 120});
constexpr Color kCountdownColor = unpack({255, 214, 190});
constexpr Color kShadeColor{0.03f, 0.03f, 0.02f};
constexpr Color kTextShadow{0, 0, 0, 0.6f};

/// The layout is shown larger than it is drawn on most screens.
constexpr float kPixelsPerUnit = 2;
constexpr float kRimWidth = 2;
// Shares of the panel's height: at 720 the top shade covers about 259 units, the bottom one about
// 302.
constexpr float kTopShadeShare = 0.36f;
constexpr float kBottomShadeShare = 0.42f;

struct RoundedPanel {
  std::string_view name;
  float size;
  float radius;
  Color top;
  Color bottom;
  Color rim = kClear;
};

constexpr RoundedPanel kCard{"card", 64, 18, CardTop, CardBottom, Rim};
constexpr RoundedPanel kChip{"chip", 64, 18, FillTop, FillBottom};
constexpr RoundedPanel kTrack{"track", 40, 18, unpack({43, 43, 39}), unpack({38, 36, 32}), unpack({112, 109, 96})};
constexpr RoundedPanel kFill{"fill", 40, 18, FillTop, FillBottom};
constexpr RoundedPanel kButton{"button", 64, 20, FillTop, FillBottom, unpack({255, 170, 130})};

// The name alone is the cache key, so two sprites that differ in colour, size or shape must not
// share one.
ui::SpritePtr cachedSprite(std::string_view name, const std::function<ui::SpritePtr()>& paint) {
  return Resources::cached<Sprite>("Loading screen UI/" + std::string(name), paint);
}

ui::SpritePtr spriteOf(const RoundedPanel& panel) {
  return cachedSprite(panel.name, [&panel] {
    ui::Painter painter(Vec2(panel.size), kPixelsPerUnit);
    const Shape shape = painter.frame(panel.radius);
    painter.fill(shape, ui::Paint::vertical(panel.top, panel.bottom)).border(shape, kRimWidth, panel.rim);
    // The slicing border takes in the corner radius and the rim, 18 + 2 = 20 for the card, so that
    // stretching a panel distorts neither. On the 40 wide track sprite the two borders meet in the
    // middle.
    return painter.sprite(panel.radius + kRimWidth);
  });
}

/// Opaque at that edge of the screen, fading toward the middle.
ui::SpritePtr shadeSprite(bool atTop) {
  return cachedSprite(atTop ? "shadeTop" : "shade", [atTop] {
    constexpr int kRows = 64;
    constexpr float kFalloff = 1.4f;
    Bitmap pixels(1, kRows);
    for (int row = 0; row < kRows; ++row) {
      const float up = static_cast<float>(row) / (kRows - 1);
      // `up` runs from 0 in the first row to 1 in the last. The power bends the fade: halfway, the
      // alpha is about 0.38 instead of 0.5, which keeps the shade close to its edge.
      pixels.at(0, row) = pack(kWhite.withAlpha(std::pow(atTop ? up : 1 - up, kFalloff)));
    }
    return ui::spriteOf(std::move(pixels));
  });
}

ui::SpritePtr playSprite() {
  return cachedSprite("play", [] {
    return ui::Painter({64, 64}).fill(Shape::polygon({{8, 4}, {8, 60}, {58, 32}}), kWhite).sprite();
  });
}

ui::SpritePtr trainSprite() {
  return cachedSprite("train", [] {
    ui::Painter painter({116, 68});
    const Shape body = Shape::polygon({{8, 18}, {112, 18}, {112, 31}, {96.5f, 62}, {8, 62}});
    // Cutting the stripe with the body trims its upper right corner: the nose begins to slope at
    // 31, and the stripe reaches 33.
    painter.fill(body, unpack({236, 236, 230})).fill(Shape::box({8, 28}, {112, 33}) & body, FillTop);
    for (const float x : {18.f, 52.f}) painter.fill(Shape::box({x, 42}, {x + 26, 54}), unpack({60, 140, 200}));
    painter.border(body, 3, unpack({60, 58, 50}));
    // Painted last, because the wheels reach up to 23.5 and so cover the body's lower edge at 18.
    for (const float x : {26.f, 58.f, 90.f}) painter.fill(Shape::circle({x, 14}, 9.5f), unpack({40, 38, 34}));
    return painter.sprite();
  });
}

ui::Node addPanel(ui::Node parent, std::string name, const RoundedPanel& panel, float borderDensity = 1) {
  const ui::Node image = parent.image(std::move(name), spriteOf(panel));
  image.get<ui::Image>().borderDensity = borderDensity;
  return image;
}

ui::Node addCardGroup(ui::Node parent, std::string name) {
  const ui::Node group = parent.child(std::move(name));
  addPanel(group, "Card", kCard);
  return group;
}

ui::Node addText(ui::Node parent, std::string name, std::string text, float size, Color color = TextColor) {
  return parent.text(std::move(name), std::move(text), size, color).bold().singleLine();
}

ui::Node addShadowedText(ui::Node parent, std::string name, std::string text, float size, Vec2 align) {
  return addText(parent, std::move(name), std::move(text), size).align(align).shadow({0, -3}, kTextShadow);
}

}  // namespace

void LoadingScreenSkin::build() {
  // The panel's own children are collected before the skin is added; otherwise the skin would be
  // among them and be hidden with them.
  for (SceneObject* child : object().children()) legacy.emplace_back(child);
  for (const Ref<SceneObject>& child : legacy) child->setActive(false);

  const ui::Node skin = ui::Node(object()).child("Loading Skin");
  container = skin;
  skin.image("Top Shade", shadeSprite(true), kShadeColor.withAlpha(0.55f)).stretch({0, 1 - kTopShadeShare}, {1, 1});
  skin.image("Bottom Shade", shadeSprite(false), kShadeColor.withAlpha(0.8f)).stretch({0, 0}, {1, kBottomShadeShare});
  buildTitle(skin);
  buildLoadingCard(skin);
  buildReadyPrompt(skin);
}

void LoadingScreenSkin::buildTitle(ui::Node parent) {
  // Size and position stay empty here: `showTitle` sizes the group to its text, and
  // `refreshLayout` places it.
  const ui::Node group = addCardGroup(parent, "Title").at(ui::kTopRight, {}, {});
  const ui::Node mode = addPanel(group, "Mode", kChip, 2).at(ui::kTopRight, {-20, -14}, {});
  titleGroup = group;
  chip = mode;
  chipText = addText(mode, "Mode Text", "", 20);
  levelText = addShadowedText(group, "Level", "", 34, ui::kRight).at(ui::kBottomRight, {-20, 12}, {});
}

// Works from the inside out: each text is set before its width is measured, and the group is sized
// last, around the wider of the two. A mode text 100 wide gives a chip of 128; with a level text
// 90 wide the group becomes 128 + 44 = 172.
void LoadingScreenSkin::showTitle(const LoadingTitle& title) {
  const bool hasLevel = !title.level.empty();
  chipText->text = title.mode;
  chip->size = {chipText->preferredWidth() + 28, 34};
  levelText->text = title.level;
  levelText->object().setActive(hasLevel);
  const float levelWidth = hasLevel ? levelText->preferredWidth() : 0;
  levelText->box().size = {levelWidth + 8, 44};
  // With the chip alone the height is 14 above it, 34 for it and 14 below, 62 in all. At 106 the
  // level line, 44 high and 12 from the bottom, starts 2 units under the chip.
  titleGroup->size = {std::max(chip->size.x, levelWidth) + 44, hasLevel ? 106 : 62};
}

void LoadingScreenSkin::buildLoadingCard(ui::Node parent) {
  const ui::Node card = addCardGroup(parent, "Loading Card").at(ui::kBottomRight, {}, {680, 150});
  bottomGroup = card;
  addText(card, "Tip Label", "TIP", 20, TipColor).align(ui::kLeft).at(ui::kTopLeft, {28, -16}, {46, 28});
  const ui::Node tip = card.text("Tip", "", 19, TextColor).align(ui::kLeft).singleLine().shrinkToFit(12);
  // The label ends at 28 + 46 = 74, where the tip starts; 74 + 578 = 652 leaves 28 free at the
  // right, as at the left.
  tipText = tip.at(ui::kTopLeft, {74, -16}, {578, 28});
  addShadowedText(card, "Loading", "LOADING", 24, ui::kLeft).at(ui::kTopLeft, {28, -64}, {240, 32});
  percentText = addShadowedText(card, "Percent", "", 24, ui::kRight).at(ui::kTopRight, {-28, -64}, {120, 32});

  const ui::Node bar = addPanel(card, "Track", kTrack, 2).at(ui::kBottomLeft, {28, 18}, {624, 18});
  track = bar;
  // The width starts at zero because `refreshLayout` sets it from the progress. A height of 14
  // leaves 2 units of the track above and below.
  fill = addPanel(bar, "Fill", kFill, 2.5f).at(ui::kLeft, {2, 0}, {0, 14});
  // The centre pivot puts the middle of the train, not its left edge, at the end of the fill.
  train = bar.image("Train", trainSprite()).at(ui::kLeft, {}, {58, 34}).pivot(ui::kCenter);
}

void LoadingScreenSkin::buildReadyPrompt(ui::Node parent) {
  const ui::Node group = parent.child("Ready").at(ui::kBottomRight, {}, {420, 92}).hidden();
  readyGroup = group;
  const ui::Node tag = addCardGroup(group, "Loaded Tag").at(ui::kTopRight, {0, 16}, {140, 38});
  // Replaces the pivot at the tag's top corner, so that the tag stands 16 units above the group
  // instead of hanging into it.
  tag.box().pivot = ui::kBottomRight;
  addText(tag, "Loaded", "LOADED", 20, LoadedColor);

  const ui::Node button = group.button("Tap To Drive", spriteOf(kButton)).onClick(this, &LoadingScreenSkin::Continue);
  readyButton = button;
  button.image("Play", playSprite(), TextColor).at(ui::kLeft, {34, 0}, {36, 40});
  addShadowedText(button, "Label", "TAP TO DRIVE", 34, ui::kLeft).stretch({0, 0}, {1, 1}, {88, 0}, {-50, 0});
  countdownText = addText(button, "Countdown", "", 22, kCountdownColor).at(ui::kRight, {-18, 0}, {36, 36});
}

}  // namespace lumbreck
