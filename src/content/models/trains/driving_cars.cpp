// The end cars of the three multiple units: a coach's shell drawn out into a nose.
#include "content/models/trains/designs.h"

namespace lumbreck {
namespace {

constexpr Paint kMask{rgb(0x15181d), kGlossy};

// A smooth curve from the first point to the last, drawn toward the ones between.
Outline fairCurve(Outline points) {
  // Each pass replaces an inner corner with two points, a quarter of the way along the edges on
  // either side, and keeps both ends. So n points become 2n − 2: the four of the commuter's nose
  // grow to 6, then 10. Heights that rise in the input still rise in the result, as the hull's
  // lookups need. The list must not be empty.
  for (int pass = 0; pass < 2; ++pass) {
    Outline cut{points.front()};
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
      if (index > 0) cut.push_back(lerp(points[index], points[index + 1], 0.25f));
      if (index + 2 < points.size()) cut.push_back(lerp(points[index], points[index + 1], 0.75f));
    }
    cut.push_back(points.back());
    points = std::move(cut);
  }
  return points;
}

Outline trapezium(Vec2 bottomRight, Vec2 topRight, float radius) {
  return roundedOutline({{-bottomRight.x, bottomRight.y}, bottomRight, topRight, {-topRight.x, topRight.y}}, radius);
}

void addSaloon(CarDesign& car, const Hull& hull, TrainKind kind, int windows) {
  WindowRow row = saloonWindows(kind);
  // The row shrinks in step with its count, so the windows keep their spacing: five out of ten
  // would end halfway along. This has to come before the count is overwritten, and the casts keep
  // the division from rounding down to zero.
  row.toZ = lerp(row.fromZ, row.toZ, static_cast<float>(windows) / static_cast<float>(row.count));
  row.count = windows;
  car.addHull(hull);
  addWindows(car, hull, row);
  addDoors(car, hull, -kCarDoorZ, doorPaint(kind));
}

void addLampClusters(CarDesign& car, const Hull& hull, const Outline& housing, const Outline& lens,
                     const Paint& light) {
  // The outlines are given for the +x side and mirrored to the other. The lens lies two layers
  // above its housing, so it stands 0.028 further out.
  car.body.mirrored([&] {
    hull.decalOnFront(car.body.paint(kMask), housing, 2);
    hull.decalOnFront(car.body.paint(light), lens, 4);
  });
}

// A wedge under the nose that hides the leading bogie's front.
void addSkirt(CarDesign& car, float tip, const Paint& paint) {
  // The depth puts the shoulder at z 6.9 at the top and 6.75 at the bottom, whatever the tip.
  // Slices add a point 0.2 behind it, at the lowest 6.55, which is just where the rear lies; a
  // rear further forward would fold the sides back on themselves. The tip must lie ahead of 6.9.
  Hull skirt{.section = {{1.15f, 0.2f}, {1.36f, 0.9f}},
             .bands = {{9, paint}},
             .nose = {{tip - 0.15f, 0.2f}, {tip, 0.9f}},
             .noseDepth = tip - 6.9f,
             .squareness = 2.6f,
             .noseFaces = 8,
             .rear = 6.55f};
  skirt.draw(car.body);
}

void drawCommuter(CarDesign& car, const Paint& light) {
  Hull hull = coachHull(TrainKind::Commuter);
  hull.nose = fairCurve({{7.85f, 0.85f}, {8.1f, 1.5f}, {7.5f, 3.6f}, {6.5f, 3.94f}});
  hull.noseDepth = 0.75f;
  hull.squareness = 3.4f;
  hull.noseFaces = 14;
  addSaloon(car, hull, TrainKind::Commuter, 5);
  hull.decalOnSides(car.body.paint(kCabGlass),
                    roundedOutline({{5.6f, 2.1f}, {6.85f, 2.1f}, {6.6f, 2.9f}, {5.6f, 2.9f}}, 0.1f));

  hull.decalOnFront(car.body.paint(kMask), trapezium({1.28f, 1.9f}, {1.14f, 3.46f}, 0.25f));
  hull.decalOnFront(car.body.paint(kCabGlass), trapezium({1.14f, 2.12f}, {1.04f, 3.08f}, 0.16f), 3);
  // The glowing strip can share layer 3 with the glass because they do not overlap: the glass
  // stops at y 3.08, below the strip.
  hull.decalOnFront(car.body.paint(rgb(0xffa826), kGlowing), rectOutline({1.1f, 0.13f}, {0, 3.26f}), 3);
  addLampClusters(car, hull, roundedRect({0.55f, 1.17f}, {1.2f, 1.46f}),
                  roundedRect({0.63f, 1.23f}, {1.12f, 1.4f}, 0.07f), light);
  addSkirt(car, 7.85f, kEquipment);
  addCoupler(car, 1);
  addAirConditioner(car, hull.top(), 3.2f);
  addPantograph(car, hull.top(), -4.5f);
}

void drawExpress(CarDesign& car, const Paint& light) {
  Hull hull = coachHull(TrainKind::Express);
  hull.nose = fairCurve({{8.f, 0.78f}, {8.5f, 1.3f}, {7.3f, 2.1f}, {5.f, 3.65f}, {2.8f, 3.84f}});
  hull.noseDepth = 1.9f;
  hull.squareness = 2.9f;
  hull.noseFaces = 18;
  addSaloon(car, hull, TrainKind::Express, 2);
  for (const float z : {-0.9f, 0.9f}) addGrille(car, hull, {z - 0.75f, 2.1f}, {z + 0.75f, 2.8f});
  // At y 2.85 the nose's tip is near z 6.19 and its shoulder 1.9 behind, near 4.29. Glass that
  // reaches 4.9 therefore bends in with the nose, and decalOnSides gives it five columns instead
  // of one.
  hull.decalOnSides(car.body.paint(kCabGlass),
                    roundedOutline({{2.9f, 2.3f}, {4.9f, 2.3f}, {4.f, 2.85f}, {2.9f, 2.85f}}, 0.1f));

  hull.decalOnFront(car.body.paint(kMask), trapezium({1.16f, 2.25f}, {0.98f, 3.32f}, 0.25f));
  hull.decalOnFront(car.body.paint(kCabGlass), trapezium({1.04f, 2.4f}, {0.88f, 3.2f}, 0.18f), 3);
  addLampClusters(car, hull, roundedOutline({{0.4f, 1.6f}, {1.1f, 1.62f}, {1.15f, 1.88f}, {0.6f, 1.82f}}, 0.08f),
                  roundedOutline({{0.55f, 1.66f}, {1.03f, 1.67f}, {1.06f, 1.82f}, {0.66f, 1.78f}}, 0.05f), light);
  addSkirt(car, 8.05f, coat(Coat::Roof, kSatin, 0.8f));
  addPantograph(car, hull.top(), -4.5f);
  addAirConditioner(car, hull.top() - 0.08f, -0.5f);
}

void drawBullet(CarDesign& car, const Paint& light) {
  Hull hull = coachHull(TrainKind::Bullet);
  // The nose runs back to z 0.2 at the roof. With a depth of 3.2 the shoulder there is at −3, so
  // the roof has its full width only behind that, where the pantograph stands.
  hull.nose = fairCurve({{7.9f, 0.72f}, {8.8f, 1.1f}, {7.6f, 1.75f}, {4.9f, 2.2f}, {3.f, 3.5f}, {0.2f, 3.74f}});
  hull.noseDepth = 3.2f;
  hull.squareness = 2.3f;
  hull.noseFaces = 20;
  addSaloon(car, hull, TrainKind::Bullet, 4);

  hull.decalOnFront(car.body.paint(kMask), trapezium({1.02f, 2.5f}, {0.86f, 3.32f}, 0.35f), 2);
  hull.decalOnFront(car.body.paint(kCabGlass), trapezium({0.92f, 2.6f}, {0.76f, 3.24f}, 0.28f), 4);
  addLampClusters(car, hull, ellipseOutline({0.27f, 0.13f}, 10, {0.78f, 1.45f}),
                  ellipseOutline({0.2f, 0.085f}, 10, {0.78f, 1.45f}), light);
  addSkirt(car, 7.9f, coat(Coat::Body, kSatin, 0.6f));
  addPantograph(car, hull.top(), -5.2f);
  car.body.paint(coat(Coat::Roof)).mirrored([&] {
    // A plate on either side of the pantograph: its level top runs from z −6.5 to −4.2, with the
    // pantograph at −5.2 between.
    car.body.extrudeX({{-7.4f, 3.55f}, {-6.5f, 4.2f}, {-4.2f, 4.2f}, {-2.8f, 3.55f}}, 0.78f, 0.86f);
  });
}

}  // namespace

CarDesign designDrivingCar(TrainKind kind, const Paint& lamps) {
  CarDesign car;
  if (kind == TrainKind::Commuter) {
    drawCommuter(car, lamps);
  } else if (kind == TrainKind::Express) {
    drawExpress(car, lamps);
  } else {
    // Any kind but the two above ends here, so a new multiple unit needs a branch of its own or it
    // comes out as a bullet train.
    drawBullet(car, lamps);
  }
  addBogies(car);
  addUnderfloorEquipment(car);
  addGangway(car, -1);
  return car;
}

}  // namespace lumbreck
