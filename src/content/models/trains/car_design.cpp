/*
 * Draws the fittings that the trains share into a `CarDesign`, from windows and doors to bogies,
 * gangways and couplers. Each function paints coarse shapes into `body` and fine ones into
 * `details`, so that a distant car can drop the second. Side panels are laid on a `Hull` as
 * decals, which follow its shape. Besides the meshes, the functions record where doors and axles
 * are, and the car's assembly places doorways and turning wheels from those lists.
 */
#include "content/models/trains/car_design.h"

#include <algorithm>

#include "engine/core/noise.h"

namespace lumbreck {
namespace {

constexpr float kLeafWidth = 0.65f;
constexpr float kDoorTop = 3.08f;
constexpr float kCouplerHeight = 0.95f;
// The middle of the gap between two coupled cars, where the fittings of both meet.
constexpr float kReach = kCarEnd + kCarGap / 2;

Outline rectBetween(Vec2 min, Vec2 max) { return rectOutline(max - min, (min + max) * 0.5f); }

// `side` is 1 for the leaf ahead of the doorway's middle and −1 for the one behind it.
void drawLeaf(MeshBuilder& mesh, const Hull& hull, float z, float side, const Paint& paint) {
  const float middle = z + side * kLeafWidth / 2;
  const auto reaching = [&](float halfWidth, float y) { return Vec2(middle + halfWidth, y); };
  // Trimming 15 mm off each edge leaves a 3 cm slit between closed leaves. For a door at z = 5 the
  // fore leaf runs from 5.015 to 5.635.
  const float half = kLeafWidth / 2 - 0.015f;
  hull.decalOnSides(mesh.paint(paint), rectBetween(reaching(-half, kCarFloorHeight), reaching(half, kDoorTop)), 3);
  hull.decalOnSides(mesh.paint(kSaloonGlass), roundedRect(reaching(-0.19f, 1.95f), reaching(0.19f, 2.88f)), 4);
}

}  // namespace

void CarDesign::addHull(const Hull& hull) {
  hull.draw(body);
  hull.drawCoarse(shadow);
}

// Negating both x and z is a half turn, not a mirror image, so the triangles keep their winding
// and the normals stay outward.
void CarDesign::reverse() {
  for (MeshBuilder* mesh : {&body, &details, &shadow, &foreLeaves, &aftLeaves}) {
    mesh->edit([](Vertex& vertex) {
      vertex.position *= Vec3(-1, 1, -1);
      vertex.normal *= Vec3(-1, 1, -1);
    });
  }
  // After the turn the fore leaves lie behind their doorways: one centred at 5.325 in a door at 5
  // lands at −5.325, behind −5. Swapping the meshes keeps `foreLeaves` the ones that open toward
  // +z.
  std::swap(foreLeaves, aftLeaves);
  for (float& z : axles) z = -z;
  for (float& z : doors) z = -z;
}

Outline roundedRect(Vec2 min, Vec2 max, float radius) { return roundedOutline(rectBetween(min, max), radius, 2); }

void addWindows(CarDesign& car, const Hull& hull, const WindowRow& row) {
  // Each window sits in the middle of its own pitch. The default row gives 9.8 / 6 = 1.63 per
  // window, with the first centred at −4.08 and 0.28 of wall between panes.
  const float pitch = (row.toZ - row.fromZ) / static_cast<float>(row.count);
  for (int index = 0; index < row.count; ++index) {
    const float z = row.fromZ + pitch * (static_cast<float>(index) + 0.5f);
    const Vec2 min{z - row.width / 2, row.bottom};
    const Vec2 max{z + row.width / 2, row.top};
    // The rubber surround is 45 mm wider than the glass all round and is a near detail, while the
    // glass goes in `body`, so the windows still show from afar.
    hull.decalOnSides(car.details.paint(kRubber), roundedOutline(rectBetween(min - 0.045f, max + 0.045f), 0.12f, 1));
    hull.decalOnSides(car.body.paint(kSaloonGlass), roundedOutline(rectBetween(min, max), 0.09f, 1), 2);
  }
}

void addDoors(CarDesign& car, const Hull& hull, float z, const Paint& paint) {
  const Vec2 min{z - kLeafWidth, kCarFloorHeight};
  const Vec2 max{z + kLeafWidth, kDoorTop};
  hull.decalOnSides(car.body.paint(kRubber), rectBetween(min - 0.04f, max + 0.04f));
  // The glowing doorway lies over the rubber at 2, the leaves over that at 3 and their panes at 4.
  // The leaves have meshes of their own, so sliding them apart uncovers the light.
  hull.decalOnSides(car.details.paint(rgb(0x4a3c2b), {.glow = 70, .nightGlow = 160}),
                    rectBetween(min + 0.07f, max - 0.07f), 2);
  car.details.paint(kSteel).mirrored([&] {
    car.details.box({kCarHalfWidth, kCarFloorHeight - 0.04f, z}, {0.24f, 0.05f, 2 * kLeafWidth});
  });
  car.doors.push_back(z);
  drawLeaf(car.foreLeaves, hull, z, 1, paint);
  drawLeaf(car.aftLeaves, hull, z, -1, paint);
}

void addGrille(CarDesign& car, const Hull& hull, Vec2 min, Vec2 max) {
  constexpr float kSlatPitch = 0.15f;
  hull.decalOnSides(car.body.paint(kRubber), rectBetween(min, max));
  car.details.paint(kEquipment);
  // Slats are 0.07 high, and the condition keeps the top one at least a centimetre inside the
  // panel. A grille from 3.15 to 3.6 gets three, starting at 3.19, 3.34 and 3.49.
  for (float y = min.y + 0.04f; y + 0.08f < max.y; y += kSlatPitch) {
    hull.decalOnSides(car.details, rectBetween({min.x + 0.04f, y}, {max.x - 0.04f, y + 0.07f}), 2);
  }
}

void addLamp(MeshBuilder& mesh, Vec3 position, float radius, const Paint& light) {
  const Vec3 face = position + kForward * 0.09f;
  mesh.paint(kSteel).cylinder(position - kForward * 0.3f, face, radius * 1.25f, 10);
  // The lens stands 12 mm ahead of the rim's end, because two faces in one plane would flicker.
  // For a lamp that shines backward, the caller turns the builder first.
  mesh.paint(light).disc(face + kForward * 0.012f, radius, kForward, 10);
}

void addRoofFan(CarDesign& car, Vec3 position, float radius) {
  const Vec3 top = position + kUp * 0.12f;
  car.body.paint(kEquipment).cylinder(position - kUp * 0.12f, top, radius, 10);
  car.details.paint(kRubber).disc(top + kUp * 0.012f, radius * 0.85f, kUp, 10);
  car.details.paint(kSteel);
  // Two bars at right angles, each drawn through the hub to both sides, make the cross over the
  // fan.
  for (const Vec3& blade : {kRight * radius, kForward * radius}) {
    car.details.beam(top - blade * 0.85f, top + blade * 0.85f, {0.07f, 0.05f});
  }
}

void addAirConditioner(CarDesign& car, float roofY, float z) {
  car.body.paint(coat(Coat::Roof, kSatin, 0.85f)).taperedBox({0, roofY - 0.15f, z}, {1.9f, 2.7f}, {1.5f, 2.3f}, 0.4f);
  for (const float offset : {-0.55f, 0.55f}) {
    car.details.paint(kUnderframe).disc({0, roofY + 0.265f, z + offset}, 0.42f, kUp, 10);
  }
}

void addPantograph(CarDesign& car, float roofY, float z) {
  constexpr float kWireHeight = 5.45f;
  MeshBuilder& mesh = car.details;
  const Vec3 foot{0, roofY + 0.22f, z + 0.5f};
  // The knee is halfway between roof and wire and behind both ends of the arm, which gives the
  // bent shape. With the roof at 4.0 it is at 4.725.
  const Vec3 knee{0, (roofY + kWireHeight) / 2, z - 0.9f};
  const Vec3 head{0, kWireHeight, z + 0.3f};
  mesh.paint(kEquipment).box({0, roofY + 0.2f, z + 0.2f}, {1.1f, 0.07f, 1.3f});
  mesh.mirrored([&] {
    mesh.paint(rgb(0x9a4a2c), kGlossy);
    for (const float offset : {-0.35f, 0.75f}) {
      mesh.rod({0.48f, roofY - 0.1f, z + offset}, {0.48f, roofY + 0.2f, z + offset}, 0.08f);
    }
    // The upper arm is drawn once, from the knee on the centre line to a point 0.3 to the right.
    // Its mirror image completes the V that carries the head.
    mesh.paint(rgb(0xb8362c), kSatin).rod(knee, head + kRight * 0.3f, 0.028f, 4);
    mesh.paint(kUnderframe).tube({head, head + kRight * 0.6f, head + Vec3(0.85f, -0.16f, 0)}, 0.035f, 4);
  });
  mesh.paint(rgb(0xb8362c), kSatin).rod(foot, knee, 0.05f);
}

void addHeap(MeshBuilder& mesh, Vec3 base, Vec3 size) {
  constexpr int kColumns = 6;
  // The row count is cut to a whole number, so a length of 5 gives 9 rows. The heap needs at least
  // two rows, a length of 1.1, to rise at all, because its first and last rows lie flat.
  const int rows = static_cast<int>(size.z / 0.55f);
  std::vector<Points> sections(rows + 1);
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 place = Vec2(column, row) / Vec2(kColumns, rows);
      // Across the heap the height follows a half sine, zero at both sides. Along it, the tripled
      // sine capped at 1 rises quickly, stays level from about 11% to 89% of the length and falls
      // again.
      const float mound = std::sin(kPi * place.x) * std::min(1.f, 3 * std::sin(kPi * place.y));
      // The noise depends on column and row alone, so a heap has the same lumps each time it is
      // drawn. It scales the mound rather than adding to it, which keeps the rim on the base.
      const float height = mound * lerp(0.6f, 1.f, hashUnit(column, row));
      sections[row].push_back(base + size * Vec3(place.x - 0.5f, height, place.y - 0.5f));
    }
  }
  mesh.loft(sections, {.creaseDegrees = 0, .closed = false});
}

