/*
 * Draws the goods that trains carry, within the box that a table gives for each kind. `addLoad`
 * looks up the kind's size and draw function and has it drawn twice, in detail and plain for far
 * away. Both meshes come from a cache keyed by kind, colour and level of detail, so equal loads
 * share them. Skids, cradles and the stack of round things are helpers that several kinds use.
 */
#include "content/models/freight/loads.h"

#include <fmt/core.h>

#include <array>

#include "content/models/trains/car_design.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr std::array kColors{rgb(0x2f6fb0), rgb(0xc4452f), rgb(0x2f8a62), rgb(0xe08a26), rgb(0x2a9aa8), rgb(0xd8d4c8)};
constexpr Color kDeal = rgb(0xd2ab6e);
constexpr float kSkidHeight = 0.16f;
/// From here on a load is drawn plain: its ribs, boards and turns are a pixel or two across, and a yard seen far off
/// along the line would cost as many triangles as the one the crane works in.
constexpr float kPlainFrom = 250;
constexpr int kPlainSides = 6;
constexpr int kPlainRimSides = 10;

// The skids' height is where the goods begin, so the functions that call this start measuring from
// `kSkidHeight`.
void addSkids(MeshBuilder& mesh, Vec3 size) {
  mesh.paint(kDeal.shaded(0.6f));
  for (const float z : {-0.33f, 0.33f}) mesh.box({0, kSkidHeight / 2, z * size.z}, {size.x, kSkidHeight, 0.22f});
}

void addContainerDoors(MeshBuilder& mesh, Vec3 size) {
  // Draws the end at +z only; the caller mirrors it. The set-back of 0.04 lets the bars, 0.03 in
  // radius, touch the wall behind them and still stop 0.01 short of the load's full length.
  const float z = size.z / 2 - 0.04f;
  mesh.paint(kUnderframe).box({0, size.y / 2, z - 0.02f}, {0.04f, size.y - 0.3f, 0.02f});
  mesh.paint(kSteel);
  for (const float x : {-0.8f, -0.3f, 0.3f, 0.8f}) {
    mesh.rod({x, 0.12f, z}, {x, size.y - 0.12f, z}, 0.03f, 4).box({x + 0.1f, 1, z}, {0.26f, 0.05f, 0.05f});
  }
}

void drawContainer(MeshBuilder& mesh, Vec3 size, Color color, bool plain) {
  constexpr int kRibs = 13;
  constexpr float kPost = 0.17f;
  // From afar the ribs, which stand proud of the darker walls and cover about half of them, blend with those.
  if (plain) {
    mesh.paint(color.shaded(0.9f), kSatin).box(kUp * (size.y / 2), size);
    // The plain box fills the full width, so the sign has to stand 0.01 off it. In the detailed
    // version the ribs end 0.02 short of that width, and the sign can sit right at it.
    mesh.paint(rgb(0xf1efe6)).mirrored([&] { mesh.panel({size.x / 2 + 0.01f, 1.85f, 1.5f}, {1.7f, 0.5f}, kRight); });
    return;
  }
  // The middle of a corner post, placed so that its outer faces meet the load's size: (2.44 -
  // 0.17) / 2 = 1.135, and half a post more gives 1.22, half the width.
  const Vec3 corner = (size - kPost) / 2.f;
  mesh.paint(color.shaded(0.84f), kSatin).box(kUp * (size.y / 2), size - 0.14f);
  mesh.paint(color, kSatin);
  for (int rib = 0; rib < kRibs; ++rib) {
    // Spreads the ribs evenly from end to end. For a length of 6.1 they run from -2.65 to 2.65,
    // 5.3 / 12 = 0.44 apart and 0.24 wide.
    const float z = (static_cast<float>(rib) / (kRibs - 1) - 0.5f) * (size.z - 0.8f);
    mesh.box({0, size.y / 2, z}, {size.x - 0.04f, size.y - 0.06f, 0.24f});
  }
  mesh.mirrored([&] {
    mesh.paint(color.shaded(0.72f), kSatin);
    for (const float y : {kPost / 2, size.y - kPost / 2}) {
      mesh.box({corner.x, y, 0}, {kPost, kPost, size.z - 2 * kPost});
      // Half a beam, from the middle to the corner, which its mirror image completes. It is 0.01
      // thinner than the posts so that their faces do not coincide.
      for (const float z : {-corner.z, corner.z})
        mesh.box({corner.x / 2, y, z}, {corner.x, kPost - 0.01f, kPost - 0.01f});
    }
    for (const float z : {-corner.z, corner.z}) mesh.box({corner.x, size.y / 2, z}, {kPost, size.y, kPost});
    mesh.paint(rgb(0xf1efe6)).panel({size.x / 2, 1.85f, 1.5f}, {1.7f, 0.5f}, kRight);
  });
  mesh.mirrored([&] { addContainerDoors(mesh, size); }, kForward);
}

