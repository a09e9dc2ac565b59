#include "engine/render/gl/image_pass.h"

#include "engine/render/view/shader_variants.h"

namespace lumbreck {
namespace {

constexpr int kLongestIdleFrames = 120;

/// One triangle that covers the whole picture.
MeshData coveringTriangle() {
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
  glBlitFramebuffer(read.x, read.y, read.z, read.w, write.x, write.y, write.z, write.w, GL_COLOR_BUFFER_BIT,
                    from.size() == to.size() ? GL_NEAREST : GL_LINEAR);
}

ImagePass::ImagePass(Gpu& gpu) : gpu_(gpu), triangle_(std::make_shared<Mesh>(coveringTriangle())) {}

void ImagePass::draw(const Image& source, const Image& destination, const Material& material, int pass) {
  const bool isStretched = source && areaOf(*source).size() != areaOf(*destination).size();
  const std::string macros = macrosOf(material) + (isStretched ? "STRETCHED " : "") + "PASS=" + std::to_string(pass);
  if (!gpu_.useShader(material.shader, macros, {.mainTexture = &source, .material = &material})) {
    if (source) copy(source, destination);
    return;
  }
  glDisable(GL_DEPTH_TEST);
  cover(gpu_.assets.framebufferOf(destination), *destination);
}

void ImagePass::smoothEdges(const Image& source, const Image& destination) {
  const GLuint framebuffer = gpu_.assets.framebufferOf(destination, true);
  const auto drawPass = [&](const char* pass, GLenum depthTest, bool writesDepth) {
    if (!gpu_.useShader("Hidden/EdgeFilter", pass, {.mainTexture = &source})) return false;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(depthTest);
    glDepthMask(writesDepth);
    cover(framebuffer, *destination);
    return true;
  };
  if (!drawPass("PASS=0", GL_ALWAYS, true) || !drawPass("PASS=1", GL_LESS, false)) copy(source, destination);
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
  copy(source, areaOf(*source), destination, areaOf(*destination));
}

void ImagePass::copy(const Image& source, const Rect& from, const Image& destination, const Rect& to) {
  copyPixels(gpu_.assets.framebufferOf(source), from, gpu_.assets.framebufferOf(destination), to);
}

ImageCanvas::Image ImagePass::temporary(int width, int height) {
  for (Pooled& pooled : pool_) {
    if (pooled.image.use_count() > 1 || pooled.image->width() != width || pooled.image->height() != height) continue;
    pooled.idleFrames = 0;
    return pooled.image;
  }
  return pool_.emplace_back(Texture::blank(width, height), 0).image;
}

void ImagePass::trimPool() {
  for (Pooled& pooled : pool_) ++pooled.idleFrames;
  std::erase_if(pool_, [](const Pooled& pooled) { return pooled.idleFrames > kLongestIdleFrames; });
}

}  // namespace lumbreck
