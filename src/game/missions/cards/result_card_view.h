// The result card's elements and its two looks.
#pragma once

#include <array>
#include <string_view>

#include "game/missions/cards/card_parts.h"
#include "game/missions/career/career_score.h"

namespace lumbreck::cards {

/// The plain look is flat colours. The reference look goes over it when its art is there: one picture paints the whole
/// card, and the elements move onto its fields.
struct ResultCardView {
  struct Row {
    Ref<SceneObject> root;
    Ref<ui::Image> icon;
    Ref<ui::Text> label;
    Ref<ui::Text> coins;

    /// A missed row shows a cross and no coins.
    void show(bool passed, int coinsEarned) const;
  };
  enum RowIndex { kRouteRow, kParkingRow, kTimeRow, kFinesRow, kComfortRow, kRowCount };

  /// In the plain look.
  void build(ui::Node root);
  /// Lays the rows out with or without the fifth, and takes the reference look if there is one. Safe to repeat.
  void arrange(bool withComfortRow);
  void showStars(int earned) const;
  void showProgress(float fill) const;
  std::array<Ref<ui::Button>, 3> buttons() const { return {menuButton, restartButton, nextButton}; }

  Ref<SceneObject> cardRoot;
  Ref<ui::Image> panel;
  Ref<ui::Text> title;
  std::array<Ref<ui::Image>, kMostStars> starImages;
  std::array<Row, kRowCount> rows;
  Ref<SceneObject> totalBanner;
  Ref<ui::Text> totalCoinsText;
  Ref<ui::Text> starsProgressText;
  Ref<SceneObject> starsProgressTrack;
  Ref<ui::Image> starsProgressFill;
  /// Rides on the end of the fill; only the reference look has it.
  Ref<ui::Image> progressStar;
  Ref<ui::Button> menuButton;
  Ref<ui::Button> restartButton;
  Ref<ui::Button> nextButton;

 private:
  void buildHeader(ui::Node card);
  void buildRows(ui::Node card);
  void buildTotals(ui::Node card);
  void buildButtons(ui::Node card);
  void ApplyReferenceStyle(bool withComfortRow);
  void styleReferenceRows(bool withComfortRow) const;
  void styleReferenceStars(const ui::SpritePtr& star);
  void LayoutButtonRow() const;
};

}  // namespace lumbreck::cards