void addBogie(CarDesign& car, float z, int axles) {
  const float spacing = axles == 2 ? 2.1f : 1.45f;
  // Half the distance between the outer axles: 1.05 for two axles, 1.45 for three. A three-axle
  // bogie at z has its axles at z − 1.45, z and z + 1.45.
  const float reach = spacing * static_cast<float>(axles - 1) / 2;
  car.body.paint(kRubber).box({0, 0.62f, z}, {1.35f, 0.6f, 2 * reach + 0.7f});
  const Outline frame = symmetricOutline({{0, 0.3f},
                                          {reach * 0.45f, 0.3f},
                                          {reach * 0.8f, 0.56f},
                                          {reach + 0.3f, 0.56f},
                                          {reach + 0.3f, 0.74f},
                                          {0, 0.7f}});
  car.body.mirrored([&] {
    // The placement lasts as long as this variable, so it needs a name although nothing reads it.
    const auto bogie = car.body.at({0, 0, z});
    car.body.paint(rgb(0x3a3d42), kSatin).extrudeX(frame, 0.92f, 1.04f);
  });
  MeshBuilder& mesh = car.details;
  for (int axle = 0; axle < axles; ++axle) {
    // Only the axle boxes are drawn here. The position goes into the list from which the assembly
    // makes wheelsets that can turn.
    const float axleZ = car.axles.emplace_back(z - reach + spacing * static_cast<float>(axle));
    mesh.paint(kEquipment).mirrored([&] { mesh.box({1.02f, kWheelRadius, axleZ}, {0.22f, 0.24f, 0.28f}); });
  }
  mesh.paint(kSteel).mirrored([&] {
    for (const float offset : {-0.2f, 0.2f}) mesh.rod({1.08f, 0.45f, z + offset}, {1.08f, 1.f, z + offset}, 0.11f);
  });
}

