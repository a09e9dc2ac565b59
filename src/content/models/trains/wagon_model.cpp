/*
 * Builds goods wagons in a car's space, with the rail top at y = 0. Each design starts with a
 * chassis in the variant's colour, and the wagon's kind then decides what is stacked on the deck.
 * Parts go into the design's body, details or shadow, where the shadow gets a few plain shapes
 * slightly smaller than the visible ones. `addWagon` passes the design to `assembleCar` under a
 * key made of kind and colour.
 */
#include "content/models/trains/wagon_model.h"

#include <fmt/core.h>

#include "content/models/trains/car_assembly.h"

namespace lumbreck {
namespace {

constexpr float kBodyLength = 15.4f;
constexpr float kBodyWidth = 2.86f;
constexpr Color kColors[] = {rgb(0x9c4430), rgb(0x2f6396), rgb(0x3f7550), rgb(0xd19a2e), rgb(0xb9bec2), rgb(0xc85a28)};
constexpr int kColorCount = std::size(kColors);

// The remainder of a negative number is negative in C++, hence the second step: −1 gives −1 + 6 =
// 5, the last colour.
Color colorOf(int variant) { return kColors[(variant % kColorCount + kColorCount) % kColorCount]; }

// Stands the block on the deck in whatever paint was set last, so callers paint the body first.
// The shadow's box is 0.05 smaller on each side.
void addBlock(CarDesign& car, float z, Vec3 size) {
  const Vec3 center{0, kWagonDeckHeight + size.y / 2, z};
  car.body.box(center, size);
  car.shadow.box(center, size - 0.1f);
}

// Upright stiffeners along both sides of a body of `size` whose middle is at `z`.
void addRibs(MeshBuilder& mesh, float z, Vec3 size, int count, Color color) {
  mesh.paint(color.shaded(0.84f), kSatin).mirrored([&] {
    for (int rib = 0; rib < count; ++rib) {
      // Taking one rib's 0.14 off the length keeps the end ribs flush with the body's ends: 11
      // ribs on 15.4 m stand 1.526 apart. `count` must be at least 2, since `count - 1` divides.
      const float along = (static_cast<float>(rib) / static_cast<float>(count - 1) - 0.5f) * (size.z - 0.14f);
      mesh.taperedBox({size.x / 2, kWagonDeckHeight, z + along}, {0.12f, 0.14f}, {0.12f, 0.14f}, size.y);
    }
  });
}

void addChassis(CarDesign& car, Color color) {
  // The frame's top comes to 1.23, just under the deck height of 1.25, so planks laid on the deck
  // do not share a plane with it.
  car.body.paint(color.shaded(0.6f), kSatin)
      .box({0, kWagonDeckHeight - 0.17f, 0}, {kBodyWidth, 0.3f, kBodyLength + 0.2f});
  car.body.paint(kUnderframe).extrudeX({{-3.6f, 1}, {-2.4f, 0.55f}, {2.4f, 0.55f}, {3.6f, 1}}, -0.9f, 0.9f, 0);
  car.shadow.box({0, 0.9f, 0}, {kBodyWidth - 0.1f, 0.6f, kBodyLength});
  addBogies(car);
  for (const float end : {-1.f, 1.f}) addBuffers(car, end);
}

void addPlanks(CarDesign& car) {
  constexpr int kPlanks = 22;
  constexpr float kPitch = kBodyLength / kPlanks;
  for (int plank = 0; plank < kPlanks; ++plank) {
    const float z = (static_cast<float>(plank) + 0.5f) * kPitch - kBodyLength / 2;
    // The remainder runs 0, 2, 1, giving shades of 0.88, 1 and 0.94, so neighbouring planks
    // differ. The panels are 3 cm shorter than their pitch, which leaves gaps between them.
    car.body.paint(rgb(0xa9855a).shaded(0.88f + 0.06f * static_cast<float>(plank * 2 % 3)))
        .panel({0, kWagonDeckHeight, z}, {kBodyWidth - 0.12f, kPitch - 0.03f}, kUp);
  }
}

void addWalls(CarDesign& car, float height, Color color) {
  const float y = kWagonDeckHeight + height / 2;
  MeshBuilder& mesh = car.body.paint(color, kSatin);
  mesh.mirrored([&] { mesh.box({kBodyWidth / 2 - 0.05f, y, 0}, {0.1f, height, kBodyLength}); });
  // The end walls are narrower by two wall thicknesses, so they fit between the side walls without
  // overlapping at the corners.
  mesh.mirrored([&] { mesh.box({0, y, kBodyLength / 2 - 0.05f}, {kBodyWidth - 0.2f, height, 0.1f}); }, kForward);
  addRibs(car.details, 0, {kBodyWidth, height + 0.02f, kBodyLength}, 11, color);
}

void addVan(CarDesign& car, Color color) {
  constexpr Vec3 kSize{kBodyWidth, 2.5f, kBodyLength};
  car.body.paint(color, kSatin);
  addBlock(car, 0, kSize);
  car.body.paint(rgb(0x8d9296), kSatin)
      .extrudeZ(arcOutline({0, kWagonDeckHeight + kSize.y}, {1.5f, 0.4f}, 0, 180, 6), -7.8f, 7.8f);
  // This panel stands 0.09 proud of each side and spans z from −1.45 to 1.45. The bar above it
  // runs from −1.55 to 4.35, which leaves one more panel length ahead, as for a sliding door.
  car.body.paint(color.shaded(0.72f), kSatin).box({0, 2.45f, 0}, {kBodyWidth + 0.18f, 2.2f, 2.9f});
  car.details.paint(kSteel).box({0, 3.6f, 1.4f}, {kBodyWidth + 0.22f, 0.06f, 5.9f});
  addRibs(car.details, 0, kSize, 12, color);
}

void addTank(CarDesign& car, Color color) {
  constexpr float kRadius = 1.32f;
  const auto onAxis = [](float z) { return Vec3(0, kWagonDeckHeight + kRadius + 0.1f, z); };
  {
    // The profile is turned about y, so the quarter turn lays it along z. `lying` holds that
    // transform only until the block closes; what follows is drawn in the car's own axes again.
    const auto lying = car.body.at(onAxis(0), {90, 0, 0});
    car.body.paint(color, kGlossy)
        .lathe({{0, -7.5f}, {0.8f, -7.35f}, {kRadius, -6.9f}, {kRadius, 6.9f}, {0.8f, 7.35f}, {0, 7.5f}}, 16, 50);
  }
  car.shadow.cylinder(onAxis(-7), onAxis(7), kRadius - 0.1f, 6);
  // Starts 1 above the axis, inside the barrel of radius 1.32, so no gap shows where the curved
  // top falls away. It keeps the tank's paint.
  car.body.cylinder(onAxis(0) + kUp, onAxis(0) + kUp * 1.6f, 0.45f, 10);
  for (const float z : {-5.2f, 5.2f}) {
    car.body.paint(kUnderframe).box({0, kWagonDeckHeight + 0.3f, z}, {2.2f, 0.6f, 0.7f});
    car.details.paint(kUnderframe).rod(onAxis(z - 0.08f), onAxis(z + 0.08f), kRadius + 0.02f, 16);
  }
  car.details.paint(kSafetyYellow).mirrored([&] {
    for (const float z : {-0.25f, 0.25f}) car.details.rod({1.4f, 1.1f, z}, {1.4f, 3.9f, z}, 0.025f, 4);
    // Seven rungs, from 1.4 to 3.8. At x = 1.4 the ladder stands just clear of the barrel.
    for (float y = 1.4f; y < 3.9f; y += 0.4f) car.details.rod({1.4f, y, -0.25f}, {1.4f, y, 0.25f}, 0.02f, 4);
  });
}

void addContainers(CarDesign& car, int variant) {
  constexpr Vec3 kSize{2.5f, 2.6f, 7.3f};
  for (const int end : {-1, 1}) {
    // The offsets are 1 and 3, so the two containers differ from each other and from the chassis,
    // which has `variant` itself.
    const Color color = colorOf(variant + 2 + end);
    const float z = 3.8f * static_cast<float>(end);
    car.body.paint(color, kSatin);
    addBlock(car, z, kSize);
    // Narrowing the size by 0.04 sinks the ribs 2 cm into the container, so they stand out by 4 cm
    // instead of 6.
    addRibs(car.details, z, kSize - Vec3(0.04f, 0.02f, 0), 14, color);
  }
}

void addLogs(CarDesign& car) {
  constexpr float kRadius = 0.4f;
  for (const float z : {-3.8f, 3.8f}) {
    for (int log = 0; log < 8; ++log) {
      // Eight logs make rows of 3, 3 and 2. The top row is shifted by half a log to lie centred
      // over the gaps: its logs are at ±0.5 of the spacing, those below at −1, 0 and 1.
      const int row = log / 3;
      const float x = (static_cast<float>(log % 3) - (row == 2 ? 0.5f : 1)) * 2.05f * kRadius;
      const Vec3 middle{x, kWagonDeckHeight + kRadius * (1 + 1.9f * static_cast<float>(row)), z};
      // Half lengths vary from 3.4 to 3.61 for ragged ends. With the stacks centred at ±3.8, even
      // the longest logs stop 0.19 short of the wagon's middle.
      const Vec3 half = kForward * (3.4f + 0.07f * static_cast<float>(log * 5 % 4));
      car.body.paint(rgb(0x6a4a30).shaded(0.85f + 0.1f * static_cast<float>(log % 4)))
          .rod(middle - half, middle + half, kRadius, 8);
      car.body.paint(rgb(0xd9b87f))
          .disc(middle + half, kRadius, kForward, 8)
          .disc(middle - half, kRadius, -kForward, 8);
    }
    car.shadow.box({0, kWagonDeckHeight + 1, z}, {2.2f, 2, 6.8f});
    addRibs(car.body, z, {kBodyWidth - 0.15f, 2.1f, 5.6f}, 3, rgb(0x4a4d52));
  }
}

CarDesign designWagon(WagonKind kind, int variant) {
  const Color color = colorOf(variant);
  CarDesign car;
  addChassis(car, color);
  switch (kind) {
    // Falls through on purpose: an open wagon is a flat one with low walls, and needs the same
    // planks.
    case WagonKind::Open: addWalls(car, 0.7f, color); [[fallthrough]];
    case WagonKind::Flat: addPlanks(car); break;
    case WagonKind::Box: addVan(car, color); break;
    case WagonKind::Tank: addTank(car, color); break;
    case WagonKind::Container: addContainers(car, variant); break;
    case WagonKind::Timber: addLogs(car); break;
    case WagonKind::Coal:
      addWalls(car, 1.9f, color);
      // The walls reach 3.15, so the heap is set 0.2 below their rim. At 2.71 wide it is slightly
      // wider than the 2.66 between the walls, so its edges are buried in them and leave no gap.
      addHeap(car.body.paint(rgb(0x1d1d20), kSatin), {0, 2.95f, 0}, {kBodyWidth - 0.15f, 0.8f, kBodyLength - 0.15f});
      car.shadow.box({0, 2.1f, 0}, {kBodyWidth - 0.1f, 1.9f, kBodyLength - 0.1f});
  }
  return car;
}

}  // namespace

SceneObject& addWagon(SceneObject& parent, WagonKind kind, int variant) {
  // Variants 0 and 6 share a key, which is right only because the design uses `variant` solely
  // through `colorOf`. Any other use of it would have to enter the key.
  const std::string key = fmt::format("Wagon{}/{}", static_cast<int>(kind), variant % kColorCount);
  return *assembleCar(
              parent, key, [&] { return designWagon(kind, variant); }, nullptr)
              .body;
}

}  // namespace lumbreck
