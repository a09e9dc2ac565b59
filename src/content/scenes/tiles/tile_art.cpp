// Everything here is painted in hundredths of a world unit.
#include "content/scenes/tiles/tile_art.h"

#include <fmt/core.h>

#include "content/modelling/outline.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/ui/paint/painter.h"
#include "game/theme/palette.h"

namespace lumbreck::tiles {
namespace {

using ui::Paint;
using ui::Painter;
using ui::Shape;

// Canvas units to a world unit. Sizes given in world units, such as the cell and the roundabout's
// radius, are multiplied by this before they are painted with.
constexpr float kUnit = 100;
constexpr float kCell = kCellSize * kUnit;
constexpr Vec2 kMiddle{kCell / 2};
constexpr float kSharp = 1.5f;
constexpr Color kShade = rgb(0x1a1208, 0.4f);
constexpr Color kWood = rgb(0xf0d3a0);
constexpr Color kSlate = rgb(0x59616c);

struct Season {
  Color ground;
  Color foliage;
  Color otherFoliage;
  Color water;
};

constexpr Season kSeasons[] = {{rgb(0x7fb356), rgb(0x3f8a44), rgb(0x67a83e), rgb(0x58aede)},
                               {rgb(0xb5a04e), rgb(0xd06a28), rgb(0xe2a52f), rgb(0x4f9cc0)},
                               {rgb(0xdfae72), rgb(0x5f9150), rgb(0x8a9c48), rgb(0x45bfc4)},
                               {rgb(0xd5e4ee), rgb(0x356b5c), rgb(0x7aa8a2), rgb(0x8fc6e8)}};

// Packs count from 1 and go round the four seasons, so pack 5 looks like pack 1 again.
const Season& seasonOf(int pack) { return kSeasons[(pack - 1) % std::size(kSeasons)]; }

// Paints a sprite once and keeps it under its name. The name must therefore hold everything that
// changes the picture: if two looks shared one, the second would get the picture of the first.
template <class Draw>
ui::SpritePtr painted(const std::string& name, Vec2 size, float density, Draw draw) {
  return Resources::cached<Sprite>("Tiles/" + name, [&] {
    // A painter's sprite keeps a hundred canvas units to the world unit even where a small screen has it painted
    // smaller, so it is already in `kUnit`s.
    Painter painter(size, density);
    draw(painter);
    return painter.sprite();
  });
}

void paintTree(Painter& painter, Vec2 at, float radius, Color color) {
  // Seven lobes sit around a core. Their centres are 0.62 of the radius out and they measure 0.38,
  // so the crown reaches exactly `radius`, which callers can rely on when they space trees.
  const Shape crown = Shape::circle(at, radius * 0.75f) |
                      Shape::circle(at + Vec2(radius * 0.62f, 0), radius * 0.38f).repeatedAround(at, 7);
  // The light comes from the upper left, so the highlight lies there and the shadow falls to the
  // lower right. The houses' shadows fall the same way.
  const Vec2 lit = at + Vec2(-0.3f, 0.35f) * radius;
  painter.shadow(Shape::circle(at, radius * 0.95f), kShade, radius * 0.2f, Vec2(0.2f, -0.25f) * radius)
      .fill(crown, Paint::radial(lit, radius * 1.4f, color.shaded(1.25f), color.shaded(0.72f)))
      .fill(Shape::circle(lit, radius * 0.26f) | Shape::circle(at + Vec2(0.12f, 0.2f) * radius, radius * 0.2f),
            kWhite.withAlpha(0.12f));
}

void paintPond(Painter& painter, Vec2 at, float radius, Color water) {
  // An ellipse with a round bay at its lower right makes the shore uneven. The sand is the same
  // shape grown a little and must be filled first, so that only its rim shows.
  const Shape pond =
      Shape::ellipse(at, Vec2(1, 0.72f) * radius) | Shape::circle(at + Vec2(0.3f, -0.3f) * radius, radius * 0.58f);
  painter.fill(pond.grown(radius * 0.09f), rgb(0xeadfb4))
      .fill(pond, Paint::radial(at, radius, water.shaded(0.82f), water.shaded(1.1f)));
  for (const Vec2& ripple : {Vec2(-0.45f, 0.2f), Vec2(0.1f, -0.3f)}) {
    const Vec2 from = at + ripple * radius;
    painter.fill(Shape::line(from, from + Vec2(radius * 0.35f, 0), radius * 0.05f), kWhite.withAlpha(0.5f));
  }
}

// `half` is half the roof's width and height. The whole roof is painted in the light colour, then
// its lower half is covered with the dark one, and the ridge hides the seam between them.
void paintHouse(Painter& painter, Vec2 at, Vec2 half) {
  const Shape roof = Shape::box(at - half, at + half, 3);
  painter.shadow(roof, kShade, 6, {6, -8})
      .fill(roof, rgb(0xd9613f))
      .fill(Shape::box(at - half, at + Vec2(half.x, 0), 3), rgb(0xad452e))
      .fill(Shape::line(at - Vec2(half.x - 2, 0), at + Vec2(half.x - 2, 0), 3), rgb(0xf0a07c))
      .fill(Shape::box(at + half * Vec2(0.35f, 0.25f), at + half * Vec2(0.65f, 0.7f), 1), rgb(0x6a5a52));
}

void paintTrack(Painter& painter, const Outline& line, float sleeperPitch = 20) {
  painter.fill(Shape::path(line, 76), rgb(0xa79c8c)).fill(Shape::path(line, 68), rgb(0xb8ae9f));
  // What is left of the pitch is carried from one stretch to the next, so sleepers stay evenly
  // spaced round bends made of short pieces. With a pitch of 20, a stretch of 45 gets sleepers at
  // 10 and 30, and the next one starts with 5 to go.
  float toNextSleeper = sleeperPitch / 2;
  for (std::size_t index = 1; index < line.size(); ++index) {
    const Vec2 along = directionOf(line[index] - line[index - 1]);
    const float stretch = distance(line[index], line[index - 1]);
    for (; toNextSleeper < stretch; toNextSleeper += sleeperPitch) {
      const Vec2 at = line[index - 1] + along * toNextSleeper;
      const Vec2 reach = Vec2(along.y, -along.x) * 26.f;
      painter.fill(Shape::line(at - reach, at + reach, 9), rgb(0x7a4e2c));
    }
    toNextSleeper -= stretch;
  }
  // The two rails are the outline of a single band 34 wide, which keeps them parallel in curves.
  // The outline also closes across the band's ends, so an end that would show has to be covered or
  // cut off.
  const Shape rails = Shape::path(line, 34);
  painter.stroke(rails, 8, rgb(0x40444b)).stroke(rails, 4, rgb(0xe4e8ec));
}

// It runs on past the tile's edges, so that the round ends of its strokes are cut off.
Outline centerLine(const Piece& piece) {
  const auto beyond = [](Side side) { return kMiddle + directionOf(side) * (kCell / 2 + 40); };
  const Vec2 in = directionOf(piece.first);
  // A start or goal has one opening. Its line stops 28 past the middle, on the side away from that
  // opening, where `paintTerminus` puts the buffer.
  if (piece.kind != Piece::Kind::Track) return {beyond(piece.first), kMiddle - in * 28.f};
  if (piece.second == opposite(piece.first)) return {beyond(piece.first), beyond(piece.second)};
  constexpr float kRadius = 46;
  const Vec2 out = directionOf(piece.second);
  Outline line{beyond(piece.first)};
  // The arc is built from the two directions, so one formula serves every corner, left or right.
  // Its first point (46, 0) comes out at the middle plus `in` times 46 and its last (0, 46) at the
  // middle plus `out` times 46, where it runs smoothly into the straight ends.
  for (const Vec2& turn : arcOutline({}, Vec2(kRadius), 0, 90, 6)) {
    line.push_back(kMiddle + (in + out) * kRadius - out * turn.x - in * turn.y);
  }
  line.push_back(beyond(piece.second));
  return line;
}

// Inset by 2.5 on each side, which leaves a gap of 5 between neighbouring tiles.
Shape tileShape() { return Shape::box(Vec2(2.5f), Vec2(kCell - 2.5f), 14); }

// Tiles that slide are pale and stand proud; fixed ones are dark plates, bolted down.
void paintPlate(Painter& painter, Color color, bool isFixed) {
  // The darker shape is the tile's side, and the face painted over it leaves a strip at the
  // bottom: 8.5 high on a sliding tile, but only 2.5 on a fixed one. That is what makes sliding
  // tiles look thicker.
  painter.fill(tileShape(), color.shaded(isFixed ? 0.75f : 0.66f))
      .fill(Shape::box({4, isFixed ? 5 : 11}, Vec2(kCell - 4), 13),
            Paint::vertical(color.shaded(1.06f), color.shaded(0.94f)));
  if (!isFixed) return;
  // One bolt is placed in a corner and turned about the middle to give the other three.
  const Shape bolts = Shape::circle({20, 20}, 8).repeatedAround(kMiddle, 4);
  painter.fill(bolts.grown(2), color.shaded(0.55f))
      .fill(bolts, rgb(0xcfd5db))
      .fill(bolts.grown(-5), color.shaded(0.7f));
}

void paintScenery(Painter& painter, const Season& season, int variant) {
  if (variant == 0) {
    paintTree(painter, {80, 86}, 38, season.foliage);
  } else if (variant == 1) {
    paintPond(painter, {78, 90}, 44, season.water);
  } else if (variant == 2) {
    paintHouse(painter, {72, 92}, {34, 24});
    paintTree(painter, {118, 52}, 18, season.otherFoliage);
  } else {
    paintTree(painter, {104, 108}, 25, season.otherFoliage);
    paintTree(painter, {56, 64}, 29, season.foliage);
  }
}

void paintTerminus(Painter& painter, const Piece& piece) {
  const Vec2 out = directionOf(piece.first);
  const Vec2 across{out.y, -out.x};
  // The rails' round end reaches 17 past the end of the line, to 45 behind the middle. The buffer
  // is centred at 44 so that it hides the place where the two rails join, and it has to be painted
  // after the track.
  const Vec2 stop = kMiddle - out * 44.f;
  painter.shadow(Shape::line(stop - across * 30.f, stop + across * 30.f, 18), kShade, 4, {2, -3})
      .fill(Shape::line(stop - across * 30.f, stop + across * 30.f, 18), rgb(0xf6f1e4))
      .fill(Shape::line(stop - across * 8.f, stop + across * 8.f, 12), rgb(0xd8372c));
  if (piece.kind != Piece::Kind::Goal) return;
  constexpr float kSquare = 14;
  for (int square = 0; square < 12; ++square) {
    const int row = square / 6;
    const int column = square % 6;
    // The goal's chequered strip has two rows of six squares across the track, between the middle
    // and the opening. Subtracting 2.5 centres the columns: their middles run from -35 to 35.
    const Vec2 at = kMiddle + out * (22 + kSquare * static_cast<float>(row)) +
                    across * kSquare * (static_cast<float>(column) - 2.5f);
    painter.fill(Shape::box(at - kSquare / 2, at + kSquare / 2), (row + column) % 2 == 0 ? kWhite : rgb(0x1d1f24));
  }
}

// The order of the tests matters: a start or goal keeps its own colour even when it is fixed. Only
// sliding scenery takes its colour from the season, and `tileSprite` relies on that when it names
// its sprites.
Color plateColor(const Piece& piece, const Season& season) {
  if (piece.kind == Piece::Kind::Start) return rgb(0x2f78c8);
  if (piece.kind == Piece::Kind::Goal) return rgb(0xd2412f);
  if (piece.isFixed) return kSlate;
  return piece.kind == Piece::Kind::Track ? kWood : lerp(season.ground, kWhite, 0.16f);
}

// The engine is seen from above with its nose towards the bottom of a canvas of 100 by 140.
// `addToyTrain` gives that size and places the smoke by the chimney painted here, so the three
// must change together.
void paintEngine(Painter& painter) {
  constexpr Color kBody = rgb(0x25a05c);
  constexpr Color kIron = rgb(0x25272c);
  const Shape frame = Shape::box({19, 20}, {81, 126}, 8) | Shape::polygon({{22, 22}, {50, 4}, {78, 22}});
  painter.shadow(frame, kShade, 6).fill(frame, rgb(0xd8372c)).fill(Shape::box({22, 24}, {78, 124}, 5), kIron);
  const Shape boiler = Shape::box({30, 20}, {70, 92}, 12);
  // Brightness peaks at x = 45, a little left of the boiler's centre, and falls off to both sides:
  // 1.3 there, about 0.9 at the left edge and 0.64 at the right. This makes the flat shape look
  // round.
  painter.fill(boiler,
               Paint([&](Vec2 point, const Rect&) { return kBody.shaded(1.3f - std::abs(point.x - 45) / 38); }));
  for (const float y : {48.f, 78.f}) painter.fill(boiler & Shape::box({0, y}, {100, y + 3.5f}), theme::kGold);
  painter.fill(Shape::circle({50, 34}, 11), theme::kGold).fill(Shape::circle({50, 34}, 8), kIron);
  painter.fill(Shape::circle({50, 64}, 9), Paint::radial({47, 67}, 12, rgb(0xfff0b0), rgb(0xd49a20)));
  const Shape cab = Shape::box({18, 88}, {82, 128}, 7);
  painter.shadow(cab, kShade, 3, {0, -3})
      .fill(cab, Paint::horizontal(rgb(0xfbf4e0), rgb(0xd8ccb0)))
      .fill(Shape::box({39, 100}, {61, 116}, 3), rgb(0xb9ac8e));
}

}  // namespace

// Each comparison counts as 0 or 1, so West gives (-1, 0) and North gives (0, 1), with y pointing
// up as on the canvas.
Vec2 directionOf(Side side) {
  return {(side == Side::East) - (side == Side::West), (side == Side::North) - (side == Side::South)};
}

ui::SpritePtr tileSprite(const Piece& piece, int pack, int variant) {
  const bool hasScenery = piece.kind == Piece::Kind::Solid && !piece.isFixed;
  // Adding the row's number shifts the sequence by one in each row, when variants are counted row
  // by row. On a board four wide, the plain remainder would repeat the same scenery down every
  // column.
  const int scenery = (variant + variant / kBoardSide) % 4;
  // Pack and scenery enter the name only for sliding tiles without track, whose look depends on
  // them. The others share one sprite across the packs. No star is painted here, unlike in
  // `hintSprite`, whose name takes the whole token.
  const std::string look = tokenOf(piece).substr(0, 2) + (hasScenery ? fmt::format("{}{}", pack, scenery) : "");
  return painted(look, Vec2(kCell), kSharp, [&](Painter& painter) {
    paintPlate(painter, plateColor(piece, seasonOf(pack)), piece.isFixed);
    if (hasScenery) return paintScenery(painter, seasonOf(pack), scenery);
    if (piece.kind == Piece::Kind::Solid) {
      painter.fill(Shape::line({50, 50}, {110, 110}, 13).repeatedAround(kMiddle, 4), kSlate.shaded(0.78f));
      return;
    }
    paintTrack(painter, centerLine(piece));
    if (piece.kind != Piece::Kind::Track) paintTerminus(painter, piece);
  });
}

ui::SpritePtr hintSprite(const Piece& piece) {
  return painted("Hint" + tokenOf(piece), Vec2(kCell), 1, [&](Painter& painter) {
    // The same centre line as the tile's track, so the glowing line lies exactly over the rails.
    // Each layer is narrower than the one below: 48 wide, then 30, then a white core of 10.
    const Shape line = Shape::path(centerLine(piece), 30);
    painter.shadow(line.grown(9), rgb(0x0a4cff), 7).fill(line, rgb(0x35e6ff)).fill(line.grown(-10), kWhite);
    if (piece.hasStar)
      painter.fill(Shape::star(kMiddle, 34, 15).grown(5), rgb(0x0a4cff)).fill(Shape::star(kMiddle, 34, 15), kWhite);
  });
}

ui::SpritePtr traySprite() {
  constexpr float kInside = kCell * kBoardSide;
  // Room for the frame and its shadow around the cells. The frame ends 27 outside them, which
  // leaves 43 for a shadow that is blurred by 20 and shifted down by 14.
  constexpr float kMargin = 70;
  return painted("Tray", Vec2(kInside + 2 * kMargin), 1, [](Painter& painter) {
    const Shape inside = Shape::box(Vec2(kMargin - 3), Vec2(kMargin + kInside + 3), 16);
    const Shape frame = inside.grown(24);
    painter.shadow(frame, kShade.withAlpha(0.55f), 20, {0, -14})
        .fill(frame.moved({0, -9}), rgb(0x55341c))
        .fill(frame, Paint::vertical(rgb(0xa8703c), rgb(0x8a572c)))
        .border(frame, 3, rgb(0xd09a5e, 0.7f))
        .fill(inside, rgb(0x2a1b10))
        .border(inside, 7, kShade);
  });
}

// Also the colour in which the backdrop's gradient ends, 1000 from its middle.
Color groundColor(int pack) { return seasonOf(pack).ground.shaded(0.8f); }

ui::SpritePtr backdropSprite(int pack) {
  constexpr Vec2 kSize{1100, 1800};
  return painted(fmt::format("Backdrop{}", pack), kSize, 0.6f, [&](Painter& painter) {
    const Season& season = seasonOf(pack);
    // Seeded with the pack, so a pack's backdrop has the same layout whenever it is painted again,
    // while other packs get their own.
    Random random(pack);
    const auto anywhere = [&] { return kSize * Vec2{random.unit(), random.unit()}; };
    painter.fill(Paint::radial(kSize / 2.f, 1000, season.ground, groundColor(pack)));
    for (int tuft = 0; tuft < 260; ++tuft) {
      painter.fill(Shape::ellipse(anywhere(), Vec2(2, 1) * random.range(2, 6)),
                   season.ground.shaded(random.range(0.75f, 1.2f)));
    }
    paintPond(painter, {850, 435}, 70, season.water);
    paintHouse(painter, {290, 450}, {46, 32});
    // The middle stays clear for the board.
    for (int tree = 0; tree < 110; ++tree) {
      const Vec2 at = anywhere();
      const Vec2 fromMiddle = abs(at - kSize / 2.f);
      // The position is tested, not the whole crown, which may reach up to 62 into the cleared 800
      // by 940. The two distances keep trees off the pond and the house, so their centres must
      // match those painted above. A rejected tree is not replaced, so 110 is an upper limit.
      if ((fromMiddle.x < 400 && fromMiddle.y < 470) || distance(at, {850, 435}) < 130 ||
          distance(at, {290, 450}) < 110)
        continue;
      const float radius = random.range(34, 62);
      paintTree(painter, at, radius, lerp(season.foliage, season.otherFoliage, random.unit()));
    }
  });
}

ui::SpritePtr packEmblem(int pack) {
  return painted(fmt::format("Emblem{}", pack), Vec2(200), 1.2f, [&](Painter& painter) {
    const Season& season = seasonOf(pack);
    // The clip has to come first: the pond and the track run over the edge of the canvas and are
    // cut to the emblem's frame.
    painter.clip(painter.frame(22)).fill(season.ground);
    paintPond(painter, {160, 28}, 50, season.water);
    // The centre of the arc lies outside the lower right corner, so just a bend of the ring
    // crosses the emblem.
    paintTrack(painter, arcOutline({210, -10}, Vec2(150), 70, 200, 12));
    paintTree(painter, {34, 166}, 32, season.foliage);
    paintTree(painter, {86, 190}, 22, season.otherFoliage);
  });
}

ui::SpritePtr roundaboutSprite() {
  constexpr Vec2 kCenter{300};
  return painted("Roundabout", kCenter * 2.f, 1, [&](Painter& painter) {
    constexpr float kRadius = kRoundaboutRadius * kUnit;
    const Season& season = seasonOf(1);
    // The pitch is the circumference divided by 64, so a whole number of sleepers fits. The first
    // stands half a pitch after the start and the last about half a pitch before the end, which
    // hides where the ring closes.
    paintTrack(painter, arcOutline(kCenter, Vec2(kRadius), 0, 360, 48), kTau * kRadius / 64);
    paintPond(painter, kCenter + Vec2(20, -40), 100, season.water);
    paintHouse(painter, kCenter + Vec2(-20, 105), {46, 30});
    paintTree(painter, kCenter + Vec2(80, 95), 38, season.foliage);
    paintTree(painter, kCenter + Vec2(-125, 30), 42, season.otherFoliage);
  });
}

SceneObject& addPicture(SceneObject& parent, const ui::SpritePtr& sprite, float width, int order) {
  SceneObject& picture = parent.addChild("Picture");
  // Divides the wanted width by the sprite's own width in world units; the height follows in
  // proportion. A sprite 240 pixels wide with 120 to the unit is 2 units wide, so a width of 3
  // needs a scale of 1.5. The scale is set on the child and leaves `parent` as it is.
  picture.setLocalScale(width * sprite->pixelsPerUnit / sprite->pixelSize().x);
  picture.add<SpriteRenderer>(sprite, order);
  return picture;
}

SceneObject& addToyTrain(SceneObject& parent) {
  SceneObject& train = parent.addChild("Train");
  train.add<SpriteRenderer>(painted("Engine", {100, 140}, 2, paintEngine), kTrainOrder);
  // The chimney is painted at y = 34, which is 36 below the middle of the 140 high canvas, hence
  // -0.36 units.
  train.addChild("Smoke", {0, -0.36f, 0})
      .add<ParticleSystem>(ParticleSettings{.rate = 7,
                                            .direction = -kForward,
                                            .spreadDegrees = 40,
                                            .speed = {0.2f, 0.4f},
                                            .lifetime = {0.7f, 1},
                                            .size = {0.2f, 0.28f},
                                            .growth = 2.4f,
                                            .startColor = kWhite.withAlpha(0.6f)})
      .sortingOrder = kSmokeOrder;
  return train;
}

}  // namespace lumbreck::tiles
