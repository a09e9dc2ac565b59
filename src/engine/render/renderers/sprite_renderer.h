// Shows a sprite in the world.
#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace lumbreck {

/// The sprite lies in its object's xy plane, reads rightly from −z, and is unlit and blended unless given a material.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite = {}, int order = 0);

  std::shared_ptr<Sprite> sprite;
  Color color = kWhite;
  bool flipX = false;
  bool flipY = false;
  /// Turns to face every camera: a halo, a marker.
  bool facesCamera = false;

  std::shared_ptr<Material> defaultMaterial() const override;
  Bounds bounds() const override;
  void addTo(DrawList& list) override;

 private:
  Mat4 quadMatrix(const Mat4& placement) const;
};

/// The shared material of sprites and lines: unlit, blended and seen from both sides.
std::shared_ptr<Material> flatMaterial();
/// A shared white disc that fades from its middle to its rim, for glows and particles.
std::shared_ptr<Texture> softDotTexture();

}  // namespace lumbreck
