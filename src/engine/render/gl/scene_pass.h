// Draws what one camera sees: the shadow map, the solid things, the sky behind them, then the blended things.
#pragma once

#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/gl/image_pass.h"
#include "engine/render/view/draw_list.h"

namespace lumbreck {

class ScenePass {
 public:
  ScenePass(Gpu& gpu, ImagePass& images);
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;
  ~ScenePass();

  /// Draws into `image`, which has the size of the camera's part of the screen. With `leavesEdges`, edges that would be
  /// smoothed are left for whatever next reads `image` to smooth (`ImagePass::smoothEdgesWhenRead`).
  void draw(const Camera& camera, const std::shared_ptr<Texture>& image, bool leavesEdges = false);
  /// Draws a speck into `image` in each way that the camera may come to draw the scene. Drivers finish compiling a
  /// shader only when it first draws.
  void rehearse(const Camera& camera, const std::shared_ptr<Texture>& image);

 private:
  struct ShadowMap {
    explicit ShadowMap(int size);

    int size;
    GlTexture depth;
    GlFramebuffer framebuffer;
  };
  struct MultisampledBuffer {
    explicit MultisampledBuffer(glm::ivec2 size);

    glm::ivec2 size;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    GlFramebuffer framebuffer;
  };

  void upload(const View& view, const DrawBatches& batches);
  void drawShadowMap(const ShadowView& shadow, const std::vector<DrawBatch>& casters);
  void drawInto(GLuint framebuffer, glm::ivec2 size, const Camera& camera, const View& view,
                const DrawBatches& batches);
  GLuint multisampledFramebuffer(glm::ivec2 size);
  void drawBatches(const View& view, const std::vector<DrawBatch>& batches);
  bool useState(const DrawState& state, const std::string& variant);
  void drawInstances(const DrawBatch& batch);
  void flushChunk();
  void drawSky(const View& view);
  void drawSkyRows(int firstRow, int rowCount, const char* variant);

  Gpu& gpu_;
  ImagePass& images_;
  GlBuffer instances_;
  GlBuffer viewBlock_;
  std::shared_ptr<Mesh> skyGrid_;
  std::shared_ptr<Material> defaultSky_;
  std::optional<ShadowMap> shadowMap_;
  /// The one used last is at the back.
  std::vector<MultisampledBuffer> multisampled_;
  int trianglesSinceFlush_ = 0;
  /// The chunks handed to the rasteriser last, oldest next. Four keep it as busy as any more would.
  std::array<GLsync, 4> chunksInFlight_{};
  std::size_t oldestChunk_ = 0;
};

}  // namespace lumbreck
