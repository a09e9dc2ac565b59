// Drawing and copying whole images: what image effects are made of.
#pragma once

#include <vector>

#include "engine/render/gl/gpu.h"
#include "engine/render/image_effect.h"

namespace lumbreck {

class ImagePass final : public ImageCanvas {
 public:
  explicit ImagePass(Gpu& gpu);

  void draw(const Image& source, const Image& destination, const Material& material, int pass) override;
  void copy(const Image& source, const Image& destination) override;
  Image temporary(int width, int height) override;

  void copy(const Image& source, const Rect& from, const Image& destination, const Rect& to);
  /// Copies a picture with its jagged edges smoothed: the cheap stand-in for multisampling.
  void smoothEdges(const Image& source, const Image& destination);
  /// The next draw or copy from `image` smooths its edges on the way, as `smoothEdges` would.
  void smoothEdgesWhenRead(const Image& image) { unsmoothed_ = image; }
  /// Call once a frame: frees the pooled images that have lain unused for a while.
  void trimPool();

 private:
  struct Pooled {
    Image image;
    int idleFrames = 0;
  };

  void cover(GLuint framebuffer, const Texture& image);

  Gpu& gpu_;
  std::shared_ptr<Mesh> triangle_;
  std::shared_ptr<Material> edgeFilter_;
  std::vector<Pooled> pool_;
  Image unsmoothed_;
};

/// All of a texture, in pixels.
Rect areaOf(const Texture& texture);
/// Copies pixels between framebuffers, resolving a multisampled one.
void copyPixels(GLuint source, const Rect& from, GLuint destination, const Rect& to);

}  // namespace lumbreck
