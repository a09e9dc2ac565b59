// A place while it is being built: what every builder draws into, and the ways of putting things on the ground.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "content/modelling/mesh_builder.h"
#include "content/scenery/props/props.h"
#include "content/scenery/site/ground.h"
#include "content/scenery/site/site.h"
#include "engine/core/random.h"

namespace lumbreck {

/// One-off geometry in world space, gathered into squares that are culled together.
class Fabric {
 public:
  /// `Small` things and wires vanish soon, `Large` ones late; wires, cables and `Flat` things cast no shadow.
  /// Wires and cables, which are thicker and seen from farther, hold only what `addWire` makes.
  enum class Kind { Small, Wire, Cable, Large, Flat };

  MeshBuilder& at(Vec3 position, Kind kind);
  void attachTo(SceneObject& parent);

 private:
  std::map<std::tuple<int, int, Kind>, MeshBuilder> squares_;
};

struct Works {
  Works(const Site& site, SceneObject& root);

  const Site& site;
  const Layout& layout;
  const Palette& palette;
  SceneObject& root;
  Random random;
  Fabric fabric;
  PropBatch props;
  Claims claims;
  /// Where no field goes.
  Claims unfarmed;
  std::vector<Stain> stains;
  /// Boxes round the works that a camera outside the train would be seen to stand in, such as girders and canopies.
  MeshData outlines;

  /// Whether something of that radius can stand there: unclaimed, dry and not on a cliff.
  bool isOpen(Vec3 where, float radius) const;
  /// Grows a plant, or drops a stone, turned at random and of about `size` times its model's, if the ground is open.
  bool plant(Prop prop, Vec3 where, float size = 1, int variant = kAnyVariant);
  /// Puts up a building if its plot is open and level enough, and claims the plot.
  bool erect(Prop prop, Vec3 where, float heading, int variant = kAnyVariant);
  /// Lays a hedge, fence or wall along a path, with gaps where the ground is not open.
  void enclose(Prop prop, const std::vector<Vec3>& path, int variant = 0, float pieceLength = kRunLength);
  void stain(const std::vector<Patch>& patches, Stain::Coat coat, Color color, float feather);
  void keepFieldsOff(const std::vector<Patch>& patches);
  Bounds boundsOf(Prop prop, int variant) const;
  /// Outlines `box`, which is in the space of `pose`.
  void outline(const Pose& pose, const Bounds& box) {
    appendBox(outlines, box, composeMatrix(pose.position, pose.rotation, Vec3(1)));
  }
  int anyVariant(Prop prop) { return random.rangeInt(0, variantCount(prop)); }

  static constexpr int kAnyVariant = -1;
};

void addWire(MeshBuilder& mesh, Vec3 from, Vec3 to, float sag, float radius);

/// Masts and fences keep to these distances outside the outermost track.
inline constexpr float kPoleMargin = 4.3f;
inline constexpr float kFenceMargin = 9.5f;

// The builders, in the order in which they run; each claims its ground before the next.
void claimTracks(Works& works);
void claimRivers(Works& works);
void buildClearAreas(Works& works);
void buildStations(Works& works);
void buildRoads(Works& works);
void buildBridges(Works& works);
void buildTunnels(Works& works);
void buildLine(Works& works);

}  // namespace lumbreck
