/*
 * Draws interfaces and painted shapes into bitmaps and checks single pixels, with y counted
 * upwards from the bottom. The DrawingTest cases go through the whole interface, either by drawing
 * it or by building the overlay that decides whether the scene behind needs to be seen. The
 * PainterTest cases use a Painter alone and need no engine.
 */
#include <functional>

#include "engine/platform/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/painter.h"
#include "support/interface_test.h"

namespace lumbreck::ui {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

using DrawingTest = InterfaceTest;

TEST_F(DrawingTest, DrawsInOrderWithSlicesFillsClipsAndFades) {
  // Order -1 puts this black ground beneath the fixture's canvas, though it is made later.
  ui::canvas("Back", -1).panel("Black", kBlack);
  Painter frame({30, 30});
  frame.fill(kRed).fill(Shape::box({10, 10}, {20, 20}), kBlue);
  // The border of 12 keeps its size while the middle stretches, so the red edge stays 10 wide: x =
  // 8 is red and x = 14 blue. Stretched as a whole, the edge would be 100 wide.
  canvas.image("Sliced", frame.sprite(12)).at(kBottomLeft, {}, {300, 100});
  canvas.panel("Half", kRed).at(kBottomLeft, {400, 0}, {100, 100}).filled(Fill::FromBottom, 0.5f);
  // The endless radius makes a circle of radius 50 around (650, 50). (650, 97) lies inside it,
  // (605, 95) some 64 away and outside.
  canvas.panel("Disc", kRed, kInfinity).at(kBottomLeft, {600, 0}, {100, 100});
  canvas.child("Window")
      .at(kBottomLeft, {800, 0}, {50, 50})
      .clipped()
      .alpha(0.5f)
      .panel("Large", kWhite)
      .size({200, 200});

  const Bitmap picture = drawInterface();
  const struct {
    int x, y;
    Color color;
  } kExpected[] = {{8, 50, kRed},     {14, 50, kBlue}, {285, 85, kBlue},  {295, 50, kRed},  {450, 45, kRed},
                   {450, 55, kBlack}, {650, 97, kRed}, {605, 95, kBlack}, {855, 25, kBlack}};
  for (const auto& [x, y, color] : kExpected) EXPECT_EQ(picture.at(x, y), pack(color)) << x << ", " << y;
  // White at half alpha over black, with a little room for rounding.
  EXPECT_NEAR(picture.at(825, 25).r, 128, 2);
}

TEST_F(DrawingTest, OnlyAnOpaquePlainRectangleOverAllOfTheScreenHidesTheScene) {
  const struct {
    const char* panel;
    std::function<Node(Node)> shape;
    bool hides;
  } kPanels[] = {
      {"whole", [](Node panel) { return panel; }, true},
      {"translucent", [](Node panel) { return panel.alpha(0.9f); }, false},
      {"rounded", [](Node panel) { return panel.rounded(20); }, false},
      {"smaller",
       [](Node panel) {
         // Full size but shifted by one, which leaves the leftmost column of the screen open.
         return panel.at(kBottomLeft, {1, 0}, Screen::size());
       },
       false},
      {"larger", [](Node panel) { return panel.size(Screen::size() * 2.f); }, true},
  };
  for (const auto& [name, shape, hides] : kPanels) {
    SceneObject& panel = shape(canvas.panel(name, kBlack)).object();
    Overlay overlay;
    buildOverlay(overlay);
    EXPECT_EQ(overlay.coversScreen, hides) << name;
    // Switched off, or a panel that hides the scene would still do so for the cases after it.
    panel.setActive(false);
  }
  // A picture hides it only on its maker's word that it is opaque, as a loading screen's art is.
  for (const bool isOpaque : {false, true}) {
    const SpritePtr picture = Painter({30, 30}).fill(kRed).sprite();
    picture->texture->isOpaque = isOpaque;
    SceneObject& image = canvas.image("Picture", picture).size(Screen::size() * 2.f).object();
    Overlay overlay;
    buildOverlay(overlay);
    EXPECT_EQ(overlay.coversScreen, isOpaque) << "opaque: " << isOpaque;
    image.setActive(false);
  }
}

TEST_F(DrawingTest, DrawsAChineseCharacterSharplyUnderAnyScale) {
  canvas.panel("Black", kBlack);
  // Size 10 at scale 20 makes a character about 200 pixels wide. Drawn small and then enlarged,
  // its edges would blur over many pixels, where at most 4 are allowed.
  canvas.text("Ten", "十", 10).size({20, 20}).scale(20);
  const Bitmap picture = drawInterface();
  const auto count = [&picture](int y, int darkest, int lightest) {
    int pixels = 0;
    for (int x = 0; x < picture.width(); ++x) pixels += picture.at(x, y).r >= darkest && picture.at(x, y).r <= lightest;
    return pixels;
  };
  int widest = 0;
  // The bar's exact height depends on the font, so the widest bright row near the middle is taken.
  for (int y = 300; y < 420; ++y) widest = std::max(widest, count(y, 200, 255));
  EXPECT_GT(widest, 150) << "the bar";
  EXPECT_NEAR(count(310, 200, 255), 15, 7) << "the stem";
  EXPECT_LE(count(310, 20, 235), 4) << "the stem's edges";
}

TEST(PainterTest, EdgesAreSmoothAndKeepTheirColour) {
  Painter painter({20, 20}, 2);
  // At 2 pixels a unit the right edge, 10.25, falls at 20.5: pixel 19 is full, pixel 20 half
  // covered and pixel 21 empty.
  painter.fill(Shape::box({2, 2}, {10.25f, 18}) - Shape::circle({6, 10}, 2), kRed);
  const Bitmap picture = painter.bitmap();
  EXPECT_EQ(picture.at(19, 20), pack(kRed));
  EXPECT_EQ(picture.at(20, 20), pack(kRed.withAlpha(0.5f)));
  // Empty pixels beside the edge keep the red, so that blending neighbours does not darken the
  // rim.
  EXPECT_EQ(picture.at(21, 20), pack(kRed.withAlpha(0)));
  EXPECT_EQ(picture.at(12, 20).a, 0);
}

TEST(PainterTest, APaintThatRefersToAVariableIsUsedAtOnceAndInItsTurn) {
  Painter painter({200, 200});
  Color borrowed = kBlue;
  painter.fill(kRed).fill(Shape::box({0, 0}, {100, 200}), Paint([&](Vec2, const Rect&) { return borrowed; }));
  painter.fill(Shape::box({0, 0}, {200, 100}), kWhite);
  // Changed after the fill but before the texture is asked for: the blue at (50, 150) shows that
  // the paint was evaluated inside fill().
  borrowed = kBlack;
  const std::shared_ptr<Texture> texture = painter.texture();
  EXPECT_EQ(texture->pixels().at(50, 150), pack(kBlue));
  EXPECT_EQ(texture->pixels().at(150, 150), pack(kRed));
  EXPECT_EQ(texture->pixels().at(50, 50), pack(kWhite));
}

}  // namespace
}  // namespace lumbreck::ui
