#include "content/scenery/props/props.h"

#include <tuple>

#include "content/scenery/props/sketch.h"
#include "engine/core/per_run.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

struct PropKind {
  Prop prop;
  const char* name;
  void (*draw)(Sketch&);
  int variants;
  /// The distances from which it is drawn with middle detail, with far detail, and not at all. 0 passes over a detail.
  float middleFrom;
  float farFrom;
  float hiddenFrom;
  bool castsShadow = true;
};

constexpr float kAlways = 2200;

constexpr PropKind kKinds[] = {
    {Prop::Oak, "Oak", drawOak, 4, 60, 160, 950},
    {Prop::Poplar, "Poplar", drawPoplar, 2, 55, 140, 900},
    {Prop::Birch, "Birch", drawBirch, 4, 50, 120, 650},
    {Prop::Spruce, "Spruce", drawSpruce, 3, 55, 160, 950},
    {Prop::Pine, "Pine", drawPine, 2, 55, 160, 800},
    {Prop::BareTree, "Bare tree", drawBareTree, 2, 60, 0, 260},
    {Prop::Palm, "Palm", drawPalm, 3, 80, 220, 800},
    {Prop::Cactus, "Cactus", drawCactus, 3, 60, 0, 300},
    {Prop::Bush, "Bush", drawBush, 3, 40, 110, 280},
    {Prop::Tuft, "Tuft", drawTuft, 2, 0, 0, 55, false},
    {Prop::Flowers, "Flowers", drawFlowers, 3, 0, 0, 60, false},
    {Prop::Boulder, "Boulder", drawBoulder, 3, 60, 0, 380},
    {Prop::Butte, "Butte", drawButte, 3, 0, 0, kAlways},
    {Prop::Hedge, "Hedge", drawHedge, 2, 60, 150, 750},
    {Prop::CropRow, "Crop row", drawCropRow, 3, 45, 0, 210, false},
    {Prop::Fence, "Fence", drawFence, 1, 55, 0, 190},
    {Prop::PicketFence, "Picket fence", drawPicketFence, 2, 45, 0, 170},
    {Prop::Wall, "Wall", drawWall, 1, 90, 0, 350},
    {Prop::House, "House", drawHouse, 12, 75, 180, 800},
    {Prop::Chalet, "Chalet", drawChalet, 6, 80, 200, 1000},
    {Prop::Adobe, "Adobe", drawAdobe, 6, 80, 200, 1000},
    {Prop::Barn, "Barn", drawBarn, 3, 110, 300, 1100},
    {Prop::Silo, "Silo", drawSilo, 2, 120, 320, 1100},
    {Prop::Church, "Church", drawChurch, 1, 140, 450, kAlways},
    {Prop::Windmill, "Windmill", drawWindmill, 1, 200, 0, 1300},
    {Prop::WaterTower, "Water tower", drawWaterTower, 1, 140, 0, 900},
    {Prop::SignalBox, "Signal box", drawSignalBox, 1, 100, 0, 600},
    {Prop::StationHouse, "Station house", drawStationHouse, 3, 140, 400, 1200},
    {Prop::Tenement, "Tenement", drawTenement, 12, 60, 190, 750},
    {Prop::Flats, "Flats", drawFlats, 4, 90, 240, 850},
    {Prop::Tower, "Tower", drawTower, 8, 170, 480, 1300},
    {Prop::Warehouse, "Warehouse", drawWarehouse, 6, 110, 340, 1200},
    {Prop::Factory, "Factory", drawFactory, 2, 130, 400, 1500},
    {Prop::Tank, "Tank", drawTank, 2, 120, 350, 1200},
    {Prop::Containers, "Containers", drawContainers, 6, 70, 0, 700},
    {Prop::QuayCrane, "Quay crane", drawQuayCrane, 2, 300, 0, kAlways},
    {Prop::Ship, "Ship", drawShip, 3, 250, 0, kAlways},
    {Prop::Lighthouse, "Lighthouse", drawLighthouse, 1, 200, 0, kAlways},
    {Prop::HayBale, "Hay bale", drawHayBale, 1, 60, 0, 330},
    {Prop::Sheep, "Sheep", drawSheep, 2, 55, 0, 260},
    {Prop::Boat, "Boat", drawBoat, 3, 0, 0, 600},
    {Prop::Pylon, "Pylon", drawPylon, 1, 220, 0, 900},
    {Prop::LogPile, "Log pile", drawLogPile, 1, 70, 0, 260},
    {Prop::Crates, "Crates", drawCrates, 3, 60, 0, 220},
    {Prop::ParkedCar, "Parked car", drawParkedCar, 6, 55, 0, 240},
    {Prop::StreetLamp, "Street lamp", drawStreetLamp, 2, 60, 0, 280},
    {Prop::Bench, "Bench", drawBench, 1, 0, 0, 100},
    {Prop::Cabinet, "Cabinet", drawCabinet, 2, 0, 0, 160},
    {Prop::WindTurbine, "Wind turbine", drawWindTurbine, 3, 0, 0, kAlways},
};

constexpr bool kindsAreInOrder() {
  int index = 0;
  for (const PropKind& kind : kKinds) {
    if (static_cast<int>(kind.prop) != index++) return false;
  }
  return kKinds[index - 1].prop == Prop::WindTurbine;
}
static_assert(kindsAreInOrder());

const PropKind& kindOf(Prop prop) { return kKinds[static_cast<int>(prop)]; }

