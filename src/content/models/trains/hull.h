// The shell of a car, drawn as a shipwright would: level slices whose width and nose change with the height.
#pragma once

#include <vector>

#include "content/modelling/mesh_builder.h"
#include "content/models/trains/train_kind.h"

namespace lumbreck {

struct Hull {
  /// A level band of paint that runs all the way round, up to `top`.
  struct Band {
    float top;
    Paint paint;
  };

  /// The front view's right edge, (x, y) from the bottom up.
  Outline section;
  /// From the bottom up; the last one covers the roof.
  std::vector<Band> bands;
  /// The side view's front edge, (z, y) from the bottom up.
  Outline nose{{kCarLength / 2, 0}};
  /// Seen from above, the nose is half a superellipse this deep: round at a `squareness` of 2, boxy at 5.
  float noseDepth = 0.1f;
  float squareness = 4;
  /// How many faces a slice has round the nose.
  int noseFaces = 4;
  float rear = -kCarLength / 2;

  float top() const { return section.back().y; }
  float halfWidthAt(float y) const;
  /// The point of the nose at (x, y) of the front view.
  Vec3 onFront(Vec2 point) const;
  /// The point of the right side at (z, y) of the side view.
  Vec3 onSide(Vec2 point) const;

  void draw(MeshBuilder& mesh) const;
  /// A few dozen triangles of about the same bulk, to cast the shadow.
  void drawCoarse(MeshBuilder& mesh) const;
  /// Lay a convex shape on the shell in the current paint: on the nose, or on both sides. Higher layers lie on top.
  void decalOnFront(MeshBuilder& mesh, const Outline& shape, int layer = 1) const;
  void decalOnSides(MeshBuilder& mesh, const Outline& shape, int layer = 1) const;

 private:
  using Projection = Vec3 (Hull::*)(Vec2) const;

  float tipAt(float y) const;
  std::vector<float> sliceHeights() const;
  Points slice(float y, int faces) const;
  void decal(MeshBuilder& mesh, const Outline& shape, Projection project, int columns, int layer) const;
};

}  // namespace lumbreck
