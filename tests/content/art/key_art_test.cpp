/*
 * Sets the screen's size, requests the key art and checks the texture that comes back: its size,
 * that a repeated request yields the same sprite, and that it is opaque. The screen must be set
 * before the request, because the size follows from it.
 */
#include "content/art/key_art.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using KeyArtTest = EngineTest;

// The expected size is 16:9 and covers the screen, up to 1600 × 900. At 960 × 720 the height
// decides, 720 × 16 / 9 = 1280 wide; at 720 × 1280 covering would take about 2276 × 1280, so the
// cap applies.
TEST_F(KeyArtTest, HasThePixelsThatItCoversOnTheScreenUpToItsOwnSize) {
  const struct {
    int screenWidth;
    int screenHeight;
    int width;
    int height;
  } cases[] = {{1280, 720, 1280, 720}, {960, 540, 960, 540},    {1920, 1080, 1600, 900},
               {720, 1280, 1600, 900}, {2400, 1080, 1600, 900}, {960, 720, 1280, 720}};
  for (const auto& screen : cases) {
    Screen::display() = {.width = screen.screenWidth, .height = screen.screenHeight};
    const ui::SpritePtr art = keyArt();
    EXPECT_EQ(art->texture->width(), screen.width) << screen.screenWidth << " × " << screen.screenHeight;
    EXPECT_EQ(art->texture->height(), screen.height) << screen.screenWidth << " × " << screen.screenHeight;
    EXPECT_EQ(keyArt(), art) << "the same screen shares one";
  }
}

TEST_F(KeyArtTest, IsOpaqueEverywhereAsItClaims) {
  Screen::display() = {.width = 640, .height = 360};
  const Texture& art = *keyArt()->texture;
  ASSERT_TRUE(art.isOpaque);
  const Bitmap& pixels = art.pixels();
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) ASSERT_EQ(pixels.at(x, y).a, 255) << x << ", " << y;
  }
}

}  // namespace
}  // namespace lumbreck
