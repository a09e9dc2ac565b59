// Draws the interface over the finished picture.
#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/overlay.h"

namespace lumbreck {

class OverlayPass {
 public:
  explicit OverlayPass(Gpu& gpu) : gpu_(gpu) {}

  void draw(const Overlay& overlay, const std::shared_ptr<Texture>& frame);

 private:
  void upload(const Overlay& overlay);

  Gpu& gpu_;
  GlVertexArray array_;
  GlBuffer vertices_;
  GlBuffer indices_;
};

}  // namespace lumbreck
