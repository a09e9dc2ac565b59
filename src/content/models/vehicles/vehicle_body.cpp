// Draws a road vehicle from its design: a lofted body with wheel arches, a glazed cabin, and trim.
#include <algorithm>

#include "content/models/vehicles/vehicle_design.h"

namespace lumbreck {
namespace {

constexpr Color kTrim = rgb(0x25272b);
constexpr Color kTyre = rgb(0x1c1d20);
constexpr Color kAlloy = rgb(0xc4c8cc);
constexpr Color kWindows = rgb(0x2a3c4c);
constexpr float kArchGap = 0.07f;
constexpr float kShoulder = 0.09f;
/// The body narrows by `kEndTaper` over this length at both ends.
constexpr float kTaperLength = 0.4f;
constexpr float kEndTaper = 0.16f;
constexpr float kTyreWidth = 0.25f;

// Interpolates the deck's outline, whose points must be in ascending order of z. Beyond either end
// it holds that end's height.
float deckHeight(const VehicleDesign& design, float z) {
  const auto after = std::ranges::find_if(design.deck, [z](Vec2 point) { return point.x >= z; });
  if (after == design.deck.begin() || after == design.deck.end())
    return (z < 0 ? design.deck.front() : design.deck.back()).y;
  // `before` lies strictly behind z and `after` at or ahead of it, so the span is never zero, even
  // if two points share a z to form a step.
  const Vec2 before = *(after - 1);
  return lerp(before.y, after->y, fractionBetween(before.x, after->x, z));
}

float undersideHeight(const VehicleDesign& design, float z) {
  const float fromAxle = std::min(std::abs(z - design.frontAxle), std::abs(z - design.rearAxle));
  // The arch is a circle about the wheel's centre, `kArchGap` larger than the wheel. With a wheel
  // radius of 0.35 the underside is at 0.35 + 0.42 = 0.77 over the axle and drops to the sill 0.42
  // away from it. The small threshold below makes the arch's very edge count as sill despite
  // rounding.
  const float rise = square(design.wheelRadius + kArchGap) - square(fromAxle);
  return rise > 0.001f ? design.wheelRadius + std::sqrt(rise) : design.sill;
}

// Chooses where to cut the body: where the taper begins, at each deck point and around the arches.
// Even angles on the arch bring the cuts closer together near its edges, where it is steepest. The
// first and last deck points are what carry the body to its ends.
std::vector<float> sectionPlaces(const VehicleDesign& design, bool detailed) {
  std::vector<float> places{kTaperLength - design.nose(), design.nose() - kTaperLength};
  for (const Vec2& point : design.deck) places.push_back(point.x);
  const int steps = detailed ? 6 : 3;
  for (const float axle : {design.frontAxle, design.rearAxle}) {
    for (const Vec2& point : arcOutline({axle, 0}, Vec2(design.wheelRadius + kArchGap), 0, 180, steps)) {
      places.push_back(point.x);
    }
  }
  std::ranges::sort(places);
  // Sections less than 1 cm apart would only add slivers. `unique` compares neighbours, so the
  // sort has to come first.
  places.erase(std::unique(places.begin(), places.end(), [](float a, float b) { return b - a < 0.01f; }), places.end());
  return places;
}

void drawLowerBody(MeshBuilder& mesh, const VehicleDesign& design, Color paint, bool detailed) {
  std::vector<Points> sections;
  for (const float z : sectionPlaces(design, detailed)) {
    // The square makes the narrowing start gently: 0.04 halfway through the taper, the full 0.16
    // at the end.
    const float side = design.halfWidth() -
                       kEndTaper * square(fractionBetween(design.nose() - kTaperLength, design.nose(), std::abs(z)));
    const float top = deckHeight(design, z);
    // Keeps the lower edge at least 0.02 under the shoulder where a low deck passes over an arch;
    // otherwise the side would turn inside out.
    const float bottom = std::min(undersideHeight(design, z), top - kShoulder - 0.02f);
    sections.push_back(
        sectionAt(symmetricOutline({{side, bottom}, {side, top - kShoulder}, {side - kShoulder, top}}), {0, 0, z}));
  }
  mesh.paint(paint, kGlossy).loft(sections, {.creaseDegrees = 55});
  const float floor = design.wheelRadius * 2;
  mesh.paint(kTrim).box({0, (design.sill + floor) / 2, 0},
                        {design.size.x - 0.5f, floor - design.sill, design.size.z - 0.3f});
}

void drawCabin(MeshBuilder& mesh, const VehicleDesign& design, Color paint, bool detailed) {
  const VehicleDesign::Cabin& cabin = design.cabin;
  const float foot = design.halfWidth() - kShoulder - 0.02f;
  // Vehicles over 2 m tall get nearly upright sides, lower ones lean in by 0.15.
  const float top = foot - (design.size.y > 2 ? 0.05f : 0.15f);
  const auto layer = [](float halfWidth, float y, float rear, float front) {
    return layerAt(rectOutline({2 * halfWidth, front - rear}), {0, y, (front + rear) / 2});
  };
  // The whole cabin is one block of glass; the roof and pillars laid over it divide it into
  // windows.
  mesh.paint(kWindows, kGlass)
      .loft({layer(foot, cabin.belt, cabin.rearFoot, cabin.frontFoot),
             layer(top, cabin.roof, cabin.rearTop, cabin.frontTop)});
  const float roofLength = cabin.frontTop - cabin.rearTop + 0.1f;
  mesh.paint(paint, kGlossy)
      .bevelBox({0, cabin.roof, (cabin.frontTop + cabin.rearTop) / 2}, {2 * top + 0.08f, 0.09f, roofLength}, 0.035f);
  if (!detailed) return;
  mesh.mirrored([&] {
    for (int pillar = 0; pillar <= cabin.sideWindows; ++pillar) {
      // `sideWindows` must be at least 1, since it divides here. Two windows give pillars at 0,
      // 0.5 and 1.
      const float along = static_cast<float>(pillar) / static_cast<float>(cabin.sideWindows);
      const float topZ = lerp(cabin.rearTop, cabin.frontTop, along);
      // Only the first and last pillars slope, following the rear window and windscreen. Those
      // between have their foot straight below their top.
      const float footZ = pillar == 0 ? cabin.rearFoot : (pillar == cabin.sideWindows ? cabin.frontFoot : topZ);
      mesh.rod({foot - 0.02f, cabin.belt, footZ}, {top - 0.02f, cabin.roof, topZ}, 0.055f, 4);
    }
    mesh.box({design.halfWidth() - 0.02f, cabin.belt + 0.08f, cabin.frontFoot - 0.25f}, {0.26f, 0.12f, 0.08f});
  });
}

void drawTrim(MeshBuilder& mesh, const VehicleDesign& design) {
  const float bumper = design.sill + 0.13f;
  mesh.mirrored(
      [&] {
        mesh.paint(kTrim, kSatin)
            .bevelBox({0, bumper, design.nose() - 0.1f}, {design.size.x - 0.14f, 0.24f, 0.32f}, 0.07f);
        // The bumper reaches 0.06 beyond the nose, so the plate at 0.07 sits 1 cm in front of it.
        // Mirroring along z gives both to the rear as well.
        mesh.paint(rgb(0xeeeadf)).panel({0, bumper + 0.02f, design.nose() + 0.07f}, {0.44f, 0.11f}, kForward);
      },
      kForward);
  mesh.paint(kTrim, kSatin).box({0, design.lampHeight - 0.03f, design.nose()}, {design.size.x * 0.38f, 0.15f, 0.03f});
  mesh.mirrored([&] {
    const float door = design.cabin.frontTop - 0.5f;
    mesh.paint(kAlloy, kChrome).box({design.halfWidth(), design.cabin.belt - 0.17f, door}, {0.03f, 0.035f, 0.18f});
    // What is left between the two arches: axles 2.6 apart with a wheel radius of 0.35 leave 2.6 −
    // 0.84 = 1.76.
    const float between = design.frontAxle - design.rearAxle - 2 * (design.wheelRadius + kArchGap);
    mesh.paint(kTrim).box({design.halfWidth() - 0.02f, design.sill + 0.04f, (design.frontAxle + design.rearAxle) / 2},
                          {0.06f, 0.1f, between});
  });
}

}  // namespace

// Fittings are optional and are not told the level of detail, so they are drawn in full in the far
// mesh too. The lamps also belong to both levels; only the trim is dropped.
void drawVehicleBody(MeshBuilder& mesh, const VehicleDesign& design, Color paint, bool detailed) {
  drawLowerBody(mesh, design, paint, detailed);
  drawCabin(mesh, design, paint, detailed);
  if (design.addFittings) design.addFittings(mesh, design, paint);
  if (detailed) drawTrim(mesh, design);
  drawVehicleLamps(mesh.paint(rgb(0xf2f0e4), kLitWindow), design, VehicleEnd::Front);
  drawVehicleLamps(mesh.paint(rgb(0x9c1a16), kGlossy), design, VehicleEnd::Rear);
  mesh.shadeGround(0.7f, 0.3f);
}

void drawVehicleWheel(MeshBuilder& mesh, float radius, bool detailed) {
  const Vec3 half = kRight * (kTyreWidth / 2);
  mesh.paint(kTyre).cylinder(-half, half, radius, detailed ? 14 : 7);
  mesh.mirrored([&] {
    // The hub disc lies 6 mm outside the tyre's face and the holes another 6 mm out, so no two
    // faces share a plane. Mirroring finishes both faces, which lets the same wheel go on either
    // side.
    mesh.paint(kAlloy, kSatin).disc(half * 1.05f, radius * 0.62f, kRight, detailed ? 10 : 5);
    if (!detailed) return;
    for (const Vec2& hole : ellipseOutline(Vec2(radius * 0.38f), 5)) {
      mesh.paint(kTrim).disc(half * 1.1f + Vec3(0, hole.x, hole.y), radius * 0.13f, kRight, 4);
    }
  });
}

// Uses the paint already set on `mesh`, so one shape serves for unlit and lit lamps. `proud` is
// added to the whole size, so each face moves out by half of it.
void drawVehicleLamps(MeshBuilder& mesh, const VehicleDesign& design, VehicleEnd end, float proud) {
  // The value of `end` is the sign of z, so the enum has to keep 1 for the front and −1 for the
  // rear. Allowing for `kEndTaper` keeps the lamps within the narrowed ends, and they stand 2 cm
  // out from the nose.
  const Vec3 place{design.halfWidth() - kEndTaper - 0.2f, design.lampHeight - 0.02f,
                   static_cast<float>(end) * (design.nose() - 0.03f)};
  mesh.mirrored([&] { mesh.box(place, Vec3(0.34f, 0.14f, 0.1f) + proud); });
}

}  // namespace lumbreck
