/*
 * Models the puzzle's pieces in code from simple solids. Meshes that take no arguments are built
 * once and kept in Resources under a name, while those that depend on a palette, a variant or a
 * length are built anew on each call. addBlockage and addExplosion go further and add objects to
 * the scene, and addBlockage picks between a wagon, a heap of props and track works, then fences
 * it with a cordon.
 */
#include "content/scenes/track_puzzle/puzzle_models.h"

#include "content/modelling/mesh_builder.h"
#include "content/models/effects/fireball.h"
#include "content/models/trains/train_kind.h"
#include "content/models/trains/wagon_model.h"
#include "content/scenery/props/props.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::track_puzzle {
namespace {

// Heights are measured from the top of the rails, so the ground is negative.
constexpr float kGround = -kGroundBelowRail;
constexpr float kHeapLength = 8;
constexpr Color kCoinGold = rgb(0xffc526);
constexpr Color kCone = rgb(0xff7a1e);
constexpr Finish kBright{.glow = 90};

// An odd number of stripes makes both ends red. At width 6 a stripe is about 0.86 wide, and the
// first is centred about 2.57 left of the middle.
void addStripedBoard(MeshBuilder& mesh, Vec3 center, float width) {
  constexpr int kStripes = 7;
  const float stripe = width / kStripes;
  for (int index = 0; index < kStripes; ++index) {
    mesh.paint(index % 2 == 0 ? kWarningRed : kOffWhite, kBright);
    mesh.box(center + kRight * (stripe * (static_cast<float>(index) + 0.5f) - width / 2), {stripe, 1, 0.7f});
  }
}

/// A striped board with lamps at either end of a blockage, so that it stands out on any ground and at any hour.
std::shared_ptr<Mesh> cordonMesh(float length) {
  // The boards stand one unit clear of the blockage: for a length of 8 they are at z 5 and -5.
  const float z = length / 2 + 1;
  MeshBuilder mesh;
  const auto addEnd = [&] {
    addStripedBoard(mesh, {0, 1.2f, z}, 6);
    mesh.mirrored([&] {
      mesh.paint(kIron).box({2.6f, 0.2f, z}, {0.3f, 1.6f, 0.3f});
      mesh.paint(kWarningYellow, kGlowing).sphere({2.6f, 2.1f, z}, 0.42f, 8);
    });
  };
  // addEnd models one end, with its inner mirroring supplying the second post and lamp. Mirroring
  // that along the track gives the other end, four lamps in all.
  return mesh.mirrored(addEnd, kForward).build();
}

std::shared_ptr<Mesh> trackWorksMesh(const Palette& palette) {
  MeshBuilder mesh;
  mesh.paint(palette.soil.shaded(0.9f)).cone({-0.6f, kGround, 0}, {-0.6f, 1.7f, 0}, 2.6f, 0.4f, 9);
  mesh.paint(kWarningYellow).bevelBox({2.4f, 0.4f, 0}, {1.7f, 1.8f, 2.6f}, 0.2f);
  for (const Vec3& foot : {Vec3(-3.6f, kGround, -2), Vec3(-3.6f, kGround, 2), Vec3(3.4f, kGround, 2.8f)}) {
    mesh.paint(kCone, kBright).cone(foot, foot + kUp * 1.8f, 0.6f, 0.1f, 8);
  }
  return mesh.build();
}

/// Props piled on the line.
void addHeap(SceneObject& parent, const Palette& palette, Prop prop, int count, float scale, int variant) {
  // Seeded by the variant, so the same variant gives the same heap whenever the level is built.
  Random random(variant);
  PropBatch heap(palette);
  for (int index = 0; index < count; ++index) {
    const float turn = 360.f * static_cast<float>(index) / static_cast<float>(count);
    // The props go round in a circle, alternately near and far. Two log piles therefore lie on the
    // track's axis, one 1.2 ahead of the middle and one 2.7 behind it.
    const Vec3 spot = axisAngle(kUp, turn) * kForward * (index % 2 == 0 ? 1.2f : 2.7f);
    // Log piles stay within 20 degrees of a quarter turn, while other props may face anywhere.
    const float heading = prop == Prop::LogPile ? random.range(70, 110) : random.range(0, 360);
    // Sunk a little, so that uneven undersides do not seem to float.
    heap.add(prop, index, spot - kUp * 0.25f, heading, scale * random.range(0.85f, 1.15f));
  }
  heap.attachTo(parent, PropDetail::Board);
}

// `corner` is the outer edge in x but the centre of the first row in z. Rows advance along the
// track, not upwards. Colouring by column plus row keeps the pattern chequered for even widths
// too, where the parity of `square` alone would give stripes.
void addChequers(MeshBuilder& mesh, Vec3 corner, int across, int along, Vec3 size) {
  for (int square = 0; square < across * along; ++square) {
    const int column = square % across;
    const int row = square / across;
    mesh.paint((column + row) % 2 == 0 ? kOffWhite : kIron.shaded(0.6f), kBright);
    mesh.box(corner + size * Vec3(static_cast<float>(column) + 0.5f, 0, row), size);
  }
}

void addPlatform(MeshBuilder& mesh, const Palette& palette) {
  constexpr float kLength = 44;
  // The platform reaches from z -40 to 4, so it ends just past the arch at z 0.
  const Vec3 middle{-kPlatformEdge - kPlatformWidth / 2, 0, -kLength / 2 + 4};
  mesh.paint(palette.masonry).box(middle + kUp * 0.2f, {kPlatformWidth, 1.6f, kLength});
  // Slightly larger than the masonry, so that their sides do not coincide and flicker. Its top is
  // exactly at kPlatformHeight, and the yellow line lies 0.02 above that for the same reason.
  mesh.paint(kPaving).box(middle + kUp * (kPlatformHeight - 0.05f), {kPlatformWidth + 0.1f, 0.1f, kLength + 0.1f});
  mesh.paint(kWarningYellow).panel({-kPlatformEdge - 0.6f, kPlatformHeight + 0.02f, middle.z}, {0.35f, kLength}, kUp);
  for (const float z : {-12.f, -4.f, 4.f, 12.f}) {
    mesh.paint(palette.railway).rod(middle + Vec3(-1.2f, 1, z), middle + Vec3(-1.2f, 4.6f, z), 0.16f);
  }
  // Still in the railway colour of the posts. The roof is 28 long and so overhangs the outer posts
  // by 2 at both ends.
  mesh.taperedBox(middle + Vec3(-1.2f, 4.6f, 0), {3.8f, 28}, {0.2f, 26}, 0.9f);
}

}  // namespace