int wrapped(Prop prop, int variant) { return std::abs(variant) % variantCount(prop); }

std::shared_ptr<Mesh> drawn(const PropKind& kind, const Palette& palette, int variant, Detail detail) {
  Sketch sketch(palette, variant, detail, static_cast<int>(kind.prop) * 100 + variant);
  kind.draw(sketch);
  // Spruces put on their own snow, bough by bough.
  if (palette.isSnowy() && kind.prop != Prop::Spruce && kind.prop != Prop::Tuft) coverWithSnow(sketch);
  return sketch.build();
}

/// The middle detail, where there is one. A tree's is slimmed, or its coarser crown would shade the finer one in
/// blotches.
std::shared_ptr<Mesh> shadowOf(const PropModel& model, bool isTree) {
  const std::shared_ptr<Mesh>& mesh = model.lods.empty() ? model.mesh : model.lods.front().mesh;
  return isTree ? MeshBuilder().scale({0.86f, 0.95f, 0.86f}).append(mesh->data()).build() : mesh;
}

PropModel modelOf(const PropKind& kind, const Palette& palette, int variant) {
  PropModel model{drawn(kind, palette, variant, Detail::Near)};
  if (kind.middleFrom > 0) model.lods.push_back({kind.middleFrom, drawn(kind, palette, variant, Detail::Middle)});
  if (kind.castsShadow) model.shadowMesh = shadowOf(model, kind.prop < Prop::Palm);
  if (kind.farFrom > 0) {
    model.lods.push_back({kind.farFrom, drawn(kind, palette, variant, Detail::Far)});
    if (2 * kind.farFrom < kind.hiddenFrom)
      model.lods.push_back({2 * kind.farFrom, drawn(kind, palette, variant, Detail::Distant)});
  }
  model.lods.push_back({kind.hiddenFrom, nullptr});
  return model;
}

void show(MeshRenderer& renderer, const PropModel& model, bool simplifies) {
  renderer.mesh = model.mesh;
  renderer.castsShadows = model.shadowMesh != nullptr;
  renderer.shadowMesh = model.shadowMesh;
  if (simplifies) renderer.lods = model.lods;
}

PerRun<std::map<std::tuple<Prop, const Palette*, int>, PropModel>> models;

/// Trees, rocks and buildings, by the order of `Prop`: what a camera would be seen to stand inside.
bool isSolid(Prop prop) {
  return prop <= Prop::Cactus || prop == Prop::Boulder || prop == Prop::Butte ||
         (prop >= Prop::House && prop <= Prop::Lighthouse) || prop == Prop::Pylon || prop == Prop::WindTurbine;
}

void appendBox(MeshData& mesh, const Bounds& box, const Mat4& placement) {
  // The corners by their bits: x, y, z.
  constexpr std::uint32_t kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                          {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    mesh.vertices.push_back({.position = transformPoint(placement, local)});
  }
  for (const auto& face : kFaces) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + face[corner]);
  }
}

}  // namespace

int variantCount(Prop prop) { return kindOf(prop).variants; }

const PropModel& propModel(Prop prop, const Palette& palette, int variant) {
  variant = wrapped(prop, variant);
  PropModel& model = (*models)[{prop, &palette, variant}];
  if (!model.mesh) model = modelOf(kindOf(prop), palette, variant);
  return model;
}

SceneObject& addProp(SceneObject& parent, Prop prop, Landscape landscape, const Pose& pose, int variant) {
  SceneObject& object = parent.addChild(kindOf(prop).name, pose.position, pose.rotation);
  show(object.add<MeshRenderer>(), propModel(prop, paletteOf(landscape), variant), true);
  return object;
}

void PropBatch::add(Prop prop, int variant, const Mat4& placement, Color tint) {
  instances_[{prop, wrapped(prop, variant)}].push_back({placement, tint});
}

void PropBatch::add(Prop prop, int variant, Vec3 position, float heading, float scale) {
  add(prop, variant, composeMatrix(position, axisAngle(kUp, heading), Vec3(scale)));
}

void PropBatch::addBetween(Prop prop, int variant, Vec3 from, Vec3 to) {
  const Vec3 run = to - from;
  add(prop, variant,
      Mat4(Vec4(directionOf(cross(kUp, run)), 0), Vec4(kUp, 0), Vec4(run / kRunLength, 0), Vec4(from + run * 0.5f, 1)));
}

void PropBatch::outlineSolids(SceneObject& parent, const std::function<bool(Vec3)>& isWanted) const {
  MeshData boxes;
  for (const auto& [key, instances] : instances_) {
    if (!isSolid(key.first)) continue;
    const Bounds& shape = propModel(key.first, palette_, key.second).mesh->bounds();
    for (const ScatterInstance& instance : instances) {
      if (isWanted(Vec3(instance.placement[3]))) appendBox(boxes, shape, instance.placement);
    }
  }
  if (boxes.indices.empty()) return;
  SceneObject& outlines = parent.addChild("Outlines");
  outlines.setLayer(kOutlineLayer);
  outlines.add<MeshCollider>(std::make_shared<Mesh>(std::move(boxes)));
}

void PropBatch::attachTo(SceneObject& parent, bool simplifies) {
  for (auto& [key, instances] : std::exchange(instances_, {})) {
    auto& renderer = parent.addChild(kindOf(key.first).name).add<ScatterRenderer>();
    show(renderer, propModel(key.first, palette_, key.second), simplifies);
    renderer.setInstances(std::move(instances));
  }
}

}  // namespace lumbreck