void drawCrate(MeshBuilder& mesh, Vec3 size, Color color, bool plain) {
  constexpr int kBoards = 6;
  constexpr float kBatten = 0.16f;
  if (plain) {
    mesh.paint(kDeal.shaded(0.86f)).box(kUp * (size.y / 2), size);
    return;
  }
  addSkids(mesh, size);
  // Leaves 0.04 at the top, so the battens stand above the boards: (1.8 - 0.16 - 0.04) / 6 = 0.267
  // a board, ending at 1.76.
  const float board = (size.y - kSkidHeight - 0.04f) / kBoards;
  for (int row = 0; row < kBoards; ++row) {
    // The remainder runs 0, 2, 1 and repeats, so neighbouring boards differ in shade.
    mesh.paint(kDeal.shaded(0.9f + 0.06f * static_cast<float>(row * 2 % 3)))
        .box({0, kSkidHeight + board * (static_cast<float>(row) + 0.5f), 0}, {size.x - 0.1f, board, size.z - 0.1f});
  }
  const float end = (size.z - kBatten) / 2;
  const float middle = (size.y + kSkidHeight) / 2;
  mesh.paint(kDeal.shaded(0.72f));
  for (const float z : {-end, 0.f, end}) mesh.box({0, middle, z}, {size.x, size.y - kSkidHeight, kBatten});
  mesh.mirrored([&] {
    const float x = size.x / 2 - 0.04f;
    mesh.paint(kDeal.shaded(0.76f)).beam({x, 0.25f, -end}, {x, size.y - 0.1f, 0}, {0.06f, kBatten});
    // Lies 0.01 outside the boards, between the middle batten and the one at the end.
    mesh.paint(color).panel({x, middle, end / 2}, {0.7f, 0.55f}, kRight);
  });
}

/// Round things of that radius, laid lengthways three, two and three high between two straps.
template <class Draw>
void stackRounds(MeshBuilder& mesh, Vec3 size, float radius, bool plain, Draw draw) {
  // Without skids the rounds keep their height, so the load does not drop when it turns plain.
  if (!plain) addSkids(mesh, size);
  int index = 0;
  for (int row = 0; row < 3; ++row) {
    // The middle row starts at -0.5 and holds two, at -0.5 and 0.5; the others hold three, at -1,
    // 0 and 1. The steps are exact in floating point, so the last one is not lost.
    for (float x = row == 1 ? -0.5f : -1; x <= 1; ++x) {
      // Rounds that nestle rise by the square root of 3, about 1.73, times their radius per row.
      // For 0.29 the top of the stack is 0.16 + 0.29 * 5.46 = 1.74, which meets the underside of a
      // strap in a load 1.8 high.
      draw(Vec3(2 * radius * x, kSkidHeight + radius * (1 + 1.73f * static_cast<float>(row)), 0), index++);
    }
  }
  if (plain) return;
  const float side = 3 * radius + 0.02f;
  mesh.paint(kSafetyYellow);
  for (const float z : {-0.33f * size.z, 0.33f * size.z}) {
    mesh.box({0, size.y - 0.03f, z}, {2 * side, 0.06f, 0.14f});
    mesh.mirrored([&] { mesh.box({side, size.y / 2, z}, {0.08f, size.y - 0.01f, 0.13f}); });
  }
}

void drawPipes(MeshBuilder& mesh, Vec3 size, Color color, bool plain) {
  constexpr float kRadius = 0.29f;
  const Vec3 half = kForward * (size.z / 2);
  const int sides = plain ? kPlainSides : 10;
  stackRounds(mesh, size, kRadius, plain, [&](Vec3 middle, int) {
    mesh.paint(color, kGlossy).cylinder(middle - half, middle + half, kRadius, sides).paint(kRubber);
    // The dark discs lie a little beyond the cylinder's ends, 0.006 for a length of 3, so they
    // cover its caps. The 0.05 left round them shows as the pipe's wall.
    for (const float end : {-1.f, 1.f})
      mesh.disc(middle + half * (end * 1.004f), kRadius - 0.05f, kForward * end, sides);
  });
}

