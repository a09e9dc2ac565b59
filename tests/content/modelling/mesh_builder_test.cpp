/*
 * Draws solids and panels with a MeshBuilder and measures the triangles that result, and checks
 * the noise function beside them. A solid's signed volume shows in one number whether it is
 * closed, has the right size and faces outward. The scopes that the builder returns are held in
 * named variables, because their end is what restores the earlier state.
 */
#include "content/modelling/mesh_builder.h"

#include <gtest/gtest.h>

#include "engine/core/noise.h"

namespace lumbreck {
namespace {

/// Positive for a closed surface that faces outward. Fails the test where a normal disagrees with its triangle.
float enclosedVolume(const MeshData& mesh) {
  // Sums the signed tetrahedra between the origin and each triangle. For a closed surface the
  // parts outside it cancel, wherever the origin lies.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vec3 area = cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                            mesh.vertices[mesh.indices[i + 2]].position - a.position);
    // The small tolerance lets triangles without area pass, whose cross product is zero but for
    // rounding.
    EXPECT_GE(dot(area, a.normal), -1e-6f);
    volume += dot(area, a.position) / 6;
  }
  return volume;
}

// The volumes come from the textbook formulas: the L-shaped outline has an area of 2 + 1 = 3, so a
// sweep of length 2 gives 6. With 96 sides a round solid falls short by less than 0.1 percent,
// well within the tolerance of 0.03.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoInAMirror) {
  const Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // extrudeY takes the outline the other way round from extrudeX and sweep to face outward.
  const Outline backward(ell.rbegin(), ell.rend());
  const struct {
    const char* name;
    float volume;
    std::function<void(MeshBuilder&)> draw;
  } solids[] = {
      {"box", 6,
       [](MeshBuilder& mesh) {
         mesh.box({}, {1, 2, 3});
       }},
      {"bevelBox", 5.885f,
       [](MeshBuilder& mesh) {
         // The edges add up to 24 and each loses a strip of 0.1 × 0.1 / 2, about 0.12 in all;
         // where the strips meet at the corners they overlap, which gives back a little.
         mesh.bevelBox({}, {1, 2, 3}, 0.1f);
       }},
      {"beam", 2,
       [](MeshBuilder& mesh) {
         mesh.beam({}, {0, 2, 0}, {1, 1});
       }},
      {"cylinder", 2 * kPi,
       [](MeshBuilder& mesh) {
         mesh.cylinder({}, {2, 0, 0}, 1, 96);
       }},
      {"cone", kPi,
       [](MeshBuilder& mesh) {
         mesh.cone({}, {0, -3, 0}, 1, 0, 96);
       }},
      {"ellipsoid", 8 * kPi / 3,
       [](MeshBuilder& mesh) {
         mesh.ellipsoid({}, {1, 2, 1}, 96);
       }},
      {"lathe", kPi,
       [](MeshBuilder& mesh) {
         mesh.lathe({{0, 3}, {1, 0}}, 96);
       }},
      {"extrudeX", 3, [&](MeshBuilder& mesh) { mesh.extrudeX(ell, 0, 1); }},
      {"extrudeY", 3, [&](MeshBuilder& mesh) { mesh.extrudeY(backward, 0, 1); }},
      {"sweep", 6,
       [&](MeshBuilder& mesh) {
         mesh.sweep(ell, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
       }},
  };
  for (const auto& solid : solids) {
    SCOPED_TRACE(solid.name);
    MeshBuilder mesh;
    mesh.mirrored([&] {
      const auto aside = mesh.at({3, 1, 2}, {20, 30, 0});
      solid.draw(mesh);
    });
    // The mesh holds the solid and its mirror image, hence the half. If the image kept the winding
    // of the original, its volume would be negative and the two would cancel to zero.
    EXPECT_NEAR(enclosedVolume(mesh.data()) / 2, solid.volume, 0.03f);
  }
}

TEST(MeshBuilder, AScopePutsBackTransformAndPaint) {
  MeshBuilder mesh;
  {
    const auto aside = mesh.at({5, 0, 0});
    mesh.paint(kBlack, kGlowing);
  }
  // A panel of 2 × 2 about the origin has its first corner at -1, -1. Had the offset of the scope
  // survived, x would be 4.
  const Vertex vertex = mesh.panel({}, {2, 2}, -kForward).data().vertices[0];
  EXPECT_EQ(vertex.position, Vec3(-1, -1, 0));
  EXPECT_EQ(vertex.color, pack(kWhite));
}

TEST(Noise, TilesAtItsPeriodAndFollowsItsSeed) {
  const Vec2 point(-1.3f, 2.6f);
  // The shift of 4 and -8 is one period of 4 along x and two back along y, so the value must
  // return.
  EXPECT_NEAR(fractalNoise(point, 3, 7, 4), fractalNoise(point + Vec2(4, -8), 3, 7, 4), 1e-4f);
  EXPECT_NE(fractalNoise(point, 3, 7), fractalNoise(point, 3, 8));
}

}  // namespace
}  // namespace lumbreck
