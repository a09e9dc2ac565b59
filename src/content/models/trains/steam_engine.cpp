// A ten-wheeler and its tender, which together are as long as one car.
#include "content/models/trains/steam_engine.h"

#include "content/models/trains/designs.h"
#include "content/models/trains/running_gear.h"
#include "content/models/trains/train_model.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"

namespace lumbreck {
namespace {

constexpr Paint kSoot{rgb(0x222327), kSatin};
constexpr Paint kBrass{rgb(0xdcae4a), kMetal};
constexpr Paint kBufferBeam{rgb(0xb92a22), kSatin};

constexpr float kBoilerY = 2.65f;
constexpr float kBoilerRadius = 0.82f;
constexpr float kFootplateY = 1.85f;
// Also where the smoke starts and the shadow's chimney ends, so it has to match the chimney as
// modelled: its base is at 2.65 + 0.82 − 0.12 = 3.35, and the profile adds 0.9.
constexpr Vec3 kChimneyTop{0, 4.25f, 6.35f};
// The axles are set at this same height, so the wheels touch y 0.
constexpr float kDriverRadius = 0.86f;
// The axles are 1.85 apart and the wheels 1.72 across, which leaves 0.13 between the rims. A
// larger radius needs a wider spacing.
constexpr float kDriverZ[] = {0.2f, 2.05f, 3.9f};
constexpr float kCrankRadius = 0.36f;
constexpr float kMainRodLength = 2.6f;

Vec3 onAxis(float z) { return {0, kBoilerY, z}; }

void addBoilerFittings(CarDesign& car) {
  MeshBuilder& mesh = car.body;
  const auto turned = [&](float z, const Outline& profile) {
    // The foot is sunk 0.12 below the crown of the boiler, so that the edge of a wide fitting does
    // not hang in the air where the boiler curves away.
    const auto base = mesh.at({0, kBoilerY + kBoilerRadius - 0.12f, z});
    mesh.lathe(profile, 12, 60);
  };
  mesh.paint(kSoot);
  turned(kChimneyTop.z, {{0.44f, 0}, {0.29f, 0.2f}, {0.27f, 0.68f}});
  mesh.paint(kBrass);
  turned(kChimneyTop.z, {{0.27f, 0.68f}, {0.38f, 0.8f}, {0.33f, 0.9f}});
  turned(3.7f, {{0.52f, 0}, {0.4f, 0.2f}, {0.38f, 0.5f}, {0.26f, 0.68f}, {0, 0.74f}});
  turned(1.f, {{0.2f, 0}, {0.11f, 0.25f}, {0.13f, 0.6f}});
  mesh.paint(coat(Coat::Body));
  turned(2.3f, {{0.42f, 0}, {0.33f, 0.18f}, {0.3f, 0.4f}, {0, 0.52f}});
  mesh.paint(kRubber).disc(kChimneyTop + kUp * 0.012f, 0.26f, kUp, 12);
}

void addBoiler(CarDesign& car) {
  MeshBuilder& mesh = car.body;
  mesh.paint(coat(Coat::Body)).rod(onAxis(0.1f), onAxis(5.6f), kBoilerRadius, 20);
  // Begins where the boiler barrel ends and is 0.04 wider, which covers the joint.
  mesh.paint(kSoot).cylinder(onAxis(5.6f), onAxis(7.05f), kBoilerRadius + 0.04f, 20);
  mesh.ellipsoid(onAxis(7.05f), {0.7f, 0.7f, 0.22f}, 14).box({0, 1.8f, 6.3f}, {1.2f, 0.9f, 1.2f});
  addBoilerFittings(car);
  addLamp(mesh, {0, 3.62f, 7.05f}, 0.18f, kHeadlamp);
  // The shadow has its own rough shapes of 6 and 4 sides. Its boiler is 0.05 slimmer and so stays
  // inside the visible one.
  car.shadow.cylinder(onAxis(0), onAxis(7), kBoilerRadius - 0.05f, 6).rod(onAxis(kChimneyTop.z), kChimneyTop, 0.25f, 4);

  MeshBuilder& details = car.details.paint(kBrass);
  // The last band ends at z 5.59, just short of the wider part that begins at 5.6 and would
  // swallow it.
  for (const float z : {0.5f, 1.7f, 3.f, 4.4f, 5.5f})
    details.rod(onAxis(z), onAxis(z + 0.09f), kBoilerRadius + 0.015f, 20);
  details.cylinder(onAxis(7.2f), onAxis(7.36f), 0.07f, 6).box(onAxis(7.33f), {0.42f, 0.04f, 0.03f});
  details.paint(kSteel).mirrored([&] { details.rod({0.84f, 3.05f, 0.3f}, {0.84f, 3.05f, 6.9f}, 0.025f, 4); });
}

void addFrames(CarDesign& car) {
  MeshBuilder& mesh = car.body;
  mesh.paint(kUnderframe).box({0, 1.2f, 2.7f}, {1.25f, 1.3f, 10.f});
  mesh.paint(kBufferBeam).box({0, 1.08f, 7.75f}, {2.7f, 0.5f, 0.16f});
  mesh.mirrored([&] {
    // Side view as (z, y): forward along the top, down the slope to the front, and back along the
    // underside 0.1 lower. The same outline is used twice, the second time as a red edge 0.04
    // thick.
    const Outline footplate{{0.2f, kFootplateY},
                            {6.7f, kFootplateY},
                            {7.2f, 1.36f},
                            {7.7f, 1.36f},
                            {7.7f, 1.26f},
                            {7.15f, 1.26f},
                            {6.65f, kFootplateY - 0.1f},
                            {0.2f, kFootplateY - 0.1f}};
    mesh.paint(kSoot).extrudeX(footplate, 0, 1.38f, 0).paint(kBufferBeam).extrudeX(footplate, 1.38f, 1.42f, 0);
    mesh.paint(coat(Coat::Body))
        .cylinder({1.08f, kDriverRadius + 0.1f, 5.55f}, {1.08f, kDriverRadius + 0.1f, 6.6f}, 0.38f, 10);
    mesh.paint(kSoot).box({1.f, 1.5f, 6.05f}, {0.6f, 0.55f, 0.95f});
    addLamp(mesh, {0.95f, 1.52f, 7.55f}, 0.1f, kHeadlamp);
  });
  car.details.paint(kSteel).mirrored([&] {
    // Lies at the height of the axles and at the main rod's x, because the far end of that rod
    // slides along it. That end travels between z 4.29 and 5.01, which is 2.05 + 2.6 with the
    // crank's 0.36 taken off or added, and this bar covers 4.2 to 5.6.
    car.details.rod({1.08f, kDriverRadius, 4.2f}, {1.08f, kDriverRadius, 5.6f}, 0.05f);
    car.details.cylinder({1.08f, kDriverRadius + 0.1f, 6.6f}, {1.08f, kDriverRadius + 0.1f, 6.66f}, 0.3f, 10);
  });
  car.shadow.box({0, 1.3f, 2.7f}, {2.4f, 1.f, 10.f});
  addBuffers(car, 1);
  // The three driving axles are not listed, since addSteamMotion adds them as objects of their
  // own.
  car.axles = {7.05f, 5.75f, -1.55f};
}

// Painted as the coaches are, with a thin line above the footplate.
Hull linedBox(Outline section, float rear, float front) {
  // The single nose point makes the front upright at every height. The stripe is the band from
  // 1.62 to 1.69. The tender ends at 3.15, below 3.7, so its sides never reach the soot that
  // colours the top of the cab.
  return {.section = std::move(section),
          .bands = {{1.62f, coat(Coat::Body)}, {1.69f, coat(Coat::Stripe)}, {3.7f, coat(Coat::Body)}, {9, kSoot}},
          .nose = {{front, 0}},
          .rear = rear};
}

void addCab(CarDesign& car) {
  const Hull cab = linedBox({{1.42f, 1.3f}, {1.42f, 3.7f}, {1.05f, 4.f}, {0.35f, 4.14f}}, -2.2f, 0.3f);
  car.addHull(cab);
  // The roof overhangs the cab by 0.15 in front and 0.55 behind. That carries it over the gap of
  // 0.4 to the tender, whose front is at −2.6.
  car.body.paint(kSoot).extrudeZ(
      symmetricOutline({{0, 4.1f}, {1.f, 3.96f}, {1.5f, 3.62f}, {1.52f, 3.7f}, {1.08f, 4.05f}, {0, 4.2f}}), -2.75f,
      0.45f);
  for (const float z : {-1.85f, -0.85f}) {
    // The frame is 0.05 larger than the glass all round and one layer lower, so only its rim
    // shows. The two frames are 0.1 apart.
    cab.decalOnSides(car.details.paint(kBrass), roundedRect({z - 0.05f, 2.7f}, {z + 0.85f, 3.52f}));
    cab.decalOnSides(car.body.paint(kSaloonGlass), roundedRect({z, 2.75f}, {z + 0.8f, 3.47f}), 2);
  }
  cab.decalOnSides(car.details.paint(kBrass), ellipseOutline({0.34f, 0.2f}, 10, {-0.95f, 2.2f}));
  car.body.mirrored([&] {
    // The round window has to clear the boiler in front of it: its centre is 1.22 from the
    // boiler's axis, which leaves 0.4 beyond the boiler's radius for a frame of 0.29.
    cab.decalOnFront(car.body.paint(kBrass), ellipseOutline(Vec2(0.29f), 12, {0.98f, 3.38f}));
    cab.decalOnFront(car.body.paint(kSaloonGlass), ellipseOutline(Vec2(0.24f), 12, {0.98f, 3.38f}), 2);
  });
}

void addTender(CarDesign& car) {
  const Hull tank = linedBox({{1.4f, 1.25f}, {1.4f, 2.95f}, {1.5f, 3.15f}}, -7.85f, -2.6f);
  car.addHull(tank);
  // The stripe is a whole panel, and the next line covers it with a body-coloured one 0.05 smaller
  // on each side. What remains is a thin lined border.
  tank.decalOnSides(car.details.paint(coat(Coat::Stripe)), roundedRect({-7.4f, 1.9f}, {-3.1f, 2.8f}));
  tank.decalOnSides(car.details.paint(coat(Coat::Body)), roundedRect({-7.35f, 1.95f}, {-3.15f, 2.75f}), 2);
  addHeap(car.body.paint(rgb(0x1b1b1e), kSatin), {0, tank.top(), -4.6f}, {2.6f, 0.65f, 3.6f});
  car.body.paint(kSoot).cylinder({0, 3.1f, -7.1f}, {0, 3.38f, -7.1f}, 0.36f, 10);
  car.body.paint(kUnderframe).box({0, 1.08f, -5.f}, {2.5f, 0.36f, 5.8f});
  addBogie(car, -5.25f, 3);
  addBuffers(car, -1);
}

std::shared_ptr<Mesh> buildDrivingWheels() {
  constexpr int kSpokes = 12;
  MeshBuilder mesh;
  mesh.mirrored([&] {
    // A wheel is drawn lying down, with its axle along y.
    const auto wheel = mesh.at({kWheelX, 0, 0}, {0, 0, -90});
    const auto ring = [&](float inner, float outer, float height) {
      const Outline circle = ellipseOutline(Vec2(1), 18);
      // The first two layers make the outer wall and the third turns inward across the face. Both
      // ends stay open, or they would close the wheel over its spokes.
      mesh.loft({layerAt(circle, kUp * -0.07f, Vec2(outer)), layerAt(circle, kUp * height, Vec2(outer)),
                 layerAt(circle, kUp * height, Vec2(inner))},
                {.capStart = false, .capEnd = false});
    };
    mesh.paint(kSteel);
    ring(kDriverRadius - 0.08f, kDriverRadius, 0.08f);
    mesh.paint(coat(Coat::Body));
    ring(kDriverRadius - 0.17f, kDriverRadius - 0.08f, 0.07f);
    // The crank has to point along +z, because placeRods takes the wheel's rotated forward axis as
    // the direction of the crank. The web runs from −0.1 to 0.46, a little past the pin at 0.36.
    mesh.cylinder({}, kUp * 0.1f, 0.2f, 8).box({0, 0.07f, kCrankRadius / 2}, {0.24f, 0.08f, kCrankRadius + 0.2f});
    for (const Vec2& end : ellipseOutline(Vec2(kDriverRadius - 0.12f), kSpokes))
      mesh.rod({}, {end.x, 0, end.y}, 0.04f, 4);
    mesh.extrudeY(arcOutline({}, Vec2(kDriverRadius - 0.15f), 220, 320, 4), 0, 0.06f);
  });
  // The rim and crank wear the body's coat, so the mesh needs the livery's finish; the plain steel
  // rods can use an ordinary build.
  return buildLiveried(mesh);
}

// A bar from its origin along +z on both sides of the engine, with a boss at each end.
std::shared_ptr<Mesh> buildRod(float length, float x) {
  MeshBuilder mesh;
  mesh.paint(rgb(0xc9cdd2), kMetal).mirrored([&] {
    // The offset in x is part of the mesh, so that one object on the centre line moves the rods of
    // both sides together.
    mesh.beam({x, 0, 0}, {x, 0, length}, {0.06f, 0.12f});
    for (const float z : {0.f, length}) mesh.cylinder({x - 0.06f, 0, z}, {x + 0.05f, 0, z}, 0.12f, 8);
  });
  return mesh.build();
}

SceneObject& addRod(SceneObject& car, const std::string& name, float length, float x) {
  SceneObject& rod = car.addChild(name);
  // The cache knows a rod only by its name. A rod of another length or offset needs another name,
  // or it would get the mesh built first.
  rod.add<MeshRenderer>(Resources::cached<Mesh>("Trains/" + name, [&] { return buildRod(length, x); })).castsShadows =
      false;
  return rod;
}

}  // namespace

CarDesign designSteamEngine() {
  CarDesign car;
  addFrames(car);
  addBoiler(car);
  addCab(car);
  addTender(car);
  car.headlamp = {0, 3.6f, 7.3f};
  return car;
}

void addSteamMotion(RunningGear& gear, const TrainLook& look) {
  SceneObject& car = gear.object();
  const auto wheels = Resources::cached<Mesh>("Trains/DrivingWheels", buildDrivingWheels);
  for (const float z : kDriverZ) {
    SceneObject& axle = car.addChild("DrivingWheels", {0, kDriverRadius, z});
    axle.add<MeshRenderer>(wheels, trainMaterial(look.kind, look.livery)).castsShadows = false;
    // The order counts: the last wheel added, at z 3.9, becomes the driving wheel that the rods
    // follow.
    gear.wheels.push_back({axle, kDriverRadius});
  }
  // The coupling rod spans the outer axles, 3.9 − 0.2 = 3.7 long. Its bosses reach out to x 1.02,
  // where those of the main rod at 1.08 begin, so the two pass without cutting into each other.
  gear.rods = {.coupling = addRod(car, "CouplingRod", kDriverZ[2] - kDriverZ[0], 0.97f),
               .main = addRod(car, "MainRod", kMainRodLength, 1.08f),
               .drivingWheel = gear.wheels.back().axle,
               .rearAxle = {0, kDriverRadius, kDriverZ[0]},
               .drivenAxle = {0, kDriverRadius, kDriverZ[1]},
               .crankRadius = kCrankRadius,
               .mainLength = kMainRodLength};
  // The running gear asks for at most 30 puffs a second. At about two seconds each that is 60
  // alive at once, within the limit of 70.
  gear.smoke = car.addChild("Chimney", kChimneyTop)
                   .add<ParticleSystem>(ParticleSettings{.maxParticles = 70,
                                                         .spreadDegrees = 12,
                                                         .speed = {3.5f, 5.f},
                                                         .lifetime = {1.6f, 2.4f},
                                                         .acceleration = {0.4f, 0.5f, 0},
                                                         .drag = 0.9f,
                                                         .size = {0.7f, 1.f},
                                                         .growth = 3.6f,
                                                         .startColor = rgb(0xf1f0ee, 0.75f),
                                                         .fadeIn = 0.03f,
                                                         .fadeOut = 0.75f,
                                                         .nearFade = 9});
  // Rolls no distance but puts the rods on their cranks at once, instead of leaving them unplaced
  // until the first frame has run. It has to come after the wheels and rods are set.
  gear.rollBy(0);
}

}  // namespace lumbreck
