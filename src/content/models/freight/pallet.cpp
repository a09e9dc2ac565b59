/*
 * Draws a wooden pallet with one of several kinds of goods, and the frames and shelves of a rack
 * to store them on. `drawPallet` draws the boards, moves the origin up to the deck and calls the
 * goods' function from a table, so those functions measure from the deck as zero. It can add to a
 * larger mesh, as the rack functions do, while `addPallet` makes an object whose mesh is cached by
 * kind.
 */
#include "content/models/freight/pallet.h"

#include <array>

#include "content/modelling/mesh_builder.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kDeckTop = 0.15f;
constexpr Color kTimber = rgb(0xd2a869);
constexpr Color kStrap = rgb(0x2c3138);
// The middles of a two-by-two layout. Cartons 0.55 wide fit with 0.03 between them.
constexpr std::array<Vec2, 4> kQuarters{{{-0.29f, -0.29f}, {0.29f, -0.29f}, {0.29f, 0.29f}, {-0.29f, 0.29f}}};

/// A different one of a few shades for each of a row of like things.
Color varied(Color color, int index) { return color.shaded(0.9f + 0.05f * static_cast<float>(index * 7 % 4)); }

void drawBoards(MeshBuilder& mesh) {
  for (const float x : {-0.53f, 0.f, 0.53f}) {
    mesh.paint(kTimber.shaded(0.78f)).box({x, 0.06f, 0}, {0.13f, 0.12f, kPalletSide});
  }
  for (int board = 0; board < 5; ++board) {
    const float z = 0.25f * static_cast<float>(board - 2);
    // Five boards 0.2 wide at steps of 0.25 leave gaps of 0.05. They rest on the bearers at 0.12
    // and end at the deck's top, 0.15.
    mesh.paint(varied(kTimber, board)).box({0, kDeckTop - 0.015f, z}, {kPalletSide, 0.03f, 0.2f});
  }
}

void drawCartons(MeshBuilder& mesh) {
  constexpr Vec3 kSize{0.55f, 0.44f, 0.55f};
  for (int carton = 0; carton < 7; ++carton) {
    const Vec2& place = kQuarters[carton % 4];
    // Cartons 0 to 3 fill the lower layer and 4 to 6 the upper, which leaves one corner empty. The
    // turn cycles through -2, 0 and 2 degrees so that the stack looks placed by hand.
    const auto placed = mesh.at({place.x, kSize.y * (carton < 4 ? 0.5f : 1.5f), place.y}, {0, carton % 3 * 2 - 2, 0});
    mesh.paint(varied(rgb(0xc9955a), carton)).box({}, kSize);
    // Tape that stands 0.005 out of both ends and the top, so it shows on those three faces.
    mesh.paint(rgb(0xeadfc2)).box({0, 0.14f, 0}, {0.08f, 0.17f, kSize.z + 0.01f});
    mesh.paint(kWhite).box({0.16f, -0.08f, 0}, {0.13f, 0.1f, kSize.z + 0.01f});
  }
}

void drawBarrels(MeshBuilder& mesh) {
  constexpr float kRadius = 0.27f;
  constexpr float kHeight = 0.88f;
  for (int barrel = 0; barrel < 4; ++barrel) {
    const auto placed = mesh.at({kQuarters[barrel].x, 0, kQuarters[barrel].y});
    const Color color = barrel == 1 ? rgb(0xd14a32) : rgb(0x2b6cb8);
    mesh.paint(color, kSatin).cylinder({}, kUp * kHeight, kRadius, 10);
    mesh.paint(color.shaded(0.72f), kSatin);
    for (const float y : {0.28f, 0.58f, 0.87f}) mesh.rod(kUp * y, kUp * (y + 0.035f), kRadius + 0.014f, 10);
    mesh.paint(rgb(0xdfe2e4)).disc({0.13f, kHeight + 0.004f, 0.05f}, 0.045f, kUp, 6);
  }
}

void drawSacks(MeshBuilder& mesh) {
  constexpr float kLayer = 0.21f;
  for (int layer = 0; layer < 4; ++layer) {
    // Layers cross, and the 2 degrees beyond a right angle add up: 0, 92, 184, 276. The sacks are
    // 0.02 thicker than a layer, so they sink into each other and leave no gap.
    const auto turned = mesh.at(kUp * (kLayer * (static_cast<float>(layer) + 0.5f)), {0, layer * 92, 0});
    mesh.mirrored([&] {
      mesh.paint(varied(rgb(0xefe6cf), layer)).bevelBox({0.28f, 0, 0}, {0.55f, kLayer + 0.02f, 1.1f}, 0.09f);
      mesh.paint(rgb(0x3f8a56)).box({0.28f, 0, 0}, {0.56f, 0.06f, 0.5f});
    });
  }
}

void drawBricks(MeshBuilder& mesh) {
  constexpr float kCourse = 0.16f;
  for (int course = 0; course < 5; ++course) {
    // A quarter turn per course crosses the bricks like a bond. The turn ends with each pass, so
    // the straps below are drawn unturned.
    const auto turned = mesh.at(kUp * (kCourse * (static_cast<float>(course) + 0.5f)), {0, course * 90, 0});
    for (int row = 0; row < 4; ++row) {
      mesh.paint(varied(rgb(0xb9563a), course + row))
          .box({0.27f * (static_cast<float>(row) - 1.5f), 0, 0}, {0.255f, kCourse - 0.012f, 1.06f});
    }
  }
  mesh.paint(kStrap).mirrored([&] { mesh.box({0.3f, 2.5f * kCourse, 0}, {0.04f, 5 * kCourse + 0.01f, 1.085f}); });
}

