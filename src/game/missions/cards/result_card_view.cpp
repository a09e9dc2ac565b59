/*
 * Builds the result card's elements, lays them out in one of two looks and shows a result on them.
 * build creates everything in the plain look and has to come first, since the other methods use
 * the references it stores. arrange then sets the rows and, if both reference pictures load, moves
 * the same elements onto the fields of the painted panel. The presence of progressStar records
 * that this look was taken, and showStars and showProgress go by it. Stars are best shown after
 * arrange, which swaps their sprites but leaves their colours alone.
 */
#include "game/missions/cards/result_card_view.h"

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/missions/cards/card_texts.h"
#include "game/missions/cards/career_result_artwork.h"
#include "game/missions/cards/result_card_layout.h"

namespace lumbreck::cards {
namespace {

using ui::Shape;

constexpr Color goldColor{0.98f, 0.8f, 0.08f, 1};
constexpr Color dimStarColor{0.35f, 0.42f, 0.52f, 1};
constexpr Color checkGreen{0.13f, 0.77f, 0.37f, 1};
constexpr Color missGrey{0.58f, 0.64f, 0.72f, 1};
constexpr Color headerBlue{0.11f, 0.31f, 0.56f, 1};
constexpr Color cardBgColor{0.94f, 0.96f, 0.99f, 1};
constexpr Color totalBannerColor{0.96f, 0.67f, 0.14f, 1};
constexpr Color menuBtnColor{0.15f, 0.52f, 0.88f, 1};
constexpr Color nextBtnColor{0.22f, 0.72f, 0.24f, 1};

constexpr float kPlainHeight = 490;
constexpr float kPlainMargin = 18;
// One label for each RowIndex, in the same order, because buildRows pairs them by index.
constexpr std::array kRowLabels{
    "Route Complete:", "Perfect Parking:", "On-Time Bonus:", "Zero Fines:", "Passenger Comfort:"};

/// From the middle of the card's top edge.
struct StarPlace {
  Vec2 position;
  float side;
};
using StarPlaces = std::array<StarPlace, kMostStars>;
// Heights count upwards from the card's edge, so the stars stick out over it: the middle one
// reaches 24 + 92 / 2 = 70 above.
constexpr StarPlaces kPlainStars{{{{-78, 10}, 74}, {{0, 24}, 92}, {{78, 10}, 74}}};
constexpr StarPlaces kReferenceStars{{{{-88, -6}, 90}, {{0, 2}, 104}, {{88, -6}, 90}}};

/// The middles of the rows, down from the top of their box.
struct RowSpacing {
  float first;
  float pitch;

