// Shows a ribbon through a list of points, turned toward the camera.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace lumbreck {

/// Unlit and blended unless given a material. A texture runs along it in u and across it in v.
class LineRenderer : public Renderer {
 public:
  LineRenderer() { castsShadows = false; }

  std::vector<Vec3> points;
  /// Otherwise the points are in the object's space.
  bool worldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;
  /// The length after which the texture repeats; 0 stretches it over the whole line.
  float tileLength = 0;

  std::shared_ptr<Material> defaultMaterial() const override;
  Bounds bounds() const override;
  void addTo(DrawList& list) override;

 private:
  Vec3 worldPoint(std::size_t index) const;
  MeshData ribbonSeenFrom(const DrawList& list) const;

  NotCopied<std::shared_ptr<Mesh>> ribbon_;
};

}  // namespace lumbreck