void drawTimber(MeshBuilder& mesh, Vec3 size, Color, bool plain) {
  constexpr float kRadius = 0.29f;
  const int sides = plain ? kPlainSides : 8;
  stackRounds(mesh, size, kRadius, plain, [&](Vec3 middle, int log) {
    // Draws each end in by 0, 0.05, 0.1 or 0.15 in turn, so the logs' ends are uneven yet never
    // pass the load's length.
    const Vec3 half = kForward * (size.z / 2 - 0.05f * static_cast<float>(log * 5 % 4));
    mesh.paint(rgb(0x755236).shaded(0.85f + 0.1f * static_cast<float>(log % 4)))
        .cylinder(middle - half, middle + half, kRadius, sides)
        .paint(rgb(0xe2c48c));
    for (const float end : {-1.f, 1.f})
      mesh.disc(middle + half * (end * 1.004f), kRadius - 0.04f, kForward * end, sides);
  });
}

void addCradle(MeshBuilder& mesh, Vec3 size, bool plain) {
  mesh.paint(kDeal.shaded(0.62f)).box(kUp * 0.05f, {size.x, 0.1f, size.z});
  if (plain) return;
  // The wedges' inner slopes lie about 0.9 from the axle of a cable drum, whose radius is 0.9, so
  // they seem to hold it. Mirroring along z puts one on either side.
  mesh.mirrored([&] { mesh.extrudeX({{0.35f, 0.1f}, {0.95f, 0.1f}, {0.8f, 0.5f}}, -0.85f, 0.85f, 0); }, kForward);
}

void drawCableDrum(MeshBuilder& mesh, Vec3 size, Color color, bool plain) {
  const float radius = (size.y - 0.1f) / 2;
  // The axle's height puts the rim on the cradle: for a height of 1.9 the radius is 0.9 and the
  // middle is at 1, so the lowest point is at 0.1, the thickness of the cradle's base.
  const auto onAxle = [&](float x) { return Vec3(x, size.y - radius, 0); };
  addCradle(mesh, size, plain);
  if (plain) {
    // The cable's turns, alike from afar.
    mesh.paint(color.shaded(0.89f), kSatin).rod(onAxle(-0.7f), onAxle(0.7f), radius - 0.18f, kPlainSides);
    mesh.mirrored([&] { mesh.paint(kDeal).cylinder(onAxle(0.7f), onAxle(0.84f), radius, kPlainRimSides); });
    return;
  }
  // Seven bands, each 0.2 wide, fill the space from -0.7 to 0.7 between the flanges. The test for
  // even turns also holds for negative ones.
  for (int turn = -3; turn <= 3; ++turn) {
    const float x = 0.2f * static_cast<float>(turn);
    mesh.paint(color.shaded(turn % 2 == 0 ? 1 : 0.75f), kSatin)
        .rod(onAxle(x - 0.1f), onAxle(x + 0.1f), radius - 0.18f, 16);
  }
  mesh.mirrored([&] {
    mesh.paint(kDeal).cylinder(onAxle(0.7f), onAxle(0.84f), radius, 18);
    mesh.paint(kEquipment).cylinder(onAxle(0.84f), onAxle(0.9f), 0.24f, 8);
  });
}

void drawTransformer(MeshBuilder& mesh, Vec3 size, Color color, bool plain) {
  const Color enamel = lerp(color, rgb(0x8d9794), 0.6f);
  if (plain) {
    // The fins, which stand out to the full width along most of its length.
    mesh.paint(enamel.shaded(0.88f), kSatin).box({0, 0.7f, 0}, {size.x, 1.1f, size.z - 0.2f});
    mesh.paint(enamel, kSatin).box({0, 1.26f, 0}, {1.45f, 0.07f, size.z});
    mesh.cylinder({-0.6f, 1.58f, -0.95f}, {0.6f, 1.58f, -0.95f}, 0.27f, kPlainSides);
    return;
  }
  addSkids(mesh, size);
  mesh.paint(enamel, kSatin).bevelBox({0, 0.7f, 0}, {1.3f, 1.1f, size.z - 0.2f}, 0.06f);
  // The drum on top sets the load's height: 1.58 + 0.27 = 1.85.
  mesh.box({0, 1.26f, 0}, {1.45f, 0.07f, size.z}).cylinder({-0.6f, 1.58f, -0.95f}, {0.6f, 1.58f, -0.95f}, 0.27f, 10);
  mesh.paint(enamel.shaded(0.8f), kSatin);
  // One box right through the tank makes a fin on both sides: the width of 2 leaves 0.35 showing
  // beyond each face of a tank 1.3 wide.
  for (int fin = -4; fin <= 4; ++fin) mesh.box({0, 0.7f, 0.23f * static_cast<float>(fin)}, {size.x, 0.85f, 0.07f});
  mesh.paint(rgb(0x8a4a2c), kGlossy);
  for (const float z : {-0.2f, 0.35f, 0.9f}) {
    const auto insulator = mesh.at({0, 1.29f, z});
    mesh.lathe(
        {{0.09f, 0}, {0.18f, 0.1f}, {0.08f, 0.18f}, {0.16f, 0.27f}, {0.07f, 0.35f}, {0.14f, 0.43f}, {0.02f, 0.55f}}, 7);
  }
  mesh.paint(kSafetyYellow)
      .mirrored(
          [&] {
            mesh.panel({0, 0.8f, size.z / 2 - 0.09f}, {0.4f, 0.4f}, kForward);
          },
          kForward);
}