  // With kFivePlainRows the last row lies at -22 - 33 * 4 = -154; at 30 high it ends at -169,
  // inside the box's 178.
  Vec2 positionOf(int row) const { return {0, -first - pitch * static_cast<float>(row)}; }
};
constexpr RowSpacing kFourPlainRows{24, 41};
constexpr RowSpacing kFivePlainRows{22, 33};
constexpr RowSpacing kFourReferenceRows{30, 43};
constexpr RowSpacing kFiveReferenceRows{22, 35};

constexpr Vec2 kFillInset{4, 3};

ui::SpritePtr whiteMark(std::string_view name, float side, const Shape& shape) {
  // The mark is drawn in white so that the image's colour can tint it; the cache keeps one sprite
  // per name, so each name must stand for one shape.
  return Resources::cached<Sprite>(artPath(name),
                                   [&] { return ui::Painter(Vec2(side), 2).fill(shape, kWhite).sprite(); });
}

ui::SpritePtr GetStarSprite() { return whiteMark("plain-star", 64, Shape::star({32, 32}, 29.44f, 12.8f)); }

ui::SpritePtr GetCheckSprite() { return whiteMark("check", 32, Shape::path({{5, 16}, {13, 8}, {27, 24}}, 6.4f)); }

ui::SpritePtr GetCrossSprite() {
  return whiteMark("cross", 32, Shape::line({7, 7}, {25, 25}, 6) | Shape::line({7, 25}, {25, 7}, 6));
}

void placeStar(ui::Image& star, const StarPlace& where) {
  star.box().place(ui::kCenter, where.position, Vec2(where.side));
  // The anchors move to the top edge while the star keeps its centre as pivot, which is what the
  // positions in StarPlace count on.
  star.box().setAnchors(ui::kTop);
}

/// The panel's art paints that field, so the element's own ground goes.
void PlaceReferenceRegion(SceneObject& element, const Region& region) {
  place(element, region);
  if (const Ref<ui::Image> ground = element.get<ui::Image>()) ground->setEnabled(false);
}

}  // namespace

void ResultCardView::build(ui::Node root) {
  cardRoot = root.at({0, -14}, {kCardWidth, kPlainHeight}).alpha(1);
  addBackdrop(root, 2000, 0.72f);
  const ui::Node card = root.panel("CardPanel", cardBgColor).outline(3, kWhite.withAlpha(0.85f));
  panel = card;
  buildHeader(card);
  buildRows(card);
  buildTotals(card);
  buildButtons(card);
}

void ResultCardView::buildHeader(ui::Node card) {
  title = card.panel("HeaderBar", headerBlue)
              .edge(ui::kTop, 76)
              .text("HeaderTitle", "MISSION COMPLETE", 26)
              .bold()
              .stretch(ui::kBottomLeft, ui::kTopRight, {10, 4}, {-10, -12});
  for (int index = 0; index < kMostStars; ++index) {
    starImages[index] = card.icon(fmt::format("Star_{}", index + 1), GetStarSprite(), goldColor)
                            .shadow({2, -3}, kBlack.withAlpha(0.45f));
    placeStar(*starImages[index], kPlainStars[index]);
  }
}

void ResultCardView::buildRows(ui::Node card) {
  const ui::Node box = card.panel("BreakdownBox", kWhite.withAlpha(0.92f)).edge(ui::kTop, 178, 92, kPlainMargin);
  box.outline(1.5f, {0.75f, 0.82f, 0.9f, 1});
  for (int index = 0; index < kRowCount; ++index) {
    // The comfort label is the longest, so it gets a smaller font and a larger share of the row.
    const bool isComfort = index == kComfortRow;
    const ui::Node row = box.child(fmt::format("Row_{}", index + 1)).edge(ui::kTop, 34, 0, 12).pivot(ui::kCenter);
    rows[index] = {.root = row,
                   .icon = row.image("Icon", GetCheckSprite(), checkGreen).at(ui::kLeft, {4, 0}, {24, 24}),
                   .label = row.text("Label", kRowLabels[index], isComfort ? 17 : 19, {0.12f, 0.18f, 0.28f, 1})
                                .align(ui::kLeft)
                                .stretch(ui::kBottomLeft, {isComfort ? 0.8f : 0.7f, 1}, {38, 0}),
                   .coins = row.text("Coins", "+0", 20, kValueInk)
                                .bold()
                                .align(ui::kRight)
                                .stretch({0.68f, 0}, ui::kTopRight, {}, {-6, 0})};
  }
}

void ResultCardView::buildTotals(ui::Node card) {
  const ui::Node banner = card.panel("TotalBanner", totalBannerColor).edge(ui::kTop, 48, 282, kPlainMargin);
  totalBanner = banner;
  totalCoinsText = banner.text("TotalText", totalLine(0), 22, {0.12f, 0.08f, 0.02f, 1}).bold();
  starsProgressText =
      card.text("StarsProgressText", "", 14, {0.18f, 0.25f, 0.36f, 1}).bold().edge(ui::kTop, 24, 340, kPlainMargin);
  const ui::Node track = card.panel("StarsProgressTrack", {0.2f, 0.32f, 0.52f, 1}).edge(ui::kTop, 22, 368, 20);
  starsProgressTrack = track;
  // In this look the fill keeps its full size and fillAmount alone decides how much of it is
  // visible.
  starsProgressFill = track.panel("StarsProgressFill", checkGreen).inset({2, 2}).filled(ui::Fill::FromLeft, 0);
}

void ResultCardView::buildButtons(ui::Node card) {
  const auto add = [&](std::string name, const ButtonLook& look, Color color, float x) {
    return addButton(card, std::move(name), look, 20, color)
        .at(ui::kBottom, {x, 14}, {130, 52})
        .outline(2, kWhite.withAlpha(0.7f));
  };
  // The middles are 142 apart and the buttons 130 wide, which leaves gaps of 12.
  menuButton = add("MenuButton", kMenuButton, menuBtnColor, -142);
  restartButton = add("RestartButton", kRestartButton, totalBannerColor, 0);
  nextButton = add("NextButton", kNextButton, nextBtnColor, 142);
}

void ResultCardView::arrange(bool withComfortRow) {
  rows[kComfortRow].root->setActive(withComfortRow);
  for (int index = 0; index < kRowCount; ++index) {
    ui::Box& box = ui::Box::of(*rows[index].root);
    // Five rows need a smaller height to fit the same box. The reference look later replaces the
    // positions but keeps these heights.
    box.size.y = withComfortRow ? 30 : 34;
    box.setPosition((withComfortRow ? kFivePlainRows : kFourPlainRows).positionOf(index));
  }
  ApplyReferenceStyle(withComfortRow);
}

void ResultCardView::ApplyReferenceStyle(bool withComfortRow) {
  const ui::SpritePtr picture = loadArt("reference-panel");
  const ui::SpritePtr star = loadArt("reference-star");
  // Both pictures are needed, so the look is taken whole or not at all; with one missing the card
  // stays plain.
  if (!picture || !star) return;
  ui::Box::of(*cardRoot).size = kResultCardSize;
  panel->sprite = picture;
  panel->color = kWhite;
  panel->outline.enabled = false;
  PlaceReferenceRegion(*title->object().parent(), kResultHeader);
  // The rows hang directly in the breakdown box, so the parent of the first one is the box. It has
  // no reference of its own.
  PlaceReferenceRegion(*rows.front().root->parent(), kResultBreakdown);
  PlaceReferenceRegion(*totalBanner, kResultTotal);
  PlaceReferenceRegion(starsProgressText->object(), kResultProgressText);
  PlaceReferenceRegion(*starsProgressTrack, kResultProgressTrack);
  LayoutButtonRow();
  styleReferenceRows(withComfortRow);
  styleReferenceStars(star);

  title->style.size = 28;
  // The header bar has just taken a new place, and the title drops its plain margins to fill it.
  title->box().stretch();
  totalCoinsText->style.size = 25;
  totalCoinsText->color = {0.04f, 0.04f, 0.01f, 1};
  starsProgressText->style.bold = false;
}

void ResultCardView::styleReferenceRows(bool withComfortRow) const {
  constexpr float kLabelShare = 0.8f;
  for (int index = 0; index < kRowCount; ++index) {
    const Row& row = rows[index];
    ui::Box::of(*row.root).setPosition((withComfortRow ? kFiveReferenceRows : kFourReferenceRows).positionOf(index));
    row.label->style.size = index == kComfortRow ? 18 : 20;
    row.label->style.minSize = 15;
    row.label->color = kLabelInk;
    // Label and coins now meet at 80% of the row; in the plain look their shares differ and
    // overlap slightly.
    row.label->box().anchorMax.x = row.coins->box().anchorMin.x = kLabelShare;
  }
}

void ResultCardView::styleReferenceStars(const ui::SpritePtr& star) {
  for (int index = 0; index < kMostStars; ++index) {
    starImages[index]->sprite = star;
    starImages[index]->shadow.enabled = false;
    placeStar(*starImages[index], kReferenceStars[index]);
  }
  starsProgressFill->sprite = CareerResultArtwork::Get("progress-fill");
  starsProgressFill->color = kWhite;
  // From here on progress is shown by the fill's width and no longer by cutting the image, so the
  // end of the bar keeps its shape.
  starsProgressFill->fill = ui::Fill::Whole;
  // arrange may run again, so the star is created only the first time.
  if (!progressStar) progressStar = ui::Node(*starsProgressTrack).icon("ProgressStar", star).size({30, 30});
  progressStar->box().setAnchors(ui::kLeft);
  // This must follow the creation of progressStar, without which showProgress would not size the
  // bar. The stored amount is passed back in, so arranging again keeps the progress.
  showProgress(starsProgressFill->fillAmount);
}

void ResultCardView::LayoutButtonRow() const {
  constexpr float kGap = 8;
  // Three buttons and two gaps share 374: each is about 119.3 wide, they start at 38, 165.3 and
  // 292.7, and the last ends at 412, level with the progress track.
  constexpr float kWidth = (374 - 2 * kGap) / 3;
  // Same order as buttons(), since the loop below pairs them by index.
  constexpr std::array kLooks{kMenuButton, kRestartButton, kNextButton};
  if (!panel->object().findChild("ButtonRowCover")) {
    const ui::Node cover = ui::Node(panel->object()).panel("ButtonRowCover", kSheetColor);
    // As the first child the cover lies over the panel's picture but behind the buttons. It is
    // looked up by name, so a repeated layout adds no second one.
    place(cover, {30, 452, 390, 76}).object().setSiblingIndex(0);
  }
  for (std::size_t index = 0; index < kLooks.size(); ++index) {
    const float x = 38 + static_cast<float>(index) * (kWidth + kGap);
    dressButton(place(buttons()[index]->object(), {x, 462, kWidth, 56}), kLooks[index]);
  }
}

void ResultCardView::Row::show(bool passed, int coinsEarned) const {
  icon->sprite = passed ? GetCheckSprite() : GetCrossSprite();
  icon->color = passed ? checkGreen : missGrey;
  // A missed row reads "+0" even if coins are passed in.
  coins->text = fmt::format("+{}", passed ? coinsEarned : 0);
  coins->color = passed ? kValueInk : missGrey;
}

void ResultCardView::showStars(int earned) const {
  // The plain star is white, so it keeps the gold it was built with.
  const Color lit = progressStar ? kWhite : goldColor;
  // With two stars earned, indexes 0 and 1 are lit and index 2 is dimmed; 0 dims them all.
  for (int index = 0; index < kMostStars; ++index) starImages[index]->color = index < earned ? lit : dimStarColor;
}

void ResultCardView::showProgress(float fill) const {
  // The amount is stored in both looks, because styleReferenceStars reads it back.
  starsProgressFill->fillAmount = clamp01(fill);
  if (!progressStar) return;
  // On the 374 by 27 track the inset leaves 366 by 21, so a fill of 0.5 is 183 wide and the star
  // sits at 4 + 183 = 187.
  const Vec2 size = (ui::Box::of(*starsProgressTrack).size - 2.f * kFillInset) * Vec2(clamp01(fill), 1);
  starsProgressFill->box().place(ui::kLeft, {kFillInset.x, 0}, size);
  // An empty bar is switched off, while the star stays at the track's left end.
  starsProgressFill->setEnabled(fill > 0);
  progressStar->box().setPosition({kFillInset.x + size.x, 0});
}

}  // namespace lumbreck::cards