void drawFruit(MeshBuilder& mesh) {
  constexpr float kSlat = 0.24f;
  // A dark core that closes the view between the slats and lies under the fruit.
  mesh.paint(kTimber.shaded(0.45f)).box(kUp * 0.34f, {1.06f, 0.68f, 1.06f});
  for (int side = 0; side < 4; ++side) {
    const auto turned = mesh.at({}, {0, side * 90, 0});
    // One post per side; the four quarter turns carry it to the four corners.
    mesh.paint(kTimber.shaded(0.8f)).box({0.54f, 0.38f, 0.54f}, {0.1f, 0.76f, 0.1f});
    for (int slat = 0; slat < 3; ++slat) {
      mesh.paint(varied(kTimber, slat + side))
          .box({0, kSlat * (static_cast<float>(slat) + 0.55f), 0.55f}, {1.06f, kSlat - 0.05f, 0.03f});
    }
  }
  for (int fruit = 0; fruit < 16; ++fruit) {
    // The remainder is the column and the whole-number division the row, centred on the middle:
    // from -0.375 to 0.375.
    const Vec2 place = (Vec2(fruit % 4, fruit / 4) - 1.5f) * 0.25f;
    mesh.paint(varied(rgb(0xff8f1f), fruit), kSatin)
        .sphere({place.x, 0.85f - 0.25f * length(place), place.y}, 0.14f, 6);
  }
}

void drawMachine(MeshBuilder& mesh) {
  mesh.paint(kStrap).box(kUp * 0.06f, {0.9f, 0.12f, 1.05f});
  mesh.paint(rgb(0x2f8f7c), kSatin).cylinder({0, 0.48f, -0.42f}, {0, 0.48f, 0.35f}, 0.36f, 12);
  mesh.bevelBox({0, 0.88f, 0}, {0.34f, 0.2f, 0.36f}, 0.03f);
  for (int fin = 0; fin < 5; ++fin) {
    const float z = 0.14f * static_cast<float>(fin) - 0.34f;
    mesh.paint(rgb(0x24705f), kSatin).cylinder({0, 0.48f, z}, {0, 0.48f, z + 0.04f}, 0.4f, 12);
  }
  mesh.paint(rgb(0xc9ced2), kMetal).cylinder({0, 0.48f, 0.35f}, {0, 0.48f, 0.56f}, 0.09f, 8);
}

// In the order of `Goods`. A kind added without a function here would leave a null pointer, which
// `drawPallet` would call.
constexpr std::array<void (*)(MeshBuilder&), kGoodsCount> kGoodsDrawers{drawCartons, drawBarrels, drawSacks,
                                                                        drawBricks,  drawFruit,   drawMachine};

}  // namespace

void drawPallet(MeshBuilder& mesh, Goods goods) {
  drawBoards(mesh);
  // Stays in force until the function returns, so it has to follow the boards, which stand on the
  // ground.
  const auto onDeck = mesh.at(kUp * kDeckTop);
  kGoodsDrawers[static_cast<std::size_t>(goods)](mesh);
}

SceneObject& addPallet(SceneObject& parent, Goods goods) {
  SceneObject& pallet = parent.addChild("Pallet");
  pallet.add<MeshRenderer>(Resources::cached<Mesh>("Freight/Pallet" + std::to_string(static_cast<int>(goods)), [&] {
    MeshBuilder mesh;
    drawPallet(mesh, goods);
    return mesh.shadeGround(0.4f, 0.2f).build();
  }));
  return pallet;
}

void drawRackFrame(MeshBuilder& mesh, float height) {
  constexpr float kBraceRise = 0.9f;
  constexpr Vec2 kCorner{kRackBayWidth / 2 - 0.05f, kRackDepth / 2};
  mesh.paint(rgb(0x2a5fa8), kSatin).mirrored([&] {
    for (const float z : {-kCorner.y, kCorner.y}) mesh.box({kCorner.x, height / 2, z}, {0.09f, height, 0.09f});
    // Counts only whole braces, so none passes the top: a height of 4 gives four, ending at 3.6,
    // and one below 0.9 gives none.
    for (int brace = 0; brace < static_cast<int>(height / kBraceRise); ++brace) {
      // Alternating the starting side makes a zigzag, as each brace begins where the one below it
      // ended.
      const float z = brace % 2 == 0 ? kCorner.y : -kCorner.y;
      const float y = kBraceRise * static_cast<float>(brace);
      mesh.rod({kCorner.x, y, z}, {kCorner.x, y + kBraceRise, -z}, 0.025f, 3);
    }
  });
}

void drawRackShelf(MeshBuilder& mesh, float level) {
  mesh.paint(rgb(0xf07a1e), kSatin);
  // The beams end at the middle of the posts in `drawRackFrame`. Their tops, like the plate's, are
  // 0.005 below `level`, so a pallet standing at `level` does not share a surface with them.
  mesh.mirrored([&] { mesh.box({0, level - 0.07f, kRackDepth / 2}, {kRackBayWidth - 0.1f, 0.13f, 0.07f}); }, kForward);
  mesh.paint(rgb(0x8b9096)).box({0, level - 0.025f, 0}, {kRackBayWidth - 0.2f, 0.04f, kRackDepth - 0.07f});
}

}  // namespace lumbreck