void addBogies(CarDesign& car, int axles) {
  for (const float end : {-1.f, 1.f}) addBogie(car, end * kCarWheelbase / 2, axles);
}

void addUnderfloorEquipment(CarDesign& car) {
  car.body.paint(kUnderframe).box({0, 0.68f, 0}, {2.1f, 0.6f, 6.2f});
  MeshBuilder& mesh = car.details;
  mesh.paint(kEquipment).box({0, 0.62f, -1.7f}, {2.6f, 0.62f, 2.1f}).box({0, 0.68f, 0.3f}, {2.5f, 0.5f, 1.2f});
  mesh.mirrored([&] { mesh.cylinder({1.08f, 0.62f, 1.3f}, {1.08f, 0.62f, 2.9f}, 0.24f, 8); });
}

void addGangway(CarDesign& car, float end) {
  constexpr Paint kFold{rgb(0x2e3035), kSatin};
  constexpr float kMiddle = 2.2f;
  constexpr Vec2 kFace{1.44f, 2.5f};
  constexpr float kPlate = 0.06f;
  constexpr float kFolds = 4;
  // Two gangways meet face to face in the gap; at the end of a train the face shows, with the end door in it.
  const float face = end * (kReach - kPlate / 2);
  car.body.paint(kRubber).box({0, kMiddle, end * kCarEnd}, {1.3f, 2.36f, kCarGap});
  car.body.paint(coat(Coat::Body, kGlossy, 0.85f)).box({0, 2.2f, face}, {0.9f, 1.96f, kPlate});
  car.body.paint(kSaloonGlass).box({0, 2.62f, face + end * 0.01f}, {0.56f, 0.72f, kPlate});
  MeshBuilder& mesh = car.details;
  for (float fold = 0; fold < kFolds; ++fold) {
    mesh.paint(kFold).box({0, kMiddle, end * (kCarEnd - 0.22f + fold * 0.13f)}, {1.38f, 2.42f, 0.05f});
  }
  // Two bars here and two mirrored uprights below frame the 1.44 by 2.5 face. Its height runs from
  // 0.95 to 3.45, with the top bar centred at 3.35 and the bottom one at 1.1.
  mesh.paint(kUnderframe)
      .box({0, kMiddle + (kFace.y - 0.2f) / 2, face}, {kFace.x, 0.2f, kPlate})
      .box({0, kMiddle - (kFace.y - 0.3f) / 2, face}, {kFace.x, 0.3f, kPlate});
  mesh.mirrored([&] {
    mesh.paint(kUnderframe).box({(kFace.x - 0.22f) / 2, kMiddle, face}, {0.22f, kFace.y, kPlate});
    mesh.paint(kSteel).rod({0.52f, 1.3f, face + end * 0.05f}, {0.52f, 3.f, face + end * 0.05f}, 0.025f, 6);
  });
  // The coupler comes with the gangway, as it does with the buffers, so an end that has either
  // must not get another.
  addCoupler(car, end);
}

void addCoupler(CarDesign& car, float end) {
  car.details.paint(kUnderframe)
      .beam({0, kCouplerHeight, end * (kCarEnd - 0.8f)}, {0, kCouplerHeight, end * kReach}, {0.2f, 0.18f})
      .paint(kEquipment)
      .box({0, kCouplerHeight, end * (kReach - 0.12f)}, {0.4f, 0.3f, 0.24f});
}

void addBuffers(CarDesign& car, float end) {
  addCoupler(car, end);
  MeshBuilder& mesh = car.details;
  mesh.mirrored([&] {
    const auto at = [&](float z) { return Vec3(0.9f, 1.05f, end * z); };
    mesh.paint(kUnderframe).rod(at(kCarEnd - 0.5f), at(kReach - 0.05f), 0.11f, 6);
    mesh.paint(kSteel).cylinder(at(kReach - 0.06f), at(kReach), 0.23f, 8);
  });
}

}  // namespace lumbreck