void drawCoil(MeshBuilder& mesh, Vec3 size, Color color, bool plain) {
  const float radius = (size.y - 0.1f) / 2;
  const auto onAxle = [&](float x) { return Vec3(x, size.y - radius, 0); };
  addCradle(mesh, size, plain);
  if (plain) {
    mesh.paint(rgb(0xc3c9cf), kGlossy).cylinder(onAxle(-0.75f), onAxle(0.75f), radius - 0.02f, kPlainRimSides);
    mesh.mirrored([&] { mesh.paint(color, kSatin).rod(onAxle(0.36f), onAxle(0.48f), radius, kPlainRimSides); });
    return;
  }
  // Slightly smaller than the full radius, so the two straps below stand 0.02 proud of the steel.
  mesh.paint(rgb(0xc3c9cf), kGlossy).cylinder(onAxle(-0.75f), onAxle(0.75f), radius - 0.02f, 20);
  mesh.mirrored([&] {
    mesh.paint(color, kSatin).rod(onAxle(0.36f), onAxle(0.48f), radius, 20);
    // The two discs step outwards by 0.005, from the end at 0.75, so the dark one lies on top and
    // reads as the hole.
    mesh.paint(rgb(0x969da5), kSatin).disc(onAxle(0.755f), 0.6f, kRight, 16);
    mesh.paint(kRubber).disc(onAxle(0.76f), 0.33f, kRight, 14);
  });
}

// The size serves both `loadSize` and the drawing, so the space that callers reserve matches the
// mesh. The shared signature is why `drawTimber` takes a colour that it does not use.
struct Design {
  Vec3 size;
  /// Plain is its outline in the colours it shows from afar, with no small parts.
  void (*draw)(MeshBuilder& mesh, Vec3 size, Color color, bool plain);
};

/// In the order of `Load`.
constexpr std::array kDesigns{Design{{2.44f, 2.6f, 6.1f}, drawContainer}, Design{{2.1f, 1.8f, 2.7f}, drawCrate},
                              Design{{1.9f, 1.8f, 3}, drawPipes},         Design{{1.9f, 1.8f, 3}, drawTimber},
                              Design{{1.9f, 1.9f, 2.1f}, drawCableDrum},  Design{{2, 1.85f, 2.6f}, drawTransformer},
                              Design{{1.9f, 1.8f, 2.1f}, drawCoil}};

}  // namespace

// A kind with no row in the table throws here instead of reading past its end.
Vec3 loadSize(Load load) { return kDesigns.at(static_cast<std::size_t>(load)).size; }

SceneObject& addLoad(SceneObject& parent, Load load, int variant) {
  // Wraps round the six colours, so variant 8 gives colour 2. A negative variant becomes a huge
  // unsigned number first and so still gives a valid index.
  const std::size_t color = static_cast<std::size_t>(variant) % kColors.size();
  const auto drawn = [&](bool plain) {
    // The key has to name everything that changes the mesh, or different loads would share one. A
    // crate of variant 8 in detail is "Loads/1/2/false".
    return Resources::cached<Mesh>(fmt::format("Loads/{}/{}/{}", static_cast<int>(load), color, plain), [&] {
      const Design& design = kDesigns.at(static_cast<std::size_t>(load));
      MeshBuilder builder;
      design.draw(builder, design.size, kColors[color], plain);
      return builder.shadeGround(0.5f, 0.25f).build();
    });
  };
  SceneObject& object = parent.addChild("Load");
  auto& renderer = object.add<MeshRenderer>(drawn(false));
  // Both meshes are fetched now, so the change at that distance only swaps them.
  renderer.lods = {{kPlainFrom, drawn(true)}};
  return object;
}

}  // namespace lumbreck
