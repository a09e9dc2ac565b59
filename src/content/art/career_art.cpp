// Every card is the theme's dark card, under a dark header with the accent's rule below its title. The cards' words
// are dark, so where they stand the card holds pale fields, all of the one tone that lies behind the result card's
// buttons. Measures are in card units.
#include "content/art/career_art.h"

#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/ui/paint/painter.h"
#include "game/missions/cards/result_card_layout.h"
#include "game/missions/career/precision_parking_zone.h"
#include "game/theme/palette.h"
#include "game/theme/surfaces.h"

namespace lumbreck {
namespace {

using ui::Paint;
using ui::Painter;
using ui::Shape;

constexpr float kPixelsPerUnit = 2;
/// The picture of the whole result card is large, and is seldom shown larger than this.
constexpr float kPanelPixelsPerUnit = 1.5f;
constexpr float kFrameRadius = 26;
constexpr float kFieldRadius = 11;
/// The cards are shown larger than the theme's panels, so the same buttons need smaller corners on them.
constexpr float kButtonCornerShare = 0.62f;

struct Shading {
  Color top;
  Color bottom;
};

constexpr Shading kHeader{rgb(0x3E3831), rgb(0x29251F)};
/// The same dark, drawn towards the colour of what went wrong.
constexpr Shading kFailureHeader{rgb(0x5C2B21), rgb(0x3A1913)};
constexpr Shading kGoldBanner{rgb(0xFFD650), rgb(0xF2A41C)};
constexpr Shading kWell{rgb(0x15120F), rgb(0x2B2621)};
constexpr Color kFieldRim = rgb(0x8EA2B2);
/// Holds the progress line, its bar and the buttons, on the ground that the card's code lays behind the buttons.
constexpr cards::Region kResultFooter{25, 378, 400, 156};

/// A sprite whose corners have their drawn size when they are shown `multiplier` times smaller.
ui::SpritePtr enlarged(const ui::SpritePtr& sprite, float multiplier) {
  auto copy = std::make_shared<Sprite>(*sprite);
  copy->pixelsPerUnit /= multiplier;
  return copy;
}

void paintFrame(Painter& painter) {
  const Shape frame = painter.frame(kFrameRadius).grown(-0.5f);
  painter.fill(frame, Paint::vertical(theme::kCardTop.withAlpha(1), theme::kCardBottom.withAlpha(1)));
  painter.border(frame, 2.5f, Paint::vertical(theme::kBrightRim, theme::kRim));
}

/// A raised slab, like the theme's buttons.
void paintSlab(Painter& painter, const Rect& area, const Shading& shading) {
  constexpr float kLip = 4;
  const Shape face = Shape::box(area.min + Vec2(0, kLip), area.max, kFieldRadius);
  painter.fill(Shape::box(area.min, area.max, kFieldRadius), shading.bottom.shaded(0.62f));
  painter.fill(face, Paint::vertical(shading.top, shading.bottom));
  painter.border(face, 1.6f, Paint::vertical(kWhite.withAlpha(0.45f), kWhite.withAlpha(0.08f)));
}

/// With the short accent rule that stands under the title of every dialog.
void paintHeader(Painter& painter, const Rect& area, const Shading& shading, Color rule) {
  paintSlab(painter, area, shading);
  const Vec2 middle(area.center().x, area.min.y + 20);
  painter.fill(Shape::line(middle - Vec2(32, 0), middle + Vec2(32, 0), 4), rule);
}

/// A pale field set into the card.
void paintBox(Painter& painter, const Rect& area) {
  const Shape box = Shape::box(area.min, area.max, kFieldRadius);
  painter.shadow(box, kBlack.withAlpha(0.45f), 3, {0, 1}).fill(box, cards::kSheetColor).border(box, 1.3f, kFieldRim);
}

Rect onResultCard(const cards::Region& region) {
  const float top = cards::kResultCardSize.y - region.y;
  return {{region.x, top - region.height}, {region.x + region.width, top}};
}

Rect wholeOf(const Painter& painter) { return {Vec2(0.5f), painter.size() - 0.5f}; }

ui::SpritePtr resultPanel() {
  Painter painter(cards::kResultCardSize, kPanelPixelsPerUnit);
  paintFrame(painter);
  paintHeader(painter, onResultCard(cards::kResultHeader), kHeader, theme::kAccent);
  paintBox(painter, onResultCard(cards::kResultBreakdown));
  const Rect total = onResultCard(cards::kResultTotal);
  paintSlab(painter, {total.min - Vec2(0, 3), total.max - Vec2(0, 1)}, kGoldBanner);
  paintBox(painter, onResultCard(kResultFooter));
  const Rect track = onResultCard(cards::kResultProgressTrack);
  painter.fill(Shape::box(track.min, track.max, kFieldRadius), Paint::vertical(kWell.top, kWell.bottom));
  return painter.sprite();
}

ui::SpritePtr star() {
  constexpr Vec2 kMiddle{52, 49};
  Painter painter({104, 104}, kPixelsPerUnit);
  const Shape body = Shape::star(kMiddle, 40, 20).grown(3);
  painter.shadow(body.grown(3), kBlack.withAlpha(0.4f), 3, {0, -2}).fill(body.grown(3.5f), rgb(0x6E3F08));
  painter.fill(body, Paint::vertical(rgb(0xFFE680), rgb(0xF29C12)));
  // One side of each point lies in shade, as on a struck medal.
  painter.clip(body).fill(Shape::sector(kMiddle, 50, 54, 90).repeatedAround(kMiddle, 5), rgb(0xB85C00, 0.2f));
  return painter.border(body, 1.8f, Paint::vertical(rgb(0xFFFBDC), rgb(0xFFD650))).sprite();
}

ui::SpritePtr cardFrame() {
  constexpr float kBorder = kFrameRadius + 4;
  Painter painter(Vec2(2 * kBorder + 4), kPixelsPerUnit);
  paintFrame(painter);
  return enlarged(painter.sprite(kBorder), cards::kSliceMultiplier);
}

ui::SpritePtr cardHeader(const Shading& shading, Color rule) {
  Painter painter({408, 95}, kPanelPixelsPerUnit);
  paintHeader(painter, wholeOf(painter), shading, rule);
  return enlarged(painter.sprite(kFieldRadius + 5), cards::kSliceMultiplier);
}

ui::SpritePtr cardBox() {
  constexpr float kBorder = kFieldRadius + 2;
  Painter painter(Vec2(2 * kBorder + 4), kPixelsPerUnit);
  paintBox(painter, wholeOf(painter));
  return enlarged(painter.sprite(kBorder), cards::kSliceMultiplier);
}

ui::SpritePtr button(theme::Style style) {
  return enlarged(theme::buttonSprite(style), cards::kButtonSliceMultiplier * kButtonCornerShare);
}

/// Gold, as stars are: the bar fills as the career's stars are collected.
ui::SpritePtr progressFill() {
  constexpr float kRadius = 7;
  Painter painter({40, 20}, kPixelsPerUnit);
  const Shape bar = painter.frame(kRadius).grown(-0.5f);
  painter.fill(bar, Paint::vertical(kGoldBanner.top, kGoldBanner.bottom));
  return painter.border(bar, 1.2f, Paint::vertical(kWhite.withAlpha(0.6f), kWhite.withAlpha(0.1f))).sprite(kRadius + 1);
}

/// The comfort display's plates, to match the driving controls around them.
ui::SpritePtr comfortPlate(Vec2 size, float radius) {
  Painter painter(size, kPixelsPerUnit);
  const Shape plate = painter.frame(radius).grown(-0.5f);
  painter.fill(plate, Paint::vertical(theme::kCardTop.withAlpha(1), theme::kCardBottom.withAlpha(1)));
  return painter.border(plate, 1.8f, Paint::vertical(theme::kBrightRim, theme::kRim)).sprite();
}

std::shared_ptr<Material> padMaterial() {
  auto material = Material::make("PrecisionParking/TrackPad", Blend::Alpha);
  material->twoSided = true;
  return material;
}

}  // namespace

void registerCareerArt() {
  using cards::artPath;
  Resources::add<Sprite>(artPath("reference-panel"), &resultPanel);
  Resources::add<Sprite>(artPath("reference-star"), &star);
  Resources::add<Sprite>(artPath("card-frame"), &cardFrame);
  Resources::add<Sprite>(artPath("card-header-blue"), [] { return cardHeader(kHeader, theme::kAccent); });
  Resources::add<Sprite>(artPath("card-header-red"), [] { return cardHeader(kFailureHeader, theme::kAccent); });
  Resources::add<Sprite>(artPath("card-box"), &cardBox);
  Resources::add<Sprite>(artPath("progress-fill"), &progressFill);
  // By the keys' old colours: the main action is the accent, the way out is dark, and the retry has a dark caption.
  Resources::add<Sprite>(artPath("btn-blue"), [] { return button(theme::Style::Plain); });
  Resources::add<Sprite>(artPath("btn-gold"), [] { return button(theme::Style::Pale); });
  Resources::add<Sprite>(artPath("btn-green"), [] { return button(theme::Style::Primary); });
  Resources::add<Sprite>("PassengerComfort/Frame", [] { return comfortPlate({280, 24}, 9); });
  Resources::add<Sprite>("PassengerComfort/Timer", [] { return comfortPlate({92, 40}, 9); });
  Resources::add<Sprite>("PassengerComfort/Title", [] { return comfortPlate({158, 30}, 9); });
  Resources::add<Material>(PrecisionParkingZone::kPadMaterialPath, &padMaterial);
}

}  // namespace lumbreck
