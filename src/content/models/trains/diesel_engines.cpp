// The two diesels: a streamlined passenger engine and a road switcher for freight.
#include "content/models/trains/designs.h"

namespace lumbreck {
namespace {

// The hoods, the cab and the handrail posts of the road switcher all stand at this height.
constexpr float kWalkwayHeight = 1.5f;

void addFuelTank(CarDesign& car) {
  car.body.paint(kUnderframe).extrudeZ(roundedRect({-1.35f, 0.25f}, {1.35f, 1.15f}, 0.4f), -2.7f, 2.7f);
}

void addPlough(CarDesign& car, const Paint& paint) {
  const Outline plan{{-1.4f, 7.2f}, {1.4f, 7.2f}, {1.4f, 7.6f}, {0, 8.15f}, {-1.4f, 7.6f}};
  // The same pointed plan is used twice, shifted 0.1 forward at the bottom and 0.15 back at the
  // top. The blade therefore leans back, its tip going from z = 8.25 to 8.0.
  car.body.paint(paint).loft({layerAt(plan, {0, 0.2f, 0.1f}), layerAt(plan, {0, 1.05f, -0.15f})}, {.creaseDegrees = 0});
}

void addHorns(CarDesign& car, Vec3 position) {
  car.details.paint(kSteel).mirrored([&] {
    const Vec3 throat = position + Vec3(0.16f, 0.14f, 0);
    car.details.cone(throat, throat + kForward * 0.6f, 0.03f, 0.11f, 6);
  });
  // Still in the steel set above. It is outside the mirrored part because it sits on the centre
  // line and needs no twin.
  car.details.box(position, {0.36f, 0.3f, 0.1f});
}

void addHandrails(MeshBuilder& mesh, float fromZ, float toZ, int posts) {
  const auto at = [](float z, float height) { return Vec3(kCarHalfWidth - 0.06f, kWalkwayHeight + height, z); };
  mesh.paint(kSafetyYellow).mirrored([&] {
    mesh.rod(at(fromZ, 0.9f), at(toZ, 0.9f), 0.03f, 4);
    for (int post = 0; post < posts; ++post) {
      // Spreads the posts with one at each end of the rail, so there must be at least two. Nine
      // posts from −7.7 to 2.9 stand 1.325 apart.
      const float z = lerp(fromZ, toZ, static_cast<float>(post) / static_cast<float>(posts - 1));
      mesh.rod(at(z, 0), at(z, 0.9f), 0.025f, 4);
    }
  });
}

// A box on the walkway with a chamfered roof: the hoods and the cab of the road switcher.
Hull hood(float halfWidth, float top, float rear, float front) {
  // The chamfer starts 0.3 below the top, and the body paint stops at that same height, so the
  // roof colour begins exactly at the edge. The top has to be above 2.45 for the bands to stay in
  // rising order; the lowest hood, at 3.05, gives 2.75.
  return {.section = {{halfWidth, kWalkwayHeight}, {halfWidth, top - 0.3f}, {halfWidth - 0.3f, top}},
          .bands = {{1.95f, coat(Coat::Band)},
                    {2.15f, coat(Coat::Stripe)},
                    {top - 0.3f, coat(Coat::Body)},
                    {9, coat(Coat::Band, kSatin)}},
          .nose = {{front, 0}},
          .noseDepth = 0.15f,
          .noseFaces = 6,
          .rear = rear};
}

void addWalkway(CarDesign& car) {
  car.body.paint(kUnderframe).box({0, 1.28f, 0}, {2.96f, 0.44f, 15.7f});
  car.body.paint(coat(Coat::Stripe)).box({0, 1.36f, 0}, {3.f, 0.14f, 15.75f});
  // The shadow mesh otherwise gets its shape from `addHull`. The walkway is no hull, so it needs a
  // box of its own there.
  car.shadow.box({0, 1.f, 0}, {2.9f, 0.9f, 15.6f});
  MeshBuilder& mesh = car.details;
  // The rails stop at 2.9 and resume at 5.7, because the cab fills the walkway's width between 3
  // and 5.6.
  addHandrails(mesh, -7.7f, 2.9f, 9);
  addHandrails(mesh, 5.7f, 7.7f, 3);
  mesh.paint(kSafetyYellow).mirrored([&] {
    // The front rail ends 0.45 from the centre line, and its mirror image does too, which leaves
    // an opening 0.9 wide.
    mesh.rod({1.44f, 2.4f, 7.7f}, {0.45f, 2.4f, 7.7f}, 0.03f, 4)
        .rod({0.45f, 2.4f, 7.7f}, {0.45f, 1.5f, 7.7f}, 0.03f, 4);
    for (const float y : {0.45f, 0.8f}) mesh.box({1.3f, y, -7.45f}, {0.4f, 0.05f, 0.5f});
  });
}

void addSwitcherCab(CarDesign& car) {
  const Hull cab = hood(1.46f, 4.3f, 3.f, 5.6f);
  car.addHull(cab);
  car.body.paint(kCabGlass);
  for (const float z : {3.35f, 4.35f}) cab.decalOnSides(car.body, roundedRect({z, 3.f}, {z + 0.85f, 3.75f}));
  car.body.mirrored([&] {
    // The rubber is 6 cm larger than the glass on each side. Both start off the centre line, so
    // mirroring gives two panes with a post between them.
    cab.decalOnFront(car.body.paint(kRubber), roundedRect({0.06f, 3.15f}, {1.3f, 3.9f}));
    cab.decalOnFront(car.body.paint(kCabGlass), roundedRect({0.12f, 3.21f}, {1.24f, 3.84f}), 2);
    addLamp(car.body, {0.15f, 4.1f, 5.6f}, 0.1f, kHeadlamp);
  });
  addHorns(car, {0, 4.3f, 3.6f});
}

}  // namespace

CarDesign designStreamlinedDiesel() {
  CarDesign car;
  // A copy of the coach hull, so the engine's sides and roof line continue those of its train.
  // Only the nose and the paint bands are replaced.
  Hull hull = coachHull(TrainKind::Diesel);
  // A tall bonnet, then a step back to the windscreen.
  hull.nose = {{7.9f, 0.95f}, {8.f, 1.5f},  {7.95f, 2.2f},  {7.8f, 2.6f}, {7.5f, 2.85f}, {7.f, 2.98f},
               {6.1f, 3.06f}, {5.8f, 3.7f}, {5.55f, 3.88f}, {5.1f, 4.f},  {4.6f, 4.04f}};
  hull.noseDepth = 1.25f;
  hull.squareness = 2.7f;
  hull.noseFaces = 16;
  // The stripe from 1.72 to 1.86 is at the coaches' height and runs on along the train. Above it
  // the bands differ, to suit the bonnet.
  hull.bands = {{1.72f, coat(Coat::Body)},   {1.86f, coat(Coat::Stripe)}, {2.35f, coat(Coat::Band)},
                {2.45f, coat(Coat::Stripe)}, {3.8f, coat(Coat::Body)},    {9, coat(Coat::Roof, kSatin)}};
  car.addHull(hull);
  car.body.mirrored([&] {
    hull.decalOnFront(car.body.paint(kSteel),
                      roundedOutline({{0.04f, 3.1f}, {1.3f, 3.1f}, {1.15f, 3.66f}, {0.04f, 3.7f}}, 0.12f));
    hull.decalOnFront(car.body.paint(kCabGlass),
                      roundedOutline({{0.1f, 3.15f}, {1.23f, 3.15f}, {1.1f, 3.61f}, {0.1f, 3.65f}}, 0.1f), 3);
    // `onFront` finds the place on the curved nose at this width and height, so the lamp follows
    // if the nose profile changes. The lamp on the centre line has its z written out and would
    // have to be moved by hand.
    addLamp(car.body, hull.onFront({0.9f, 1.45f}), 0.11f, kHeadlamp);
  });
  addLamp(car.body, {0, 2.66f, 7.85f}, 0.2f, kHeadlamp);
  hull.decalOnSides(car.body.paint(kCabGlass), roundedRect({3.55f, 2.85f}, {4.55f, 3.45f}));
  for (const float z : {-5.4f, -2.9f, -0.4f, 2.1f}) {
    hull.decalOnSides(car.details.paint(kSteel), ellipseOutline(Vec2(0.27f), 10, {z, 2.78f}));
    hull.decalOnSides(car.body.paint(kSaloonGlass), ellipseOutline(Vec2(0.21f), 10, {z, 2.78f}), 2);
  }
  addGrille(car, hull, {-7.4f, 3.15f}, {2.8f, 3.6f});
  for (const float z : {-6.f, -4.6f, -3.2f, 1.f}) addRoofFan(car, {0, hull.top(), z}, 0.55f);
  addHorns(car, {0, hull.top(), 3.2f});
  addPlough(car, coat(Coat::Roof, kSatin));
  // Only the front needs a coupler here, since the gangway behind brings its own.
  addCoupler(car, 1);
  addGangway(car, -1);
  addFuelTank(car);
  addBogies(car, 3);
  // At the height of the lamp drawn on the centre line, 2.66, so the two have to change together.
  car.headlamp = {0, 2.66f, kCarEnd};
  return car;
}

CarDesign designFreightDiesel() {
  CarDesign car;
  addWalkway(car);
  addSwitcherCab(car);

  // Reaches to 3.2, past the cab's rear wall at 3, so no slit shows between them. The short hood
  // overlaps the cab in the same way, from 5.4 to the cab's front at 5.6.
  const Hull engineRoom = hood(0.98f, 4.1f, -7.2f, 3.2f);
  car.addHull(engineRoom);
  addGrille(car, engineRoom, {-6.9f, 2.9f}, {-3.9f, 3.7f});
  addGrille(car, engineRoom, {1.2f, 3.1f}, {2.6f, 3.7f});
  car.details.paint(coat(Coat::Body, kGlossy, 0.84f));
  // Six panels, starting at −3.4 and every 0.75 up to 0.35, with 0.13 between them. The last ends
  // at 0.97, short of the grille at 1.2, and the first begins after the other grille ends at −3.9.
  for (float z = -3.4f; z < 0.5f; z += 0.75f)
    engineRoom.decalOnSides(car.details, roundedRect({z, 2.3f}, {z + 0.62f, 3.6f}, 0.04f));
  car.body.paint(coat(Coat::Band, kSatin)).taperedBox({0, 3.8f, -5.4f}, {2.5f, 3.4f}, {2.1f, 3.4f}, 0.36f);
  // The housing starts at 3.8 and is 0.36 high, so 4.16 is its top, where the fans sit.
  for (const float z : {-6.5f, -5.4f, -4.3f}) addRoofFan(car, {0, 4.16f, z}, 0.48f);
  car.body.paint(kRubber).box({0, 4.2f, -0.6f}, {0.9f, 0.3f, 0.45f});
  {
    // The long hood's end has lamps of its own, unlit while this end leads nothing.
    constexpr Paint kUnlitLens{rgb(0xd9d4c4), kGlass};
    // Lamps placed at 7.2 come out at −7.2, the end of the long hood. The braces end the turn
    // here; without them the short hood and its lamps would be drawn backward too.
    const auto facingBack = car.body.at({}, {0, 180, 0});
    addLamp(car.body, {0, 3.7f, 7.2f}, 0.13f, kUnlitLens);
    car.body.mirrored([&] { addLamp(car.body, {0.62f, 2.2f, 7.2f}, 0.09f, kUnlitLens); });
  }

  Hull shortHood = hood(1.02f, 3.05f, 5.4f, 7.35f);
  // Replaces the shallow nose that `hood` gives, and has to be set before the hull is drawn.
  shortHood.noseDepth = 0.5f;
  shortHood.squareness = 1.6f;
  car.addHull(shortHood);
  addLamp(car.body, {0, 2.5f, 7.35f}, 0.14f, kHeadlamp);
  car.body.mirrored([&] { addLamp(car.body, {0.95f, 1.66f, 7.75f}, 0.1f, kHeadlamp); });

  addPlough(car, coat(Coat::Band, kSatin));
  // Neither end has a gangway, so both couplers are added directly.
  for (const float end : {-1.f, 1.f}) addCoupler(car, end);
  addFuelTank(car);
  addBogies(car, 3);
  car.headlamp = {0, 2.5f, kCarEnd};
  return car;
}

}  // namespace lumbreck
