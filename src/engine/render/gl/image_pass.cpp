/*
 * Fills an image by drawing one large triangle with a material or by a framebuffer blit, and lends
 * out scratch images from a pool. A draw or a whole-image copy first takes the mark in
 * `unsmoothed_`; if it names the source, the edge passes run too. The blit between given
 * rectangles ignores the mark, so `draw` can fall back on it when the shader is not usable.
 */
#include "engine/render/gl/image_pass.h"

#include "engine/render/view/shader_variants.h"

namespace lumbreck {
namespace {

constexpr int kLongestIdleFrames = 120;

/// One triangle that covers the whole picture.
MeshData coveringTriangle() {
  // The screen spans -1 to 1 both ways. The long side, from (-1, 3) to (3, -1), passes through the
  // corner (1, 1), so the square just fits.
  return {.vertices = {{.position = {-1, -1, 0}}, {.position = {-1, 3, 0}}, {.position = {3, -1, 0}}},
          .indices = {0, 1, 2}};
}

}  // namespace

Rect areaOf(const Texture& texture) { return {{}, {texture.width(), texture.height()}}; }

void copyPixels(GLuint source, const Rect& from, GLuint destination, const Rect& to) {
  const glm::ivec4 read(from.min, from.max);
  const glm::ivec4 write(to.min, to.max);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // The last two numbers of each rectangle are its far corner, not its size. A multisampled source
  // needs equal sizes, since GL does not scale while it resolves.
  glBlitFramebuffer(read.x, read.y, read.z, read.w, write.x, write.y, write.z, write.w, GL_COLOR_BUFFER_BIT,
                    from.size() == to.size() ? GL_NEAREST : GL_LINEAR);
}

ImagePass::ImagePass(Gpu& gpu)
    : gpu_(gpu),
      triangle_(std::make_shared<Mesh>(coveringTriangle())),
      edgeFilter_(Material::make("Hidden/EdgeFilter")) {}

void ImagePass::draw(const Image& source, const Image& destination, const Material& material, int pass) {
  // Taking the mark clears it even when it names another image. Without a source the exchange is
  // skipped and the mark stays.
  const bool smooths = source && std::exchange(unsmoothed_, nullptr) == source;
  if (smooths && !gpu_.assets.takesDepth(destination)) {
    // The edges are marked in a depth buffer, which that framebuffer cannot have.
    const Image smoothed = temporary(source->width(), source->height());
    // This marks `source` again for the nested `draw` to take. It relies on the temporary taking
    // depth; otherwise that call would end up here again.
    smoothEdges(source, smoothed);
    draw(smoothed, destination, material, pass);
    return;
  }
  const bool isStretched = source && areaOf(*source).size() != areaOf(*destination).size();
  const std::string macros = macrosOf(material) + (isStretched ? "STRETCHED " : "") + "PASS=" + std::to_string(pass);
  const GLuint framebuffer = gpu_.assets.framebufferOf(destination, smooths);
  // Edges to smooth are marked in the depth buffer on the way, and a second pass runs on those pixels alone.
  const auto drawPass = [&](const char* edges, GLenum depthTest, bool writesDepth) {
    if (!gpu_.useShader(material.shader, macros + edges, {.mainTexture = &source, .material = &material})) return false;
    // GL writes no depth while the depth test is off, so marking needs it on, with GL_ALWAYS to
    // let the whole triangle through.
    setCapability(GL_DEPTH_TEST, smooths);
    glDepthFunc(depthTest);
    glDepthMask(writesDepth);
    cover(framebuffer, *destination);
    return true;
  };
  if (!drawPass(smooths ? " MARKS_EDGES" : "", GL_ALWAYS, smooths)) {
    if (source) copy(source, areaOf(*source), destination, areaOf(*destination));
  } else if (smooths) {
    drawPass(" SMOOTH_EDGES", GL_LESS, false);
  }
}

void ImagePass::smoothEdges(const Image& source, const Image& destination) {
  smoothEdgesWhenRead(source);
  draw(source, destination, *edgeFilter_, 0);
}

void ImagePass::cover(GLuint framebuffer, const Texture& image) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, image.width(), image.height());
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  gpu_.assets.bind(triangle_);
  gpu_.drawTriangles(0, 3);
}

void ImagePass::copy(const Image& source, const Image& destination) {
  if (std::exchange(unsmoothed_, nullptr) == source) {
    smoothEdges(source, destination);
  } else {
    copy(source, areaOf(*source), destination, areaOf(*destination));
  }
}

void ImagePass::copy(const Image& source, const Rect& from, const Image& destination, const Rect& to) {
  copyPixels(gpu_.assets.framebufferOf(source), from, gpu_.assets.framebufferOf(destination), to);
}

ImageCanvas::Image ImagePass::temporary(int width, int height) {
  for (Pooled& pooled : pool_) {
    // A count of one means that the pool alone holds the image. Callers must keep the returned
    // pointer while they use the picture, and a reused one still has its old pixels.
    if (pooled.image.use_count() > 1 || pooled.image->width() != width || pooled.image->height() != height) continue;
    pooled.idleFrames = 0;
    return pooled.image;
  }
  return pool_.emplace_back(Texture::blank(width, height), 0).image;
}

void ImagePass::trimPool() {
  for (Pooled& pooled : pool_) ++pooled.idleFrames;
  // An image goes at the 121st trim since it was last lent. One still held then lives on with its
  // holder.
  std::erase_if(pool_, [](const Pooled& pooled) { return pooled.idleFrames > kLongestIdleFrames; });
}

}  // namespace lumbreck
