/*
 * Composes each tab's picture from simple shapes on a square of 100 by 100, joined with `|`, cut
 * with `-` and intersected with `&`, then fills the result in white.
 */
#include "content/scenes/character/tab_icons.h"

#include "engine/ui/paint/painter.h"
#include "game/theme/icons.h"

namespace lumbreck {
namespace {

using ui::Shape;

// Mirrors about x = 50, the middle of the square: an eye at 36 gets its twin at 64.
Shape bothSides(const Shape& half) { return half | half.mirrored(50); }

Shape shapeOf(CustomizerTab tab) {
  switch (tab) {
    // Leaves the switch for the theme's person icon at the end.
    case CustomizerTab::Driver: break;
    case CustomizerTab::Face:
      return Shape::circle({50, 50}, 41) - bothSides(Shape::ellipse({36, 59}, {5, 7})) -
             Shape::arc({50, 50}, 22, 210, 330, 7);
    case CustomizerTab::Body:
      return Shape::circle({50, 84}, 11) | Shape::box({38, 38}, {62, 70}, 7) |
             bothSides(Shape::line({39, 64}, {22, 42}, 10) | Shape::line({44, 42}, {39, 9}, 12));
    case CustomizerTab::Hair:
      return (bothSides(Shape::ring({31, 23}, 12, 7) |
                        Shape::polygon({{34, 36}, {42, 30}, {74, 88}, {68, 92}}).grown(1))) -
             Shape::circle({50, 52}, 2.5f);
    // The half reaches to 52, past the middle, so the two overlap without a seam.
    case CustomizerTab::Clothes:
      return bothSides(Shape::polygon({{52, 14}, {29, 14}, {29, 56}, {17, 49}, {7, 68}, {33, 85}, {52, 85}}).grown(2)) -
             Shape::circle({50, 89}, 13);
    // Only the ellipse below 39 is kept, which leaves a gap under the widened polygon, whose lower
    // edge is at 45.
    case CustomizerTab::Uniform:
      return (Shape::polygon({{24, 48}, {76, 48}, {92, 68}, {50, 82}, {8, 68}}).grown(3) - Shape::circle({50, 64}, 7)) |
             (Shape::ellipse({50, 40}, {33, 22}) & Shape::box({0, 0}, {100, 39}));
    case CustomizerTab::Beard:
      return bothSides(Shape::ellipse({35, 52}, {19, 12}).rotated(18, {35, 52}) |
                       Shape::curve({26, 44}, {8, 40}, {7, 58}, 7));
  }
  return theme::iconShape(theme::Icon::Person);
}

}  // namespace

ui::SpritePtr tabIcon(CustomizerTab tab) { return ui::Painter({100, 100}, 1.28f).fill(shapeOf(tab), kWhite).sprite(); }

}  // namespace lumbreck
