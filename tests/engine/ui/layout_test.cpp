/*
 * Checks where boxes and characters end up, against rectangles worked out by hand in screen pixels
 * with y upwards. The screen starts at 1280 by 720, one unit to a pixel.
 */
#include "engine/platform/screen.h"
#include "support/interface_test.h"

namespace lumbreck::ui {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, BoxesFollowAnchorsPivotsAndTheScreen) {
  const Node corner = canvas.child("Corner").at(kTopRight, {-20, -10}, {200, 100});
  // 30 high, 5 above the bottom edge and 10 in from either side, hence 1070 to 1250 and 615 to
  // 645.
  const Node band = corner.child("Band").edge(kBottom, 30, 5, 10);
  // Doubled to 80 by 40 and then turned upright around the corner's centre (1160, 660), so it
  // spans 40 across and 80 up.
  const Node turned = corner.child("Turned").size({40, 20}).rotate(90).scale(2);
  EXPECT_TRUE(sameRect(corner.box().screenRect(), {{1060, 610}, {1260, 710}}));
  EXPECT_TRUE(sameRect(band.box().screenRect(), {{1070, 615}, {1250, 645}}));
  EXPECT_TRUE(sameRect(band.pivot(kTopLeft).box().screenRect(), {{1070, 615}, {1250, 645}}));
  EXPECT_TRUE(sameRect(turned.box().screenRect(), {{1140, 620}, {1180, 700}}));
  // Ten units along the turned box's own x axis become 20 pixels upwards: 660 + 20.
  EXPECT_NEAR(turned.box().placement().toScreen({10, 0}).y, 680, 0.01f);

  Screen::setOrientation(Orientation::Portrait);
  EXPECT_TRUE(sameRect(corner.box().screenRect(), {{500, 1170}, {700, 1270}}));

  const Node inner = turned.child("Inner").size({4, 4});
  inner.box().setScreenPosition({300, 200});
  EXPECT_TRUE(sameRect(inner.box().screenRect(), {{296, 196}, {304, 204}}));
}

TEST_F(LayoutTest, ScalersFitOrBlendTheReference) {
  EXPECT_FLOAT_EQ(Scaler{}.pixelsPerUnit({2400, 1080}), 1);
  EXPECT_FLOAT_EQ(Scaler{}.pixelsPerUnit({960, 720}), 0.5f);
  // The width is 4 times and the height once the reference of 1920 by 1080. The blend is their
  // geometric mean, 2, not the average of 2.5.
  EXPECT_FLOAT_EQ(Scaler{.mode = Scaler::Mode::Match}.pixelsPerUnit({7680, 1080}), 2);
}

TEST_F(LayoutTest, StacksAndGridsPlaceOnlyActiveChildren) {
  const Node column = canvas.column("Column", 10, kTopLeft).at(kBottomLeft, {}, {300, 300});
  const Node first = column.child("First").size({100, 50});
  const Node second = column.child("Second").size({80, 20});
  const Node grid = canvas.grid("Grid", {50, 40}, {10, 5}).at(kBottomLeft, {}, {180, 85});
  for (int cell = 0; cell < 4; ++cell) grid.child("Cell");
  runFrames();
  // The column's top is at 300; 50 for the first child and 10 of spacing leave 240 for the
  // second's top.
  EXPECT_TRUE(sameRect(second.box().screenRect(), {{0, 220}, {80, 240}}));
  // Three cells and two gaps take 170 of 180, so the fourth cell wraps, and the spare 10 is halved
  // to give x = 5.
  EXPECT_TRUE(sameRect(Box::of(grid.object().child(3)).screenRect(), {{5, 0}, {55, 40}}));

  first.hidden();
  runFrames();
  EXPECT_TRUE(sameRect(second.box().screenRect(), {{0, 280}, {80, 300}}));
}

TEST(TextLayoutTest, WrapsBetweenWordsAndChineseCharactersAndShrinksToFit) {
  const auto lineStarts = [](std::string_view text, TextStyle style, Vec2 box) {
    // Left alignment puts each line's first character at pen 0, which is how the loop finds it.
    style.align = kTopLeft;
    std::u32string starts;
    for (const TextLayout::Character& character : layOutText(text, style, box).characters) {
      if (character.pen.x == 0) starts += character.code;
    }
    return starts;
  };
  EXPECT_EQ(lineStarts("alpha beta gamma\ndelta", {.size = 20}, {110, 500}), U"agd");
  EXPECT_EQ(lineStarts("alpha beta gamma\ndelta", {.size = 20, .truncates = true}, {110, 50}), U"ag");
  EXPECT_EQ(lineStarts("alpha beta gamma", {.size = 20, .wraps = false}, {110, 500}), U"a");
  // Four characters of 20 fit into 85, but the comma may not begin a line, so the character before
  // it moves down too.
  EXPECT_EQ(lineStarts("前方到站，请减速", {.size = 20}, {85, 500}), U"前站速");

  const TextLayout fitted = layOutText("Unbreakable", {.size = 60, .minSize = 10}, {100, 200});
  EXPECT_LE(fitted.bounds.size().x, 100);
  EXPECT_GT(fitted.bounds.size().x, 90);
  EXPECT_LT(fitted.bounds.size().y, 30);
  // The stray byte and the cut-off sequence yield no characters; a and z remain.
  EXPECT_EQ(layOutText("a\xFF\xE4\xB8z", {}, {500, 50}).characters.size(), 2U);
}

}  // namespace
}  // namespace lumbreck::ui
