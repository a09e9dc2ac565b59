// Draws the interface over the finished picture.
#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/overlay.h"

namespace lumbreck {

class OverlayPass {
 public:
  explicit OverlayPass(Gpu& gpu) : gpu_(gpu) {}

  void draw(const Overlay& overlay, const std::shared_ptr<Texture>& frame);
  /// Compiles the variant that a camera's picture shown smaller than it was taken needs, ahead of its first use, which
  /// would otherwise hold up the frame in which it first shows.
  void prepareForSmallerPictures(const std::shared_ptr<Texture>& frame);

 private:
  /// Sets the state in which the interface is drawn onto that frame.
  void drawOnto(const std::shared_ptr<Texture>& frame);
  void upload(const Overlay& overlay);
  const char* variantOf(const Overlay& overlay, const OverlayBatch& batch) const;

  Gpu& gpu_;
  GlVertexArray array_;
  GlBuffer vertices_;
  GlBuffer indices_;
};

}  // namespace lumbreck
