/*
 * Keeps a row of measures for each kind of vehicle and builds the parts that set a kind apart,
 * such as a load bed or a roof rack. `designOf` hands out a row, and the row carries a pointer to
 * its own fittings function, so that drawing needs no switch over the kinds. The fittings mix
 * measures from the row with fixed numbers in the same space, where z = 0 is mid-length and y = 0
 * the ground, so a changed row may need changed numbers there too. A paint stays in force for the
 * shapes after it, which makes the order of calls matter.
 */
#include "content/models/vehicles/vehicle_design.h"

namespace lumbreck {
namespace {

constexpr Color kTrim = rgb(0x25272b);
constexpr Color kCream = rgb(0xeeeadf);
constexpr float kTyreInset = 0.1f;

void addLoadBed(MeshBuilder& mesh, const VehicleDesign& design, Color paint) {
  const float side = design.halfWidth() - 0.1f;
  mesh.paint(paint, kGlossy).mirrored([&] { mesh.bevelBox({side, 1.05f, -1.52f}, {0.12f, 0.26f, 1.86f}, 0.03f); });
  mesh.bevelBox({0, 1.05f, -2.42f}, {2 * side, 0.26f, 0.1f}, 0.03f);
  // The sheet is 0.03 thick about y = 0.97, so its top at 0.985 just clears the rear deck at 0.96
  // and hides the body paint between the walls.
  mesh.paint(kTrim).box({0, 0.97f, -1.52f}, {2 * side, 0.03f, 1.8f});
  mesh.paint(rgb(0xb98a52)).bevelBox({-0.3f, 1.25f, -1.1f}, {0.75f, 0.56f, 0.7f}, 0.03f);
  mesh.paint(rgb(0x3d6f8e), kSatin).cylinder({0.36f, 0.98f, -1.85f}, {0.36f, 1.6f, -1.85f}, 0.27f, 10);
}

void addSpareAndRack(MeshBuilder& mesh, const VehicleDesign& design, Color) {
  const float rail = design.cabin.roof + 0.14f;
  mesh.paint(kTrim, kSatin).mirrored([&] {
    mesh.tube({{0.62f, rail - 0.14f, 0.2f}, {0.62f, rail, 0.05f}, {0.62f, rail, -1.5f}, {0.62f, rail - 0.14f, -1.65f}},
              0.025f, 4);
  });
  mesh.paint(rgb(0xb8a274)).bevelBox({0, rail + 0.04f, -0.8f}, {1.05f, 0.28f, 1}, 0.08f);
  // The wheel is drawn about the origin on an axle along x. The quarter turn points that axle
  // along z, so the spare lies flat against the tail, 0.12 behind it.
  const auto tailgate = mesh.at({0, 1.02f, -design.nose() - 0.12f}, {0, 90, 0});
  drawVehicleWheel(mesh, 0.36f, true);
}

void addVanSides(MeshBuilder& mesh, const VehicleDesign& design, Color paint) {
  mesh.paint(paint, kGlossy).bevelBox({0, 1.6f, -0.98f}, {design.size.x - 0.05f, 1.2f, 3.02f}, 0.11f);
  // Cream would hardly show on a light paint, so a luminance above 0.7 gets blue instead. The band
  // is 0.02 wider than the panel and so stands 0.01 proud on each side, which keeps the two
  // surfaces from coinciding.
  mesh.paint(paint.luminance() > 0.7f ? rgb(0x2f6fa8) : kCream, kSatin)
      .box({0, 1.55f, -1}, {design.size.x - 0.03f, 0.3f, 2.5f});
  mesh.paint(kTrim).box({0, 1.45f, -2.49f}, {0.025f, 1.2f, 0.02f});
}

void addCargoBox(MeshBuilder& mesh, const VehicleDesign& design, Color paint) {
  mesh.paint(kCream, kSatin).bevelBox({0, 2.17f, -0.95f}, {design.size.x + 0.06f, 2.05f, 4.6f}, 0.06f);
  mesh.paint(paint, kSatin).box({0, 1.75f, -0.95f}, {design.size.x + 0.08f, 0.42f, 4.4f});
  mesh.box({0, 2.1f, -0.95f}, {design.size.x + 0.08f, 0.1f, 4.4f});
  // The wedge fills the step between the cab roof at 2.48 and the top of the box near 3.2, falling
  // from 3.1 at the box to 2.5 towards the nose.
  mesh.paint(paint, kGlossy).extrudeX({{1.5f, 2.5f}, {1.5f, 3.1f}, {2.2f, 2.9f}, {2.8f, 2.5f}}, -0.85f, 0.85f);
  mesh.paint(rgb(0x9aa0a6), kMetal).mirrored([&] { mesh.box({0.25f, 2.15f, -3.26f}, {0.04f, 1.8f, 0.04f}); });
}

void addBusFittings(MeshBuilder& mesh, const VehicleDesign& design, Color) {
  mesh.paint(kCream, kSatin).bevelBox({0, design.cabin.roof + 0.08f, 0}, {design.size.x - 0.2f, 0.26f, 8.6f}, 0.1f);
  mesh.bevelBox({0, design.cabin.roof + 0.3f, -1.6f}, {1.4f, 0.24f, 2}, 0.08f);
  mesh.box({0, 1.2f, 0}, {design.size.x + 0.02f, 0.14f, 8.2f});
  // The windscreen leans back from z = 4.42 at the belt to 4.26 at the roof. At this height it is
  // at about 4.28, where the back of the panel touches it.
  mesh.paint(rgb(0xffb43c), kGlowing).box({0, design.cabin.roof - 0.14f, 4.31f}, {1.2f, 0.16f, 0.06f});
  mesh.paint(kTrim, kGlass).box({design.halfWidth(), 1.05f, 3.75f}, {0.04f, 1.2f, 0.6f});
}

}  // namespace

// Even wheels are on the -x side and odd ones on +x; 0 and 1 are in front. Wheel 3 of the first
// design is at x = 0.87 - 0.1 = 0.77, y = 0.32, z = -1.25.
Vec3 VehicleDesign::hub(int wheel) const {
  return {(wheel % 2 == 0 ? -1.f : 1.f) * (halfWidth() - kTyreInset), wheelRadius, wheel < 2 ? frontAxle : rearAxle};
}

// The kind is the index, so the rows must keep the order of `VehicleKind`. Each deck runs from
// minus to plus half the length, as ±1.95 for a length of 3.9. The first two rows name no fittings
// and leave that pointer null.
const VehicleDesign& designOf(VehicleKind kind) {
  // clang-format off
  static const VehicleDesign kDesigns[] = {
      {{1.74f, 1.5f, 3.9f}, 0.32f, 1.22f, -1.25f, 0.2f, 0.66f,
       {{-1.95f, 0.84f}, {-1.8f, 0.98f}, {0.95f, 0.94f}, {1.7f, 0.84f}, {1.95f, 0.74f}},
       {-1.8f, -1.35f, 0.2f, 1, 0.93f, 1.46f, 2}},
      {{1.82f, 1.45f, 4.6f}, 0.33f, 1.42f, -1.35f, 0.2f, 0.66f,
       {{-2.3f, 0.82f}, {-2.15f, 0.94f}, {0.95f, 0.94f}, {2.05f, 0.84f}, {2.3f, 0.74f}},
       {-1.6f, -0.95f, 0.3f, 1.05f, 0.92f, 1.42f, 2}},
      {{1.92f, 1.75f, 5}, 0.39f, 1.6f, -1.45f, 0.32f, 0.84f,
       {{-2.5f, 0.96f}, {-0.62f, 0.96f}, {-0.55f, 1.14f}, {1.2f, 1.14f}, {2.35f, 1.08f}, {2.5f, 0.98f}},
       {-0.55f, -0.45f, 0.65f, 1.2f, 1.12f, 1.72f, 1}, addLoadBed},
      {{1.84f, 1.9f, 4}, 0.41f, 1.28f, -1.2f, 0.38f, 0.92f,
       {{-2, 1.12f}, {-1.9f, 1.18f}, {0.7f, 1.18f}, {1.9f, 1.14f}, {2, 1.06f}},
       {-1.88f, -1.8f, 0.38f, 0.68f, 1.16f, 1.82f, 3}, addSpareAndRack},
      {{1.98f, 2.2f, 5}, 0.36f, 1.65f, -1.45f, 0.26f, 0.82f,
       {{-2.5f, 1.2f}, {1.7f, 1.2f}, {2.35f, 1.04f}, {2.5f, 0.92f}},
       {0.4f, 0.4f, 1.1f, 1.78f, 1.18f, 2.02f, 1}, addVanSides},
      {{2.26f, 3.2f, 6.5f}, 0.46f, 2.15f, -1.85f, 0.42f, 0.8f,
       {{-3.25f, 1.14f}, {1.38f, 1.14f}, {1.45f, 1.62f}, {3.15f, 1.62f}, {3.25f, 1.52f}},
       {1.48f, 1.5f, 2.85f, 3.12f, 1.6f, 2.48f, 1}, addCargoBox},
      {{2.4f, 3.05f, 9}, 0.47f, 2.7f, -2.3f, 0.32f, 0.76f,
       {{-4.5f, 1.42f}, {-4.4f, 1.5f}, {4.4f, 1.5f}, {4.5f, 1.36f}},
       {-4.42f, -4.32f, 4.26f, 4.42f, 1.48f, 2.62f, 7}, addBusFittings},
  };
  // clang-format on
  return kDesigns[static_cast<int>(kind)];
}

}  // namespace lumbreck
