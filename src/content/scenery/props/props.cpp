/*
 * Turns the draw function of a prop into meshes at several levels of detail and puts them in the
 * scene, singly or in batches. A table indexed by the prop itself supplies the function, the
 * number of variants and the switching distances. Models are drawn on first request and kept in a
 * shared map, so lone props and batches reuse the same meshes. A batch first gathers placements,
 * can then add collision boxes for its solid props, and last becomes one renderer per prop and
 * variant.
 */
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
  int variants;
  const char* name;
  void (*draw)(Sketch&);
  /// The distances from which it is drawn with middle detail, with far detail, and not at all. 0 passes over a detail.
  float middleFrom;
  // Doubled, this is also where the coarsest detail takes over, if the prop isn't hidden by then.
  float farFrom;
  float hiddenFrom;
  bool castsShadow = true;
};

// Still a distance: props that use it are hidden from here on in the usual detail.
constexpr float kAlways = 2200;

// One row for each Prop, in the enum's order, because kindOf indexes by it. The distances within a
// row have to rise, apart from zeros.
constexpr PropKind kKinds[] = {
    {Prop::Oak, 4, "Oak", drawOak, 60, 160, 950},
    {Prop::Poplar, 2, "Poplar", drawPoplar, 55, 140, 900},
    {Prop::Birch, 4, "Birch", drawBirch, 50, 120, 650},
    {Prop::Spruce, 3, "Spruce", drawSpruce, 55, 160, 950},
    {Prop::Pine, 2, "Pine", drawPine, 55, 160, 800},
    {Prop::BareTree, 2, "Bare tree", drawBareTree, 60, 0, 260},
    {Prop::Palm, 3, "Palm", drawPalm, 80, 220, 800},
    {Prop::Cactus, 3, "Cactus", drawCactus, 60, 0, 300},
    {Prop::Bush, 3, "Bush", drawBush, 40, 110, 280},
    {Prop::Tuft, 2, "Tuft", drawTuft, 0, 0, 55, false},
    {Prop::Flowers, 3, "Flowers", drawFlowers, 0, 0, 60, false},
    {Prop::Boulder, 3, "Boulder", drawBoulder, 60, 0, 380},
    {Prop::Butte, 3, "Butte", drawButte, 0, 0, kAlways},
    {Prop::Hedge, 2, "Hedge", drawHedge, 60, 150, 750},
    {Prop::CropRow, 3, "Crop row", drawCropRow, 45, 0, 210, false},
    {Prop::Fence, 1, "Fence", drawFence, 55, 0, 190},
    {Prop::PicketFence, 2, "Picket fence", drawPicketFence, 45, 0, 170},
    {Prop::Wall, 1, "Wall", drawWall, 90, 0, 350},
    {Prop::House, 12, "House", drawHouse, 75, 180, 800},
    {Prop::Chalet, 6, "Chalet", drawChalet, 80, 200, 1000},
    {Prop::Adobe, 6, "Adobe", drawAdobe, 80, 200, 1000},
    {Prop::Barn, 3, "Barn", drawBarn, 110, 300, 1100},
    {Prop::Silo, 2, "Silo", drawSilo, 120, 320, 1100},
    {Prop::Church, 1, "Church", drawChurch, 140, 450, kAlways},
    {Prop::Windmill, 1, "Windmill", drawWindmill, 200, 0, 1300},
    {Prop::WaterTower, 1, "Water tower", drawWaterTower, 140, 0, 900},
    {Prop::SignalBox, 1, "Signal box", drawSignalBox, 100, 0, 600},
    {Prop::StationHouse, 3, "Station house", drawStationHouse, 140, 400, 1200},
    {Prop::Tenement, 12, "Tenement", drawTenement, 60, 190, 750},
    {Prop::Flats, 4, "Flats", drawFlats, 90, 240, 850},
    {Prop::Tower, 8, "Tower", drawTower, 170, 480, 1300},
    {Prop::Warehouse, 6, "Warehouse", drawWarehouse, 110, 340, 1200},
    {Prop::Factory, 2, "Factory", drawFactory, 130, 400, 1500},
    {Prop::Tank, 2, "Tank", drawTank, 120, 350, 1200},
    {Prop::Containers, 6, "Containers", drawContainers, 70, 0, 700},
    {Prop::QuayCrane, 2, "Quay crane", drawQuayCrane, 300, 0, kAlways},
    {Prop::Ship, 3, "Ship", drawShip, 250, 0, kAlways},
    {Prop::Lighthouse, 1, "Lighthouse", drawLighthouse, 200, 0, kAlways},
    {Prop::HayBale, 1, "Hay bale", drawHayBale, 60, 0, 330},
    {Prop::Sheep, 2, "Sheep", drawSheep, 55, 0, 260},
    {Prop::Boat, 3, "Boat", drawBoat, 0, 0, 600},
    {Prop::Pylon, 1, "Pylon", drawPylon, 220, 0, 900},
    {Prop::LogPile, 1, "Log pile", drawLogPile, 70, 0, 260},
    {Prop::Crates, 3, "Crates", drawCrates, 60, 0, 220},
    {Prop::ParkedCar, 6, "Parked car", drawParkedCar, 55, 0, 240},
    {Prop::StreetLamp, 2, "Street lamp", drawStreetLamp, 60, 0, 280},
    {Prop::Bench, 1, "Bench", drawBench, 0, 0, 100},
    {Prop::Cabinet, 2, "Cabinet", drawCabinet, 0, 0, 160},
    {Prop::WindTurbine, 3, "Wind turbine", drawWindTurbine, 0, 0, kAlways},
};