std::shared_ptr<Mesh> coinMesh() {
  return Resources::cached<Mesh>("TrackPuzzle/Coin", [] {
    MeshBuilder mesh;
    // Comes before the shapes so that it tilts all of them; the lathe alone would give a coin
    // lying flat.
    mesh.rotate({60, 0, 0});
    mesh.paint(kCoinGold, {.gloss = 170, .glow = 90});
    mesh.lathe({{1.05f, -0.2f}, {1.3f, -0.12f}, {1.3f, 0.12f}, {1.05f, 0.2f}}, 14);
    // The inner discs are thicker than the rim, 0.22 and 0.27 against 0.2 from the middle, so they
    // stand out on both faces. Four sides make the last one a square emblem.
    mesh.paint(rgb(0xf09a12), kBright).cylinder(kUp * -0.22f, kUp * 0.22f, 0.92f, 14);
    mesh.paint(rgb(0xffe88a), kBright).cylinder(kUp * -0.27f, kUp * 0.27f, 0.55f, 4);
    return mesh.build();
  });
}

std::shared_ptr<Mesh> crateMesh() {
  return Resources::cached<Mesh>("TrackPuzzle/Crate", [] {
    MeshBuilder mesh;
    mesh.paint(rgb(0x6b4526)).box({}, Vec3(1.66f));
    mesh.paint(rgb(0xe8b66c), {.glow = 40});
    // Each box is longer than the dark core in one direction and narrower in the other two.
    // Together they raise a light panel by 0.03 on all six faces and leave the core as a frame.
    mesh.box({}, {1.72f, 1.2f, 1.2f}).box({}, {1.2f, 1.72f, 1.2f}).box({}, {1.2f, 1.2f, 1.72f});
    return mesh.build();
  });
}

std::shared_ptr<Mesh> boatMesh(int variant) {
  static constexpr Color kHulls[] = {rgb(0xc8402f), rgb(0x1f4f86), rgb(0xf0b830), rgb(0x2c7a5a)};
  const Color hull = kHulls[variant % std::size(kHulls)];
  // Half of the outline, from bow to stern. It starts and ends at x 0, where the mirrored half
  // joins on.
  const Outline plan = symmetricOutline({{0, 8}, {1.5f, 6}, {2.4f, 2.5f}, {2.5f, -4}, {1.9f, -6.5f}, {0, -6.8f}});
  MeshBuilder mesh;
  mesh.paint(hull, kSatin).loft({layerAt(plan, kUp * -0.4f, {0.75f, 0.88f}), layerAt(plan, kUp * 1.3f)});
  mesh.paint(rgb(0xd9b584))
      .loft({layerAt(plan, kUp * 1.2f, {0.84f, 0.92f}), layerAt(plan, kUp * 1.35f, {0.84f, 0.92f})});
  mesh.paint(kOffWhite).bevelBox({0, 2.2f, 1}, {3, 1.8f, 4.6f}, 0.2f);
  // The glass sticks out 0.03 beyond the cabin at the sides and the front, and ends inside it at
  // the back.
  mesh.paint(kWindowGlass, kLitWindow).box({0, 2.45f, 1.3f}, {3.06f, 0.7f, 4.06f});
  mesh.paint(hull).bevelBox({0, 3.2f, 1}, {3.3f, 0.25f, 5}, 0.1f);
  mesh.paint(kIron).cylinder({0, 3.2f, -0.3f}, {0, 4.3f, -0.5f}, 0.5f, 8);
  for (const float x : {-0.9f, 0.9f}) mesh.paint(kTimber).bevelBox({x, 1.9f, -3.8f + x / 2}, Vec3(1.4f), 0.08f);
  mesh.paint(rgb(0xcfe6ee)).extrudeY(roundedOutline(plan, 1), -0.1f, 0.08f);
  return mesh.build();
}

