// Cuts a garment from a surface that lies over the body, and sews patches and buttons onto it.
#pragma once

#include "content/modelling/mesh_builder.h"
#include "content/models/characters/anatomy.h"
#include "engine/render/bitmap.h"

namespace lumbreck {

/// Which of a variant's four colours a piece takes.
enum class Dye { Main, Trim, Second, Accent };

struct Garment {
  /// At rest and not yet bound: `rigCharacterMesh` binds it when it is first worn.
  MeshData mesh;
  /// Black where it hides the skin, over the body's map.
  Bitmap mask;
  /// For `rigCharacterMesh`.
  float legBlend = kDefaultLegBlend;
};

class Tailor {
 public:
  /// The part of `cloth` that lies in `region`, which must fit within `bounds`.
  Tailor(Build build, Field cloth, Region region, const Bounds& bounds, float cell);
  /// The same over the body, between two heights.
  Tailor(Build build, const Fit& fit, Region region, float bottom, float top);

  /// A piece that lies on the cloth, `lift` proud of it.
  Tailor& patch(const Region& region, Dye dye, float lift = 0.0015f);
  /// A band along the edge that `edge` cuts.
  Tailor& binding(const Field& edge, float width, Dye dye, float lift = 0.002f);
  /// On the front, or on top if `fromAbove`, where the place is (x, z).
  Tailor& button(Vec2 place, Dye dye, Vec3 radii = {0.007f, 0.007f, 0.006f}, bool fromAbove = false);
  /// Shows the variant's print in a square on the chest.
  Tailor& print(Vec2 center, float size);
  Tailor& gloss(std::uint8_t amount);
  /// `legBlend` is wide for a skirt, whose hem stands too far from the legs to be turned in to them.
  Garment finish(float legBlend = kDefaultLegBlend);

 private:
  Bitmap mask() const;

  Build build_;
  Field cloth_;
  Region region_;
  MeshData base_;
  MeshBuilder details_;
};

// Fields for marking out regions. Each is negative where its name holds.

Field above(float height);
Field below(float height);
/// These two go by the distance from the middle, on both sides.
Field within(float halfWidth);
Field beyond(float halfWidth);
Field inFront(float z = 0);
Field behind(float z = 0);
Field outside(Field field);

}  // namespace lumbreck
