/*
 * Draws the icons from simple shapes and turns them into sprites. `iconShape` builds an outline in
 * a box whose y axis points up; `|` joins shapes, `-` cuts and `&` keeps the overlap. `icon` asks
 * the resource cache, which is given `paint` to make the sprite; that fills the outline in white
 * or, for three icons, layers colours in a routine of their own. In C++ `-` binds tighter than
 * `&`, and `&` tighter than `|`, so brackets decide what a cut applies to.
 */
#include "game/theme/icons.h"

#include <string>

#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"

namespace lumbreck::theme {
namespace {

using ui::Paint;
using ui::Painter;
using ui::Shape;

constexpr Vec2 kMiddle{50, 50};
constexpr float kStroke = 11;
constexpr float kThinStroke = 7;
// The box of 100 units becomes a sprite 192 pixels wide.
constexpr float kPixelsPerUnit = 1.92f;

/// A polygon with softened corners.
Shape soft(std::vector<Vec2> corners, float radius = 4) { return Shape::polygon(std::move(corners)).grown(radius); }

Shape star() { return Shape::star({50, 46}, 42, 20).grown(4); }
// The shaft stops at 80, short of the head's tip at 84, so its end stays hidden within the head.
Shape arrow() { return Shape::line({16, 50}, {80, 50}, 13) | Shape::path({{54, 80}, {84, 50}, {54, 20}}, 13); }
Shape chevron() { return Shape::path({{37, 82}, {69, 50}, {37, 18}}, 14); }
Shape plus() { return Shape::line({18, 50}, {82, 50}, 13) | Shape::line({50, 18}, {50, 82}, 13); }
Shape speaker() { return soft({{12, 39}, {26, 39}, {46, 21}, {46, 79}, {26, 61}, {12, 61}}); }

Shape hand() {
  // The first finger reaches up to 86 and the other three end at 56, 53 and 48, which makes the
  // hand point.
  const Shape fingers = Shape::line({40, 86}, {40, 40}, 15) | Shape::line({54, 56}, {54, 40}, 14) |
                        Shape::line({67, 53}, {67, 38}, 14) | Shape::line({79, 48}, {79, 32}, 12);
  return fingers | Shape::line({19, 43}, {40, 17}, 14) | Shape::box({33, 8}, {85, 48}, 17);
}

Shape lock() {
  const Shape keyhole = Shape::circle({50, 39}, 7) | Shape::line({50, 38}, {50, 24}, 6);
  // The shackle is clipped to y of 55 and above before it is joined. Unclipped, the lower side of
  // its outline, near y = 30, would cross the keyhole.
  return (Shape::box({19, 9}, {81, 58}, 9) - keyhole) |
         (Shape::box({32, 30}, {68, 87}, 18).outlined(9) & Shape::box({0, 55}, {100, 100}));
}

Shape home() {
  // The door is cut from y = 0, below the floor at 11, so its rounded lower corners fall outside
  // and it opens straight through the base.
  return (soft({{50, 87}, {11, 51}, {89, 51}}) | Shape::box({21, 11}, {79, 55}, 5)) - Shape::box({41, 0}, {59, 40}, 4);
}

Shape restart() {
  // Angles run anticlockwise from the right. The arc leaves a gap from 355 round to 62, and the
  // arrowhead sits at the 62 end.
  return Shape::arc({50, 47}, 32, 62, 355, kStroke) | soft({{60, 62}, {85, 62}, {76, 88}}, 3).rotated(-8, {72, 70});
}

Shape gear() {
  const Shape teeth = Shape::box({41, 60}, {59, 93}, 4).repeatedAround(kMiddle, 8);
  // The hole is cut after the join: each tooth starts 10 units from the middle, inside the hole's
  // radius of 14, and would otherwise poke into it.
  return (teeth | Shape::circle(kMiddle, 32)) - Shape::circle(kMiddle, 14);
}

Shape music() {
  // The right-hand note is the left one moved by 44 across and 9 up. The beam climbs by the same
  // 9, so move stems, heads and beam together.
  const Shape stems = Shape::line({36, 24}, {36, 76}, kThinStroke) | Shape::line({80, 33}, {80, 85}, kThinStroke);
  return stems | soft({{36, 66}, {80, 75}, {80, 86}, {36, 77}}, 3) | Shape::ellipse({25, 23}, {14.5f, 12}) |
         Shape::ellipse({69, 32}, {14.5f, 12});
}

Shape vibration() {
  const Shape buzz = Shape::path({{19, 72}, {9, 61}, {19, 50}, {9, 39}, {19, 28}}, 6);
  // The mirror line is x = 50, so the zigzag between 9 and 19 reappears between 81 and 91.
  return Shape::box({33, 14}, {67, 86}, 7).outlined(kThinStroke) | buzz | buzz.mirrored(50);
}

Shape bulb() {
  const Shape glass = Shape::circle({50, 63}, 29) | soft({{41, 31}, {59, 31}, {66, 50}, {34, 50}});
  return (glass - Shape::arc({50, 63}, 18, 100, 165, 5)) | Shape::line({40, 18}, {60, 18}, kThinStroke) |
         Shape::line({45, 8}, {55, 8}, 6);
}

Shape globe() {
  // At 13 units from the middle the ring's centre line is about 36.8 to either side, so the
  // parallels, 35 long each way, end under its stroke.
  return Shape::ring(kMiddle, 39, kThinStroke) | Shape::ellipse(kMiddle, {17, 39}).outlined(6) |
         Shape::line({15, 63}, {85, 63}, 6) | Shape::line({15, 37}, {85, 37}, 6);
}

Shape share() {
  return Shape::path({{73, 77}, {25, 50}, {73, 23}}, kThinStroke) | Shape::circle({73, 77}, 14) |
         Shape::circle({25, 50}, 14) | Shape::circle({73, 23}, 14);
}

Shape shield() {
  return soft({{50, 88}, {81, 77}, {80, 46}, {69, 25}, {50, 11}, {31, 25}, {20, 46}, {19, 77}}) -
         Shape::path({{35, 52}, {46, 40}, {66, 63}}, 8);
}

Shape train() {
  const Shape lamp = Shape::circle({35, 38}, 6);
  const Shape rail = Shape::line({36, 24}, {24, 8}, kThinStroke);
  return (Shape::box({20, 22}, {80, 93}, 16) - Shape::box({29, 55}, {71, 79}, 5) - lamp - lamp.mirrored(50)) | rail |
         rail.mirrored(50);
}

Shape door() {
  const Shape leaf = Shape::box({18, 10}, {47, 90}, 5) - Shape::box({25, 48}, {40, 80}, 4);
  // The leaf ends at x = 47 and its mirror image begins at 53, which leaves a gap of 6 between the
  // doors.
  return leaf | leaf.mirrored(50);
}

Shape trophy() {
  const Shape handle = Shape::arc({27, 68}, 14, 70, 290, 6);
  // The box runs up to 130 so that clipping at 90 removes its rounded top and leaves a flat rim.
  // The radius of 23 is half the width of 46, so the bottom is a full curve.
  const Shape cup = Shape::box({27, 38}, {73, 130}, 23) & Shape::box({0, 0}, {100, 90});
  return cup | handle | handle.mirrored(50) | Shape::line({50, 42}, {50, 18}, 10) | Shape::box({30, 9}, {70, 21}, 4);
}

Shape dice() {
  // One corner pip, turned about the middle in quarter steps, gives four; the last circle makes
  // five.
  return Shape::box({12, 12}, {88, 88}, 15) - Shape::circle({32, 32}, 7).repeatedAround(kMiddle, 4) -
         Shape::circle(kMiddle, 7);
}

Shape eye() {
  // Two large circles overlap in a lens from y = 22 (75 - 53) to y = 78 (25 + 53).
  const Shape lids = Shape::circle({50, 25}, 53) & Shape::circle({50, 75}, 53);
  return lids - Shape::ring(kMiddle, 15, 8);
}

void paintCoin(Painter& painter) {
  // Later fills cover earlier ones. The dark disc reaches down to y = 2 and the face only to 7, so
  // a rim of 5 shows below; the star's darker copy, 2.5 lower, works the same way.
  painter.fill(Shape::circle({50, 48}, 46), rgb(0xB86E0C))
      .fill(Shape::circle({50, 52}, 45), Paint::vertical(rgb(0xFFE680), rgb(0xF5A81C)))
      .fill(Shape::circle({50, 52}, 34), Paint::vertical(rgb(0xE8960F), rgb(0xFFC93C)));
  const Shape mark = star().scaled(0.52f, {50, 54});
  painter.fill(mark.moved({0, -2.5f}), rgb(0xC27A0C)).fill(mark, Paint::vertical(rgb(0xFFF6C8), rgb(0xFFDE6A)));
}

void paintGoldStar(Painter& painter) {
  // Shrunk first, to leave room in the box for the outline that grows it by 3.
  const Shape face = star().scaled(0.93f, kMiddle);
  painter.fill(face.grown(3), rgb(0xA8600A)).fill(face, Paint::vertical(rgb(0xFFEC8A), rgb(0xF7A616)));
  painter.fill(face.scaled(0.6f, {50, 48}), Paint::vertical(kWhite.withAlpha(0.55f), kWhite.withAlpha(0.05f)));
}

void paintHand(Painter& painter) {
  const Color ink = rgb(0x3A2E24);
  painter.fill(hand().grown(3.5f), ink).fill(hand(), Paint::vertical(kWhite, rgb(0xE6DCCB)));
  // Creases between the fingers, starting lower to the right as the fingertips do: x = 47.5 starts
  // at about 54.1, x = 73.5 at about 50.8.
  for (const float x : {47.5f, 60.5f, 73.5f}) painter.fill(Shape::line({x, 60 - x / 8}, {x, 42}, 2), ink);
}

ui::SpritePtr paint(Icon which) {
  Painter painter({100, 100}, kPixelsPerUnit);
  switch (which) {
    case Icon::Coin: paintCoin(painter); break;
    case Icon::GoldStar: paintGoldStar(painter); break;
    case Icon::Hand: paintHand(painter); break;
    // White lets a tint set the colour; the three cases above carry their own.
    default: painter.fill(iconShape(which), kWhite);
  }
  return painter.sprite();
}

}  // namespace

Shape iconShape(Icon which) {
  switch (which) {
    case Icon::Coin: return Shape::circle(kMiddle, 46);
    case Icon::GoldStar:
    case Icon::Star: return star();
    case Icon::Hand: return hand();
    case Icon::Lock: return lock();
    case Icon::Play: return soft({{29, 18}, {83, 50}, {29, 82}}, 6);
    case Icon::Pause: return Shape::box({22, 15}, {42, 85}, 6) | Shape::box({58, 15}, {78, 85}, 6);
    case Icon::Home: return home();
    case Icon::Restart: return restart();
    case Icon::Next: return soft({{15, 24}, {46, 50}, {15, 76}}) | soft({{55, 24}, {86, 50}, {55, 76}});
    case Icon::Back:
    case Icon::ArrowLeft: return arrow().mirrored(50);
    case Icon::Undo: return restart().mirrored(50);
    case Icon::Gear: return gear();
    case Icon::Sound: return speaker() | Shape::arc(kMiddle, 19, -42, 42, 8) | Shape::arc(kMiddle, 37, -48, 48, 8);
    // The plus, turned into a cross, is shrunk about the middle and only then moved, so its centre
    // lands at x = 77, clear of the speaker.
    case Icon::Muted: return speaker() | plus().rotated(45, kMiddle).scaled(0.55f, kMiddle).moved({27, 0});
    case Icon::Music: return music();
    case Icon::Vibration: return vibration();
    case Icon::Video: return Shape::box({7, 18}, {93, 82}, 13) - soft({{41, 37}, {63, 50}, {41, 63}}, 3);
    case Icon::Close: return plus().rotated(45, kMiddle).scaled(1.1f, kMiddle);
    case Icon::Check: return Shape::path({{16, 50}, {40, 25}, {85, 75}}, 14);
    case Icon::Plus: return plus();
    case Icon::Minus: return Shape::line({18, 50}, {82, 50}, 13);
    case Icon::ArrowRight: return arrow();
    case Icon::ArrowUp: return arrow().rotated(90, kMiddle);
    case Icon::ArrowDown: return arrow().rotated(-90, kMiddle);
    case Icon::ChevronLeft: return chevron().mirrored(50);
    case Icon::ChevronRight: return chevron();
    case Icon::ChevronUp: return chevron().rotated(90, kMiddle);
    case Icon::ChevronDown: return chevron().rotated(-90, kMiddle);
    case Icon::Hint: return bulb();
    case Icon::Info:
      return Shape::circle(kMiddle, 43) - Shape::circle({50, 71}, 7) - Shape::line({50, 52}, {50, 28}, kStroke);
    case Icon::Warning:
      return soft({{50, 84}, {11, 18}, {89, 18}}, 7) - Shape::circle({50, 27}, 6) - Shape::line({50, 64}, {50, 43}, 10);
    case Icon::Clock: return Shape::ring(kMiddle, 38, 9) | Shape::path({{50, 73}, {50, 49}, {66, 39}}, 8);
    case Icon::Globe: return globe();
    case Icon::Share: return share();
    case Icon::Shield: return shield();
    // The end angle is 52 plus a full turn, so the arc goes the long way round and leaves its gap
    // from 52 to 128, centred on the upright bar.
    case Icon::Power: return Shape::arc({50, 46}, 33, 128, 412, kStroke) | Shape::line({50, 88}, {50, 50}, kStroke);
    case Icon::Person:
      // The shoulders' box starts at y = -30 so that the clip at 10 cuts its sides where they are
      // straight and gives a flat base.
      return Shape::circle({50, 70}, 20) | (Shape::box({16, -30}, {84, 44}, 28) & Shape::box({16, 10}, {84, 60}, 5));
    case Icon::Train: return train();
    case Icon::Door: return door();
    case Icon::Flag:
      return Shape::line({22, 10}, {22, 90}, 8) | soft({{24, 84}, {82, 84}, {69, 66}, {82, 48}, {24, 48}}, 3);
    case Icon::Trophy: return trophy();
    case Icon::Grid: return Shape::box({13, 13}, {45, 45}, 7).repeatedAround(kMiddle, 4);
    // The triangle's lower corners lie about 26.4 from the circle's centre; softening by 2.5
    // brings them to its radius of 29, so the sides run smoothly into the curve.
    case Icon::Drop: return Shape::circle({50, 37}, 29) | soft({{50, 89}, {27.6f, 51}, {72.4f, 51}}, 2.5f);
    case Icon::Dice: return dice();
    case Icon::Eye: break;
  }
  return eye();
}

ui::SpritePtr icon(Icon which) {
  // The key holds the icon's number, "Theme/Icon0" for `Coin`, so each icon has its own cache
  // entry.
  return Resources::cached<Sprite>("Theme/Icon" + std::to_string(static_cast<int>(which)),
                                   [=] { return paint(which); });
}

}  // namespace lumbreck::theme
