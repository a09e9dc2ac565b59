/*
 * Draws the coaches of each kind of train. The hull comes first, because windows, doors and roof
 * fittings take their shape or height from it; bogies, underfloor boxes and the ends follow. What
 * differs between kinds is chosen in switches over `TrainKind`, while `designCoach` applies the
 * same steps to all of them. The hull, door paint and window row are also available to other
 * drawings, so that an engine can match its coaches.
 */
#include "content/models/trains/designs.h"

namespace lumbreck {
namespace {

// Walls up to the eaves, then an elliptical roof.
Outline roofed(Outline walls, float top) {
  // The last wall point serves as the eaves, so the walls must not be empty. It already stands for
  // the start of the curve, which is why the arc begins at 20 degrees.
  const Vec2 eaves = walls.back();
  const Outline roof = arcOutline({0, eaves.y}, {eaves.x, top - eaves.y}, 20, 80, 3);
  walls.insert(walls.end(), roof.begin(), roof.end());
  return walls;
}

void addClerestory(CarDesign& car, float roofY) {
  car.body.paint(coat(Coat::Body)).box({0, roofY + 0.05f, 0}, {1.3f, 0.4f, 13.6f});
  car.body.paint(coat(Coat::Roof, kMatte)).taperedBox({0, roofY + 0.25f, 0}, {1.6f, 14.f}, {0.7f, 13.4f}, 0.14f);
  for (float z = -6; z <= 6; z += 1.2f) {
    car.details.paint(kSaloonGlass).box({0, roofY + 0.13f, z}, {1.33f, 0.13f, 0.7f});
  }
}

void addRoofVents(CarDesign& car, float roofY) {
  car.details.paint(coat(Coat::Roof, kSatin, 0.8f));
  for (float z = -6; z <= 6; z += 2) car.details.taperedBox({0, roofY - 0.02f, z}, {0.5f, 0.7f}, {0.3f, 0.4f}, 0.18f);
}

void addRoofRibs(CarDesign& car, float roofY) {
  car.details.paint(coat(Coat::Roof, kSatin, 0.82f)).mirrored([&] {
    car.details.beam({0.3f, roofY, -7.4f}, {0.3f, roofY, 7.4f}, {0.14f, 0.08f});
  });
}

void addRoof(CarDesign& car, TrainKind kind, float roofY) {
  switch (kind) {
    case TrainKind::Commuter:
      for (const float z : {-3.8f, 3.8f}) addAirConditioner(car, roofY, z);
      break;
    case TrainKind::Diesel: addRoofVents(car, roofY); break;
    case TrainKind::Steam: addClerestory(car, roofY); break;
    // The express has one air conditioner and then takes the ribs as well. Freight and bullet
    // coaches get the ribs alone.
    case TrainKind::Express: addAirConditioner(car, roofY - 0.08f, 0); [[fallthrough]];
    default: addRoofRibs(car, roofY);
  }
}

void closeRear(CarDesign& car, const Hull& hull) {
  addBuffers(car, -1);
  // Turns what is drawn into `body` until the function ends, so the lamps, which shine along +z,
  // point backward.
  const auto facingBack = car.body.at({}, {0, 180, 0});
  // In the turned frame the rear wall is at positive z: a hull that ends at −9 has it at 9, and
  // the half turn brings it back to −9.
  const float wall = -hull.rear;
  car.body.paint(kRubber).box({0, 2.2f, wall}, {1.05f, 2.1f, 0.08f});
  // The three boxes share a centre and grow deeper, 0.08, 0.12 and 0.15, so the door stands out
  // from the rubber and the glass from the door.
  car.body.paint(coat(Coat::Body, kGlossy, 0.85f)).box({0, 2.2f, wall}, {0.9f, 1.96f, 0.12f});
  car.body.paint(kSaloonGlass).box({0, 2.6f, wall}, {0.6f, 0.75f, 0.15f});
  car.body.mirrored([&] { addLamp(car.body, {1.05f, 1.6f, wall}, 0.11f, kTailLamp); });
}

}  // namespace

// A section lists one side from the bottom up, and each band gives the height up to which its
// paint reaches. The commuter's first stripe thus runs from 1.5 to 1.72. The last limit, 9, is
// above every roof, so the roof paint covers whatever remains.
Hull coachHull(TrainKind kind) {
  const Paint body = coat(Coat::Body);
  const Paint band = coat(Coat::Band);
  const Paint stripe = coat(Coat::Stripe);
  const Paint roof = coat(Coat::Roof, kSatin);
  constexpr float kWidth = kCarHalfWidth;
  switch (kind) {
    case TrainKind::Commuter:
      return {
          roofed({{1.38f, 0.85f}, {kWidth, 1.1f}, {kWidth, 3.25f}}, 3.95f),
          {{1.1f, kEquipment}, {1.5f, body}, {1.72f, stripe}, {1.88f, body}, {3.05f, band}, {3.5f, body}, {9, roof}}};
    case TrainKind::Diesel:
      return {roofed({{1.46f, 0.95f}, {kWidth, 1.1f}, {kWidth, 3.3f}}, 4.05f),
              {{1.72f, body}, {1.86f, stripe}, {3.05f, band}, {3.12f, stripe}, {3.5f, body}, {9, roof}}};
    case TrainKind::Steam:
      return {roofed({{1.42f, 0.95f}, {1.44f, 1.1f}, {kWidth, 1.5f}, {kWidth, 3.3f}}, 3.9f),
              {{1.1f, kUnderframe}, {1.8f, body}, {1.87f, stripe}, {3.1f, band}, {3.3f, body}, {9, roof}}};
    case TrainKind::Express:
      return {roofed({{1.34f, 0.78f}, {kWidth, 1.1f}, {kWidth, 2.4f}, {1.44f, 3.15f}}, 3.85f),
              {{1.1f, roof}, {1.42f, body}, {1.56f, stripe}, {1.9f, body}, {2.95f, band}, {3.62f, body}, {9, roof}}};
    case TrainKind::Freight:
      return {roofed({{1.46f, 0.9f}, {kWidth, 1.1f}, {kWidth, 3.1f}, {1.38f, 3.95f}}, 4.38f),
              {{1.25f, band}, {2.5f, body}, {2.72f, stripe}, {3.1f, body}, {3.95f, band}, {9, roof}}};
    case TrainKind::Bullet:
      return {roofed({{1.3f, 0.72f}, {kWidth, 1.1f}, {kWidth, 2.95f}}, 3.75f),
              {{1.f, coat(Coat::Body, kSatin, 0.7f)}, {1.62f, body}, {1.9f, stripe}, {3.45f, band}, {9, roof}}};
  }
  return {};
}

Paint doorPaint(TrainKind kind) {
  return kind == TrainKind::Commuter ? coat(Coat::Stripe) : coat(Coat::Body, kGlossy, 0.88f);
}

WindowRow saloonWindows(TrainKind kind) {
  switch (kind) {
    case TrainKind::Commuter: return {.count = 5, .width = 1.6f};
    case TrainKind::Steam: return {.count = 10, .width = 0.62f, .bottom = 2.05f};
    case TrainKind::Express: return {.width = 1.42f, .bottom = 2.08f, .top = 2.8f};
    case TrainKind::Freight: return {.fromZ = -4.2f, .toZ = 4.2f, .width = 1.1f, .bottom = 1.6f, .top = 2.3f};
    case TrainKind::Bullet: return {.count = 10, .width = 0.6f, .bottom = 2.15f, .top = 2.75f};
    default: return {.width = 1.25f};
  }
}

CarDesign designCoach(TrainKind kind, bool isLast) {
  CarDesign car;
  const Hull hull = coachHull(kind);
  car.addHull(hull);
  addWindows(car, hull, saloonWindows(kind));
  if (kind == TrainKind::Freight) {
    // This upper row can be longer than the lower one because it clears the doors: their rubber
    // ends at 3.12, and the window surrounds start at 3.205.
    addWindows(car, hull, {.fromZ = -5.6f, .toZ = 5.6f, .count = 8, .width = 1.1f, .bottom = 3.25f, .top = 3.82f});
  }
  for (const float z : {-kCarDoorZ, kCarDoorZ}) addDoors(car, hull, z, doorPaint(kind));
  addRoof(car, kind, hull.top());
  addBogies(car);
  addUnderfloorEquipment(car);
  addGangway(car, 1);
  // Both branches bring a coupler with them, so none is added here.
  if (isLast) {
    closeRear(car, hull);
  } else {
    addGangway(car, -1);
  }
  return car;
}

}  // namespace lumbreck
