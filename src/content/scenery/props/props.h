// The things that stand about in numbers: plants, buildings and odds and ends. Each stands on its origin and faces +z.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "content/scenery/palette.h"
#include "engine/render/renderers/scatter_renderer.h"

namespace lumbreck {

enum class Prop {
  // Plants and stones
  Oak,
  Poplar,
  Birch,
  Spruce,
  Pine,
  BareTree,
  Palm,
  Cactus,
  Bush,
  Tuft,
  Flowers,
  Boulder,
  Butte,
  // Lengths of `kRunLength` along z, to be laid end to end
  Hedge,
  CropRow,
  Fence,
  PicketFence,
  Wall,
  // Village and farm
  House,
  Chalet,
  Adobe,
  Barn,
  Silo,
  Church,
  Windmill,
  WaterTower,
  SignalBox,
  StationHouse,
  // Town and port
  Tenement,
  Flats,
  Tower,
  Warehouse,
  Factory,
  Tank,
  Containers,
  QuayCrane,
  Ship,
  Lighthouse,
  // Odds and ends
  HayBale,
  Sheep,
  Boat,
  Pylon,
  LogPile,
  Crates,
  ParkedCar,
  StreetLamp,
  Bench,
  Cabinet,
  WindTurbine,
};

inline constexpr float kRunLength = 8;
/// The tips of a pylon's arms on its right; its wires run along z.
inline constexpr Vec3 kPylonArms[] = {{5.5f, 19, 0}, {4.2f, 24, 0}};

struct PropModel {
  std::shared_ptr<Mesh> mesh;
  std::vector<Lod> lods;
  /// Empty for something too slight to cast a shadow.
  std::shared_ptr<Mesh> shadowMesh;
};

/// How many shapes and colours there are of it. Any other variant wraps round.
int variantCount(Prop prop);
/// Made once a run for each palette, which must be one of `paletteOf`'s.
const PropModel& propModel(Prop prop, const Palette& palette, int variant = 0);
/// One prop as an object of its own. Use a `PropBatch` for many.
SceneObject& addProp(SceneObject& parent, Prop prop, Landscape landscape, const Pose& pose, int variant = 0);
/// Adds the twelve triangles of `box`, moved by `placement`: a rough outline for the cameras to keep out of.
void appendBox(MeshData& mesh, const Bounds& box, const Mat4& placement);

/// How the props of a batch give up detail with distance.
enum class PropDetail {
  /// Simpler from their usual distances on, and hidden from the furthest.
  Usual,
  /// At middle detail from its usual distance on, but never simpler or hidden: for a board seen from afar, all of which
  /// is looked at.
  Board,
  /// In full detail at any distance.
  Full,
};

/// Collects props, to show all those of one model with one renderer.
class PropBatch {
 public:
  explicit PropBatch(const Palette& palette) : palette_(palette) {}
  explicit PropBatch(Landscape landscape) : PropBatch(paletteOf(landscape)) {}

  void add(Prop prop, int variant, const Mat4& placement, Color tint = kWhite);
  void add(Prop prop, int variant, Vec3 position, float heading, float scale = 1);
  /// A length of hedge, fence or wall, stretched between two points and kept upright.
  void addBetween(Prop prop, int variant, Vec3 from, Vec3 to);
  /// One collider on the outline layer under `parent`, with a box round each tree, rock and building that `isWanted`
  /// of its place: what the cameras keep out of. Smaller things are passed over.
  void outlineSolids(SceneObject& parent, const std::function<bool(Vec3)>& isWanted) const;
  /// Adds the renderers under `parent` and leaves the batch empty.
  void attachTo(SceneObject& parent, PropDetail detail = PropDetail::Usual);

 private:
  const Palette& palette_;
  std::map<std::pair<Prop, int>, std::vector<ScatterInstance>> instances_;
};

}  // namespace lumbreck
