/*
 * Builds the scene objects of one car from its drawing. On the first request for a key, the
 * drawing is shaded, split into near, far and shadow meshes and cached, so later cars with that
 * key reuse the meshes without drawing again. Each car then gets its own body object, under which
 * hang the door leaves, doorway markers, wheels and headlamp. Objects are found again by name: the
 * door animation moves the children called ForeLeaves and AftLeaves, and the consist reads the
 * wheel names.
 */
#include "content/models/trains/car_assembly.h"

#include <algorithm>

#include "content/models/trains/running_gear.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/passengers/door_queues.h"

namespace lumbreck {
namespace {

constexpr float kDetailDistance = 90;
constexpr float kDoorTravel = 0.62f;
constexpr float kDoorSeconds = 1.3f;

struct CarMeshes {
  std::shared_ptr<Mesh> whole;
  std::shared_ptr<Mesh> distant;
  std::shared_ptr<Mesh> shadow;
  std::shared_ptr<Mesh> foreLeaves;
  std::shared_ptr<Mesh> aftLeaves;
  std::vector<float> axles;
  std::vector<float> doors;
  Vec3 headlamp;
};

// Takes the drawing by value because shading, appending and sorting all change it.
std::shared_ptr<CarMeshes> buildMeshes(CarDesign car) {
  // Road dirt and the shade under the frame.
  for (MeshBuilder* mesh : {&car.body, &car.details}) mesh->shadeGround(1.5f, 0.25f);
  // From here `details` holds the whole car and `body` alone is what is left at a distance.
  // Shading comes first, so that both versions have the same dirt.
  car.details.append(car.body);
  // `addWheels` reads the first and last entries as the rearmost and foremost axles, and
  // `axleName` counts from the rear.
  std::ranges::sort(car.axles);
  return std::make_shared<CarMeshes>(CarMeshes{buildLiveried(car.details), buildLiveried(car.body), car.shadow.build(),
                                               buildLiveried(car.foreLeaves), buildLiveried(car.aftLeaves), car.axles,
                                               car.doors, car.headlamp});
}

std::shared_ptr<Mesh> buildWheelset() {
  MeshBuilder mesh;
  mesh.mirrored([&] {
    const Vec3 face = kRight * (kWheelX + 0.07f);
    mesh.paint(kSteel).rod(kRight * (kWheelX - 0.08f), face, kWheelRadius, 12).disc(face, kWheelRadius, kRight, 12);
    mesh.paint(kUnderframe).disc(face + kRight * 0.01f, kWheelRadius - 0.07f, kRight, 12);
    // Light marks, or nobody would see it turn.
    mesh.paint(kSteel);
    for (const Vec2& mark : ellipseOutline(Vec2(0.27f), 3)) mesh.disc(face + Vec3(0.02f, mark), 0.06f, kRight, 4);
  });
  return mesh.build();
}

// The consist finds a car's wheelbase from the wheels with these names: the outer axles of each bogie.
const char* axleName(std::size_t index, std::size_t count) {
  // With six axles, half is 3 and the names run RL, Axle, RL2, FL2, Axle, FL. With four they are
  // RL, RL2, FL2, FL.
  const std::size_t half = count / 2;
  if (index == 0 || index == half - 1) return index == 0 ? "RL" : "RL2";
  if (index == half || index == count - 1) return index == half ? "FL2" : "FL";
  return "Axle";
}

// Needs a sorted list with at least one axle, since both ends of it are read. Axles at equal
// distances fore and aft of the centre count as two bogies; otherwise every wheelset is a plain
// "Axle".
void addWheels(RunningGear& gear, const std::vector<float>& axles) {
  const auto wheelset = Resources::cached<Mesh>("Trains/Wheelset", buildWheelset);
  const bool isOnTwoBogies = nearlyEqual(axles.front(), -axles.back());
  for (std::size_t index = 0; index < axles.size(); ++index) {
    const char* name = isOnTwoBogies ? axleName(index, axles.size()) : "Axle";
    SceneObject& axle = gear.object().addChild(name, {0, kWheelRadius, axles[index]});
    auto& renderer = axle.add<MeshRenderer>(wheelset);
    renderer.castsShadows = false;
    renderer.lods = {{kDetailDistance}};
    gear.wheels.push_back({axle, kWheelRadius});
  }
}

void addLeaves(SceneObject& body, const char* name, const std::shared_ptr<Mesh>& mesh) {
  // A car without passenger doors, such as a diesel engine, has empty leaf meshes and gets no
  // objects for them.
  if (mesh->triangleCount() == 0) return;
  body.addChild(name).add<MeshRenderer>(mesh, body.get<MeshRenderer>()->material).castsShadows = false;
}

std::shared_ptr<const AnimationGraph> buildDoorMotion() {
  AnimationClip opening("Doors");
  // Each leaf is 0.65 wide and slides 0.62, so a 3 cm strip of it still overlaps the doorway when
  // open.
  opening.move("ForeLeaves", {{0, {}}, {kDoorSeconds, kForward * kDoorTravel}});
  opening.move("AftLeaves", {{0, {}}, {kDoorSeconds, kForward * -kDoorTravel}});
  return twoState(opening, "DoorOpen", "DoorClosed");
}

}  // namespace

TrainCarModel assembleCar(SceneObject& parent, const std::string& key, const std::function<CarDesign()>& design,
                          const std::shared_ptr<Material>& material) {
  const auto meshes = Resources::cached<CarMeshes>("Trains/" + key, [&] { return buildMeshes(design()); });
  SceneObject& body = parent.addChild("Body");
  // The renderer has to exist before `addLeaves`, which takes the leaves' material from it.
  auto& renderer = body.add<MeshRenderer>(meshes->whole, material);
  renderer.lods = {{kDetailDistance, meshes->distant}};
  renderer.shadowMesh = meshes->shadow;
  addLeaves(body, "ForeLeaves", meshes->foreLeaves);
  addLeaves(body, "AftLeaves", meshes->aftLeaves);
  for (const float z : meshes->doors) body.addChild("Doorway", kForward * z).setTag(std::string(kDoorwayTag));
  addWheels(body.add<RunningGear>(), meshes->axles);
  return {.body = body,
          .doors = body.add<Animator>(Resources::cached<const AnimationGraph>("Trains/Doors", buildDoorMotion)),
          .headlamp = body.addChild("Headlamp", meshes->headlamp, euler(4, 0, 0))};
}

}  // namespace lumbreck
