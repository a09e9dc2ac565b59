#include "engine/render/gl/overlay_pass.h"

#include <cstddef>

namespace lumbreck {

void OverlayPass::upload(const Overlay& overlay) {
  glBindVertexArray(array_);
  fillBuffer(GL_ARRAY_BUFFER, vertices_, overlay.vertices, GL_STREAM_DRAW);
  fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, overlay.indices, GL_STREAM_DRAW);
  feedAttribute(kPosition, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
  feedAttribute(kUv, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
  feedAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

void OverlayPass::draw(const Overlay& overlay, const std::shared_ptr<Texture>& frame) {
  if (overlay.batches.empty()) return;
  const Vec2 size(frame->width(), frame->height());
  ShaderProperties screen;
  screen.setVector("_ScreenSize", {size, 0, 0});

  glBindFramebuffer(GL_FRAMEBUFFER, gpu_.assets.framebufferOf(frame));
  glViewport(0, 0, frame->width(), frame->height());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  upload(overlay);
  for (const OverlayBatch& batch : overlay.batches) {
    const glm::ivec2 low(round(clamp(batch.clip.min, Vec2(), size)));
    const glm::ivec2 high(round(clamp(batch.clip.max, Vec2(low), size)));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    const char* variant = batch.texture ? "TEXTURED" : "";
    if (!gpu_.useShader("Hidden/Overlay", variant, {.mainTexture = &batch.texture, .material = &screen})) break;
    gpu_.drawTriangles(static_cast<int>(batch.firstIndex), static_cast<int>(batch.indexCount));
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace lumbreck
