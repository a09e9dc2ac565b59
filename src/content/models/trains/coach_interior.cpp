/*
 * Draws the inside of a coach and the people in it. The shell, sides and seats go into one mesh in
 * the colours of the train's kind, with half of the shape drawn and the rest mirrored. `seatPoses`
 * is the single source of seat positions: the furniture and the passengers both use it, so people
 * land on the seats that are drawn. The seats near the viewer stay empty, window seats are filled
 * by a seeded shuffle, and the remaining aisle seats become tagged markers.
 */
#include "content/models/trains/coach_interior.h"

#include <algorithm>
#include <array>

#include "content/modelling/mesh_builder.h"
#include "content/models/people/people.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/missions/passengers/door_queues.h"

namespace lumbreck {
namespace {

constexpr int kBays = 5;
constexpr float kBayLength = 1.96f;
// Five bays of 1.96 make the saloon reach 4.9 each way, the same stretch that the default
// `WindowRow` covers outside.
constexpr float kEnd = kBays * kBayLength / 2;
constexpr float kWallX = 1.34f;
constexpr float kFloor = kCarFloorHeight + 0.04f;
constexpr float kSill = 1.88f;
constexpr float kWindowTop = 3.02f;
constexpr float kCeiling = 3.52f;
constexpr float kPillarWidth = 0.24f;
constexpr std::array kSeatXs{0.56f, 1.04f};
/// From the middle of a bay to the middle of the seats that face each other across it.
constexpr float kSeatReach = 0.62f;
constexpr int kPassengers = 9;
/// From where the passengers' far figures, whose round parts have fewer sides, take over, as on a platform.
constexpr float kPassengersFarFrom = 25;
/// Nobody sits this near the camera.
constexpr float kElbowRoom = 2.8f;

/// The saloon lies in the shadow of its own roof, so its surfaces carry the light of its lamps.
constexpr Finish kLampLit{.gloss = 30, .glow = 70};

struct Trim {
  Color wall;
  Color seat;
  Color floor;
};

// Indexed by the value of `TrainKind`, so the rows have to stay in the order of the enum. A row
// left out would be filled with default colours without an error.
constexpr std::array<Trim, kTrainKinds.size()> kTrims{{
    {rgb(0xdfe2e0), rgb(0x2f63a8), rgb(0x545c66)},
    {rgb(0xe4d9c0), rgb(0xa5402f), rgb(0x5d4d42)},
    {rgb(0xa9774a), rgb(0x2f6b4a), rgb(0x6b2f2a)},
    {rgb(0xe6e4de), rgb(0x8c2f45), rgb(0x454a58)},
    {rgb(0xd3d6c4), rgb(0x56683c), rgb(0x55524a)},
    {rgb(0xeceef0), rgb(0x2b7f92), rgb(0x3e4654)},
}};

// Runs from −3.92 for bay 0 to 3.92 for bay 4. The pillars also pass `kBays` itself, and half a
// bay less then gives the end of the saloon, 4.9.
float middleOfBay(int bay) { return -kEnd + (static_cast<float>(bay) + 0.5f) * kBayLength; }

void addShell(MeshBuilder& mesh, const Trim& trim) {
  mesh.paint(trim.floor, kLampLit).panel({0, kFloor, 0}, {2 * kWallX, 2 * kEnd}, kUp);
  mesh.paint(rgb(0xeeebe2), kLampLit).panel({0, kCeiling, 0}, {2 * kWallX, 2 * kEnd}, -kUp);
  // Mirrored along the car, not across it: the wall at the front end, with its door and display,
  // appears at the back too.
  mesh.mirrored(
      [&] {
        const float middle = (kFloor + kCeiling) / 2;
        mesh.paint(trim.wall, kLampLit).panel({0, middle, kEnd}, {2 * kWallX, kCeiling - kFloor}, -kForward);
        mesh.paint(trim.seat.shaded(0.8f), kLampLit).bevelBox({0, kFloor + 1, kEnd}, {0.8f, 2, 0.08f}, 0.03f);
        mesh.paint(rgb(0x9db7c8), kLampLit).box({0, kFloor + 1.35f, kEnd}, {0.5f, 0.85f, 0.1f});
        mesh.paint(rgb(0x15171a)).box({0, kFloor + 2.17f, kEnd}, {0.9f, 0.16f, 0.1f});
        mesh.paint(rgb(0xffb030), kGlowing).box({0, kFloor + 2.17f, kEnd}, {0.66f, 0.05f, 0.12f});
      },
      kForward);
}

// Draws the side at +x only, and the caller mirrors it. The bands leave the wall open from 1.88 to
// 3.02, so the view through the windows is real and only the pillars interrupt it.
void addSide(MeshBuilder& mesh, const Trim& trim) {
  const auto addBand = [&](float bottom, float top, float thickness) {
    mesh.box({kWallX, (bottom + top) / 2, 0}, {thickness, top - bottom, 2 * kEnd});
  };
  mesh.paint(trim.wall, kLampLit);
  addBand(kFloor, kSill, 0.08f);
  addBand(kWindowTop, kCeiling, 0.08f);
  for (int pillar = 0; pillar <= kBays; ++pillar) {
    const Vec3 centre{kWallX, (kSill + kWindowTop) / 2, middleOfBay(pillar) - kBayLength / 2};
    mesh.bevelBox(centre, {0.09f, kWindowTop - kSill + 0.1f, kPillarWidth}, 0.025f);
  }
  mesh.paint(trim.floor, kLampLit);
  addBand(kSill - 0.03f, kSill + 0.02f, 0.18f);
  addBand(kWindowTop - 0.02f, kWindowTop + 0.02f, 0.11f);

  mesh.paint(rgb(0xb9bec4), kLampLit);
  for (const float x : {0.92f, 1.04f, 1.16f}) mesh.rod({x, 3.14f, -kEnd}, {x, 3.14f, kEnd}, 0.013f);
  mesh.paint(rgb(0xfff3d6), kGlowing).box({0.42f, kCeiling, 0}, {0.12f, 0.05f, 2 * kEnd - 0.6f});
}

/// Faces +z from the floor.
void addSeat(MeshBuilder& mesh, const Trim& trim) {
  mesh.paint(rgb(0x3a3d42), kLampLit).box({0, 0.17f, -0.05f}, {0.3f, 0.34f, 0.3f});
  mesh.paint(trim.seat, kLampLit).bevelBox({0, kSeatHeight - 0.06f, 0.02f}, {0.46f, 0.13f, 0.48f}, 0.04f);
  // Leans the rest of the seat back by 7 degrees. It holds until the function returns, so the
  // headrest leans with the backrest.
  const auto back = mesh.at({0, kSeatHeight, -0.22f}, {-7, 0, 0});
  mesh.bevelBox({0, 0.26f, 0}, {0.46f, 0.58f, 0.11f}, 0.04f);
  mesh.paint(rgb(0xf0ece0), kLampLit).box({0, 0.46f, 0}, {0.28f, 0.19f, 0.12f});
}

/// Where every seat stands on the floor, and the way it faces.
std::vector<Pose> seatPoses() {
  std::vector<Pose> poses;
  for (int bay = 0; bay < kBays; ++bay) {
    for (const float x : {-kSeatXs[1], -kSeatXs[0], kSeatXs[0], kSeatXs[1]}) {
      // Each bay has two rows that face each other. In the middle bay they stand at z = −0.62,
      // looking forward, and at 0.62, turned round; over the five bays that makes 40 seats.
      poses.push_back({{x, kFloor, middleOfBay(bay) - kSeatReach}, {}});
      poses.push_back({{x, kFloor, middleOfBay(bay) + kSeatReach}, euler(0, 180, 0)});
    }
  }
  return poses;
}

SceneObject& show(SceneObject& parent, const char* name, MeshBuilder& mesh) {
  SceneObject& object = parent.addChild(name);
  object.add<MeshRenderer>(mesh.build()).castsShadows = false;
  return object;
}

}  // namespace

SceneObject& addCoachInterior(SceneObject& parent, TrainKind kind) {
  // `at` throws for a kind that has no trim instead of reading past the table.
  const Trim& trim = kTrims.at(static_cast<std::size_t>(kind));
  MeshBuilder mesh;
  addShell(mesh, trim);
  mesh.mirrored([&] { addSide(mesh, trim); });
  for (const Pose& seat : seatPoses()) {
    const auto placed = mesh.at(seat);
    addSeat(mesh, trim);
  }
  SceneObject& saloon = show(parent, "CoachInterior", mesh.shadeGround(0.8f, 0.35f, kFloor));
  saloon.add<ParticleShelter>(Bounds{{-kWallX, 0, -kEnd}, {kWallX, kCeiling + 1, kEnd}});
  return saloon;
}

SceneObject& addSeatedPassengers(SceneObject& parent, std::uint32_t seed) {
  std::vector<Pose> seats = seatPoses();
  // Compares distances on the floor plan, since the eye is well above the seats. The three rows
  // nearest the eye go, 12 seats, which leaves 14 by the windows and 14 on the aisle.
  std::erase_if(seats,
                [](const Pose& seat) { return distance(flattened(seat.position), flattened(kCoachEye)) < kElbowRoom; });
  // Those already aboard sit by the windows, and leave the seats on the aisle to those who board.
  const auto aisle = std::ranges::partition(seats, [](const Pose& seat) { return std::abs(seat.position.x) > 0.8f; });
  for (const Pose& seat : aisle) parent.addChild("Seat", seat.position, seat.rotation).setTag(std::string(kSeatTag));
  // `aisle` is a view into `seats`, so the markers have to be made before this erases them.
  seats.erase(aisle.begin(), aisle.end());
  Random random(seed);
  // The same generator deals the seats and then the looks, so the order of its calls decides who
  // sits where. Nine passengers are taken from the front of the list unchecked, which needs at
  // least nine window seats to be left.
  random.shuffle(seats);

  MeshBuilder mesh;
  MeshBuilder far;
  for (int passenger = 0; passenger < kPassengers; ++passenger) {
    // Drawn once and used for both figures, so a passenger does not become someone else when the
    // far mesh takes over.
    const std::uint32_t look = random.next();
    {
      const auto placed = mesh.at(seats[passenger]);
      mesh.append(posedPerson(look, Stance::Sitting));
    }
    const auto placed = far.at(seats[passenger]);
    far.append(posedPerson(look, Stance::Sitting, Attire::Everyday, true));
  }
  // People bring finishes of their own, so the lamp light is set after they are appended and
  // before either mesh is built.
  for (MeshBuilder* people : {&mesh, &far}) people->edit([](Vertex& vertex) { vertex.finish.glow = kLampLit.glow; });
  SceneObject& passengers = show(parent, "SeatedPassengers", mesh);
  passengers.get<MeshRenderer>()->lods = {{kPassengersFarFrom, far.build()}};
  return passengers;
}

}  // namespace lumbreck