std::shared_ptr<Mesh> bridgeMesh(const Palette& palette) {
  constexpr float kHalfSpan = kRiverWidth / 2 + 1;
  constexpr float kSide = 3.2f;
  constexpr int kPanels = 8;
  Points arch;
  for (int joint = 0; joint <= kPanels; ++joint) {
    // A parabola over -1 to 1: the ends are at -0.6, level with the deck, and the middle joint
    // rises to 3.6.
    const float along = 2.f * static_cast<float>(joint) / kPanels - 1;
    arch.push_back({kSide, 4.2f * (1 - square(along)) - 0.6f, along * kHalfSpan});
  }
  MeshBuilder mesh;
  mesh.paint(kIron).box({0, -1.2f, 0}, {2 * kSide, 0.8f, 2 * kHalfSpan});
  mesh.mirrored([&] {
    mesh.paint(palette.railway.shaded(1.15f)).tube(arch, 0.36f);
    mesh.box({kSide, -0.9f, 0}, {0.5f, 1.2f, 2 * kHalfSpan});
    for (const Vec3& joint : arch) mesh.rod({kSide, -1, joint.z}, joint, 0.13f);
  });
  mesh.paint(palette.masonry);
  // The piers reach from -0.45 down to -8.45, below kWaterLevel, so no gap shows above the river.
  for (const float z : {-kHalfSpan, kHalfSpan}) mesh.box({0, -4.45f, z}, {2 * kSide + 1.8f, 8, 4});
  return mesh.build();
}

std::shared_ptr<Mesh> terminusMesh(const Palette& palette) {
  constexpr float kHalfArch = 4.5f;
  MeshBuilder mesh;
  addPlatform(mesh, palette);
  // Nine squares of width 1 span the arch exactly, and the two rows are centred at z -0.5 and 0.5,
  // on either side of the posts' line.
  addChequers(mesh, {-kHalfArch, 7, -0.5f}, 9, 2, {1, 1.4f, 1});
  mesh.mirrored([&] {
    mesh.paint(kWarningRed, kSatin).cylinder({kHalfArch + 0.3f, kGround, 0}, {kHalfArch + 0.3f, 8, 0}, 0.4f, 8);
    mesh.paint(kCoinGold, kBright).sphere({kHalfArch + 0.3f, 8.4f, 0}, 0.65f, 8);
  });
  return mesh.build();
}

std::shared_ptr<Mesh> deadEndMesh() {
  return Resources::cached<Mesh>("TrackPuzzle/DeadEnd", [] {
    MeshBuilder mesh;
    addStripedBoard(mesh, {0, 1.3f, 0.1f}, 5.2f);
    for (const float x : {-2.2f, 2.2f}) mesh.paint(kIron).box({x, 0.2f, 0.1f}, {0.3f, 1.6f, 0.3f});
    mesh.paint(kWarningRed, kGlowing).sphere({0, 2.2f, 0.1f}, 0.45f, 8);
    return mesh.build();
  });
}

float addBlockage(SceneObject& parent, Mark mark, const Palette& palette, int variant) {
  static constexpr WagonKind kWagons[] = {WagonKind::Tank, WagonKind::Container, WagonKind::Box, WagonKind::Timber};
  switch (mark) {
    case Mark::Wagon: addWagon(parent, kWagons[variant % std::size(kWagons)], variant); break;
    case Mark::Rocks: addHeap(parent, palette, Prop::Boulder, 6, 1.8f, variant); break;
    case Mark::Logs: addHeap(parent, palette, Prop::LogPile, 2, 1.5f, variant); break;
    case Mark::Sheep: addHeap(parent, palette, Prop::Sheep, 7, 1.9f, variant); break;
    default: parent.add<MeshRenderer>(trackWorksMesh(palette));
  }
  // The cordon and the caller get the same length, so what is fenced matches what is blocked.
  const float length = mark == Mark::Wagon ? kCarLength : kHeapLength;
  // A child of its own, because the track works put their renderer on the parent itself.
  parent.addChild("Cordon").add<MeshRenderer>(cordonMesh(length));
  return length;
}

SceneObject& addExplosion(SceneObject& parent, Vec3 position) {
  constexpr float kSize = 13;
  return addFireball(parent, position, kSize);
}

}  // namespace lumbreck::track_puzzle