constexpr bool kindsAreInOrder() {
  int index = 0;
  for (const PropKind& kind : kKinds) {
    if (static_cast<int>(kind.prop) != index++) return false;
  }
  // The last row has to be the enum's last member, so a prop added at its end changes this line
  // too; without that a missing row would go unnoticed.
  return kKinds[index - 1].prop == Prop::WindTurbine;
}
static_assert(kindsAreInOrder());

const PropKind& kindOf(Prop prop) { return kKinds[static_cast<int>(prop)]; }

// Brings a running number into range: with an oak's four variants, 5 and -5 both give 1.
int wrapped(Prop prop, int variant) { return std::abs(variant) % variantCount(prop); }

std::shared_ptr<Mesh> drawn(const PropKind& kind, const Palette& palette, int variant, Detail detail) {
  // The seed leaves out the detail, so the levels of one prop start from the same random sequence.
  // The factor 100 keeps kinds apart as long as none has more than 100 variants.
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
  // Has to stand between the pushes: shadowOf takes the first level for the middle one, and once
  // the hiding level is in the list, a prop without other levels would get its null mesh as a
  // shadow. The props before Palm, Oak to BareTree, count as trees.
  if (kind.castsShadow) model.shadowMesh = shadowOf(model, kind.prop < Prop::Palm);
  if (kind.farFrom > 0) {
    model.lods.push_back({kind.farFrom, drawn(kind, palette, variant, Detail::Far)});
    if (2 * kind.farFrom < kind.hiddenFrom)
      model.lods.push_back({2 * kind.farFrom, drawn(kind, palette, variant, Detail::Distant)});
  }
  model.lods.push_back({kind.hiddenFrom, nullptr});
  return model;
}

// With PropDetail::Board a prop keeps its middle detail however far off it is, and one with
// nothing but the hiding level, such as a boat, keeps its near mesh.
void show(MeshRenderer& renderer, const PropModel& model, PropDetail detail) {
  renderer.mesh = model.mesh;
  renderer.castsShadows = model.shadowMesh != nullptr;
  renderer.shadowMesh = model.shadowMesh;
  if (detail == PropDetail::Usual) renderer.lods = model.lods;
  // The last level of detail hides it; any before that begin with the middle one.
  if (detail == PropDetail::Board && model.lods.size() > 1) renderer.lods = {model.lods.front()};
}

// The palette's address is part of the key, so a palette has to stay where it is. A map leaves its
// entries in place when it grows, so the references propModel hands out outlast later additions.
PerRun<std::map<std::tuple<Prop, const Palette*, int>, PropModel>> models;

/// Trees, rocks and buildings, by the order of `Prop`: what a camera would be seen to stand inside.
bool isSolid(Prop prop) {
  // These are ranges of the enum: a prop inserted among them becomes solid by its place alone.
  return prop <= Prop::Cactus || prop == Prop::Boulder || prop == Prop::Butte ||
         (prop >= Prop::House && prop <= Prop::Lighthouse) || prop == Prop::Pylon || prop == Prop::WindTurbine;
}

}  // namespace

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
  // Splits each quad into two triangles: 0, 2, 6, 4, the side at min.x, becomes 0, 2, 6 and 0, 6,
  // 4.
  for (const auto& face : kFaces) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + face[corner]);
  }
}

int variantCount(Prop prop) { return kindOf(prop).variants; }

const PropModel& propModel(Prop prop, const Palette& palette, int variant) {
  variant = wrapped(prop, variant);
  PropModel& model = (*models)[{prop, &palette, variant}];
  if (!model.mesh) model = modelOf(kindOf(prop), palette, variant);
  return model;
}

SceneObject& addProp(SceneObject& parent, Prop prop, Landscape landscape, const Pose& pose, int variant) {
  SceneObject& object = parent.addChild(kindOf(prop).name, pose.position, pose.rotation);
  show(object.add<MeshRenderer>(), propModel(prop, paletteOf(landscape), variant), PropDetail::Usual);
  return object;
}

void PropBatch::add(Prop prop, int variant, const Mat4& placement, Color tint) {
  instances_[{prop, wrapped(prop, variant)}].push_back({placement, tint});
}

void PropBatch::add(Prop prop, int variant, Vec3 position, float heading, float scale) {
  add(prop, variant, composeMatrix(position, axisAngle(kUp, heading), Vec3(scale)));
}

void PropBatch::addBetween(Prop prop, int variant, Vec3 from, Vec3 to) {
  // Stretches a piece kRunLength long over the run, centred on its middle. Up stays vertical while
  // z follows the slope, so the piece is sheared, not tilted: posts remain upright and the ends
  // meet `from` and `to`. The run needs some level extent, since the side axis comes from its
  // cross product with up.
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

void PropBatch::attachTo(SceneObject& parent, PropDetail detail) {
  // Takes the placements out of the batch, so a second call adds nothing twice and the batch can
  // be filled again. Whatever reads them, such as outlineSolids, has to run before.
  for (auto& [key, instances] : std::exchange(instances_, {})) {
    auto& renderer = parent.addChild(kindOf(key.first).name).add<ScatterRenderer>();
    show(renderer, propModel(key.first, palette_, key.second), detail);
    renderer.mergesInStillView = detail == PropDetail::Board;
    renderer.setInstances(std::move(instances));
  }
}

}  // namespace lumbreck
