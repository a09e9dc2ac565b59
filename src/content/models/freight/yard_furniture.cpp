/*
 * Draws the loose objects of a freight yard into the caller's MeshBuilder. The functions keep no
 * state between calls: each sets its own paint, and a shift made with mesh.at ends with its scope.
 * Where parts overlap, as on the traffic cone and the container, their sizes differ slightly so
 * that faces do not share a plane.
 */
#include "content/models/freight/yard_furniture.h"

#include <array>

#include "content/modelling/mesh_builder.h"

namespace lumbreck {
namespace {

constexpr Color kSteel = rgb(0x8d949b);
constexpr Color kDarkSteel = rgb(0x3a3f46);
constexpr Color kSafetyYellow = rgb(0xf2c230);
constexpr Color kOffWhite = rgb(0xf0eee6);

}  // namespace

void drawBarrier(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  constexpr float kBlockLength = 2.4f;
  // Rounding down stretches the blocks to fill the row exactly: a distance of 10 gives 4 blocks at
  // a pitch of 2.5. Below 2.4 there is still one block, which also keeps the next line from
  // dividing by zero.
  const int blocks = std::max(1, static_cast<int>(distance(from, to) / kBlockLength));
  const float pitch = distance(from, to) / static_cast<float>(blocks);
  const auto along = mesh.at(Pose{from, lookRotation(to - from)});
  for (int block = 0; block < blocks; ++block) {
    mesh.paint(block % 2 == 0 ? rgb(0xd24a36) : kOffWhite)
        .taperedBox(kForward * (pitch * (static_cast<float>(block) + 0.5f)), {0.6f, pitch - 0.1f}, {0.2f, pitch - 0.2f},
                    0.85f);
  }
}

void drawFloodlight(MeshBuilder& mesh) {
  const float height = kFloodlightHead.y + 0.3f;
  mesh.paint(rgb(0xb4aea2)).taperedBox({}, {0.8f, 0.8f}, {0.6f, 0.6f}, 0.7f);
  mesh.paint(kSteel).cone({}, kUp * height, 0.15f, 0.08f, 6).box(kUp * height, {1.8f, 0.1f, 0.1f});
  for (const float x : {-0.6f, 0.6f}) {
    // A turn about x tips +z, the way the lamps face, down by 35 degrees.
    const auto tilted = mesh.at({x, height, 0.2f}, {35, 0, 0});
    mesh.paint(kDarkSteel).box({}, {0.7f, 0.5f, 0.25f});
    mesh.paint(rgb(0xfff1cf), kNightLamp).panel(kForward * 0.13f, {0.6f, 0.4f}, kForward);
  }
}

void drawTrafficCone(MeshBuilder& mesh) {
  mesh.paint(rgb(0xf2661e)).box(kUp * 0.025f, {0.42f, 0.05f, 0.42f}).cone({}, kUp * 0.72f, 0.17f, 0.03f, 8);
  // The band must stay wider than the cone under it: at 0.34 the cone's radius is about 0.104
  // against 0.112, and at 0.5 about 0.073 against 0.08.
  mesh.paint(kOffWhite).cone(kUp * 0.34f, kUp * 0.5f, 0.112f, 0.08f, 8);
}

void drawYardContainer(MeshBuilder& mesh, std::uint32_t seed) {
  constexpr std::array kColors{rgb(0xb5452f), rgb(0x2f6ea8), rgb(0xd9a12e), rgb(0x3f8560), rgb(0xc6cacb)};
  constexpr Vec3 kSize = kYardContainerSize;
  const Color color = kColors[seed % kColors.size()];
  mesh.paint(color).box(kUp * (kSize.y / 2), kSize - Vec3(0.1f, 0.04f, 0.14f));
  mesh.paint(color.shaded(0.84f));
  for (int rib = -5; rib <= 5; ++rib) {
    // The ribs stand 0.05 out of each long side of the body but stay 0.02 behind the corner posts.
    mesh.box({0.5f * static_cast<float>(rib), kSize.y / 2, 0}, {0.18f, kSize.y - 0.02f, kSize.z - 0.04f});
  }
  mesh.mirrored([&] {
    mesh.paint(color.shaded(0.7f));
    for (const float z : {-1.f, 1.f}) {
      mesh.box({kSize.x / 2 - 0.09f, kSize.y / 2, z * (kSize.z / 2 - 0.09f)}, {0.18f, kSize.y, 0.18f});
    }
    mesh.paint(kSteel);
    for (const float z : {-0.7f, -0.2f, 0.2f, 0.7f}) {
      mesh.rod({kSize.x / 2 - 0.02f, 0.1f, z}, {kSize.x / 2 - 0.02f, kSize.y - 0.1f, z}, 0.03f, 4);
    }
  });
}

void drawGroundLine(MeshBuilder& mesh, Vec3 from, Vec3 to, Color color) {
  // Lifted by 0.015 so that the paint does not flicker against the ground.
  const auto along = mesh.at(Pose{(from + to) * 0.5f + kUp * 0.015f, lookRotation(to - from)});
  mesh.paint(color).panel({}, {0.18f, distance(from, to)}, kUp);
}

void drawLoadingRamp(MeshBuilder& mesh, Vec3 size) {
  constexpr int kBays = 4;
  constexpr int kTreads = 16;
  constexpr Vec3 kHandrail{0, 0.9f, 0};
  // A share of 0 is the top edge and 1 the foot on the ground: for a size of {2, 1.2, 8}, 0.25
  // gives y = 0.9 and z = 2.
  const auto onSlope = [&](float x, float share) { return Vec3(x, size.y * (1 - share), size.z * share); };
  mesh.paint(kSteel).beam(onSlope(0, 0) - kUp * 0.04f, onSlope(0, 1) - kUp * 0.04f, {size.x, 0.08f});
  mesh.paint(kSteel.shaded(0.75f));
  for (int tread = 1; tread < kTreads; ++tread) {
    mesh.box(onSlope(0, static_cast<float>(tread) / kTreads), {size.x - 0.4f, 0.03f, 0.1f});
  }
  mesh.mirrored([&] {
    const float x = size.x / 2;
    mesh.paint(kSafetyYellow, kSatin).beam(onSlope(x, 0), onSlope(x, 1), {0.14f, 0.3f});
    mesh.rod(onSlope(x, 0.02f) + kHandrail, onSlope(x, 0.98f) + kHandrail, 0.04f, 6);
    for (int post = 0; post <= kBays; ++post) {
      const Vec3 foot = onSlope(x, lerp(0.02f, 0.98f, static_cast<float>(post) / kBays));
      mesh.paint(kSafetyYellow, kSatin).rod(foot, foot + kHandrail, 0.035f, 6);
      mesh.paint(kDarkSteel).rod(flattened(foot), foot, 0.06f, 4);
    }
    // The brace ends at the foot of the second post, at 0.02 + 0.96 / 4 = 0.26, so this number
    // depends on kBays.
    mesh.rod(flattened(onSlope(x, 0.02f)), onSlope(x, 0.26f), 0.04f, 4);
  });
}

}  // namespace lumbreck
