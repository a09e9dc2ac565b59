/*
 * Turns one table of driving tips into house cards and wide posters, both with the same sunburst
 * and icon. Registration stores a function for each tip; that function makes the card and its
 * picture, and the card in turn carries a function that paints the poster on request. The
 * railway's poster is separate and lays the game's name over the key art.
 */
#include "content/art/house_cards.h"

#include <fmt/core.h>

#include "content/art/key_art.h"
#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/theme/icons.h"
#include "game/theme/palette.h"
#include "game/theme/texts.h"
#include "kits/ads/house/house_supply.h"

namespace lumbreck {
namespace {

using ui::Painter;
using ui::Shape;

constexpr Vec2 kPosterSize{512, 256};

struct Tip {
  const char* headline;
  const char* text;
  theme::Icon icon;
  Color color;
};

// The functions registered below keep references into this table, so it has to stay at namespace
// scope. A headline is also part of its card's resource path.
constexpr Tip kTips[] = {
    {"Brake early", "A train needs a long way to stop. Ease off well before the platform.", theme::Icon::Train,
     rgb(0x2F7FD1)},
    {"Sound the horn", "Warn the road before every level crossing.", theme::Icon::Sound, rgb(0xE0652B)},
    {"Keep to time", "Arrive on time and without fines to earn all three stars.", theme::Icon::Clock, rgb(0x2E9E6B)},
    {"Watch the signals", "Never pass a red signal: the line ahead is taken.", theme::Icon::Warning, rgb(0xC93F4B)},
    {"Enjoy the view", "Change the camera to ride in the cab or beside the line.", theme::Icon::Eye, rgb(0x7A58C9)},
};

/// The tip's icon on a sunburst that fills `area`.
void paintBurst(Painter& painter, const Shape& area, Vec2 middle, float radius, const Tip& tip) {
  constexpr float kRays = 12;
  painter.fill(area, ui::Paint([&](Vec2 point, const Rect&) {
                 const Vec2 offset = point - middle;
                 // The sine is positive twelve times round the circle, which gives rays 15 degrees
                 // wide with equal gaps. The narrow step softens their edges.
                 const float ray = smoothStep(-0.1f, 0.1f, std::sin(kRays * std::atan2(offset.y, offset.x)));
                 return tip.color.shaded(1.05f - 0.1f * length(offset) / radius + 0.07f * ray);
               }));
  const Shape disc = Shape::circle(middle, radius);
  painter.shadow(disc, kBlack.withAlpha(0.3f), radius / 8, {0, -radius / 14}).fill(disc, theme::kText);
  const float iconSide = 1.25f * radius;
  // Treats the icon as 100 units square: a radius of 62 gives a side of 77.5, a scale of 0.775,
  // and half the side is taken off to centre it.
  painter.fill(theme::iconShape(tip.icon).scaled(iconSide / 100).moved(middle - iconSide / 2), tip.color.shaded(0.8f));
}

ui::SpritePtr pictureOf(const Tip& tip) {
  Painter painter({200, 200}, 1.75f);
  paintBurst(painter, painter.frame(26), {100, 100}, 62, tip);
  return painter.sprite();
}

std::shared_ptr<Texture> posterOf(const Tip& tip) {
  const std::string headline = theme::translated(tip.headline);
  // The translated headline is in the key, so another language gets a poster of its own.
  return Resources::cached<Texture>("Posters/" + headline, [&] {
    Painter painter(kPosterSize);
    paintBurst(painter, painter.frame(), {116, 132}, 82, tip);
    painter.text(headline, {{222, 44}, {496, 232}}, {.size = 66, .bold = true, .minSize = 30}, kWhite);
    painter.text(theme::translated("Advertisement"), {{222, 8}, {496, 36}}, {.size = 18, .align = {1, 0.5f}}, kWhite);
    return painter.texture();
  });
}

}  // namespace

void registerHouseCards() {
  for (const Tip& tip : kTips) {
    Resources::add<HouseCard>(fmt::format("{}/{}", HouseCard::kFolder, tip.headline), [&tip] {
      return std::make_shared<HouseCard>(
          HouseCard{tip.headline, tip.text, pictureOf(tip), [&tip] { return posterOf(tip); }});
    });
  }
}

std::shared_ptr<Texture> railwayPoster() {
  return Resources::cached<Texture>("Posters/Railway", [] {
    // The key art is fetched now, and the function holds its texture until the painting is done.
    const auto paint = [art = keyArt()->texture] {
      Painter painter(kPosterSize);
      // The art is 16:9, so at 512 wide it is 288 high. The poster has 256, and 16 units are cut
      // off at both the top and the bottom.
      art->lendPixels([&](const Bitmap& pixels) { painter.picture(pixels, {{0, -16}, {512, 272}}); });
      return painter.text("LUMBRECK", {{0, 160}, {512, 240}}, {.size = 64, .bold = true}, theme::kText).bitmap();
    };
    const glm::ivec2 size(kPosterSize);
    return Texture::paintedLater(size.x, size.y, paint, {.mipmaps = true});
  });
}

}  // namespace lumbreck
