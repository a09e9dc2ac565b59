/*
 * Draws the overlay's batches in their order, blended over the frame and cut to their clip
 * rectangles. Both public methods set the state with `drawOnto`, upload the geometry, choose a
 * shader variant and draw, then switch the scissor test off so that it does not cut later passes.
 * Blending stays on, and whatever draws next has to set its own.
 */
#include "engine/render/gl/overlay_pass.h"

#include <cmath>
#include <cstddef>

namespace lumbreck {
namespace {

constexpr const char* kTextured = "TEXTURED";
// The rehearsal and the real draw share this string, so that the variant compiled ahead is the one
// used later.
constexpr const char* kFootprint = "TEXTURED FOOTPRINT";
/// Beyond this, sampling a picture at one spot a pixel would skip texels and flicker.
constexpr float kMostTexelsAPixel = 1.5f;

/// Along the batch's first triangle, for a texture stretched evenly over it, as a picture is.
float texelsAPixel(const Overlay& overlay, const OverlayBatch& batch) {
  // Reads three indices from the start of the batch, so a batch with a texture must hold at least
  // one triangle.
  const auto corner = [&](int index) { return overlay.vertices[overlay.indices[batch.firstIndex + index]]; };
  const OverlayVertex a = corner(0);
  const OverlayVertex b = corner(1);
  const OverlayVertex c = corner(2);
  const Vec2 texels(batch.texture->width(), batch.texture->height());
  const auto area = [](Vec2 side, Vec2 other) { return std::abs(side.x * other.y - side.y * other.x); };
  const float pixels = area(b.position - a.position, c.position - a.position);
  // Both areas are twice the triangle's, which cancels out. A 400 by 200 picture shown at 100 by
  // 50 gives 80000 / 5000 = 16, and the root makes that 4 texels a pixel along a side. A triangle
  // without area gives 0 and counts as not shrunk.
  return pixels > 0 ? std::sqrt(area((b.uv - a.uv) * texels, (c.uv - a.uv) * texels) / pixels) : 0;
}

}  // namespace

void OverlayPass::upload(const Overlay& overlay) {
  // Bound first, because the vertex array records the index buffer and the attribute layout set
  // after it.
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

  drawOnto(frame);
  upload(overlay);
  for (const OverlayBatch& batch : overlay.batches) {
    const glm::ivec2 low(round(clamp(batch.clip.min, Vec2(), size)));
    // Clamping to `low` keeps the scissor size from going negative, which GL rejects. On an 800 by
    // 600 frame, a clip from (-5, 10.4) to (50.6, 30) becomes (0, 10) to (51, 30), a box of 51 by
    // 20.
    const glm::ivec2 high(round(clamp(batch.clip.max, Vec2(low), size)));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    if (!gpu_.useShader("Hidden/Overlay", variantOf(overlay, batch),
                        {.mainTexture = &batch.texture, .material = &screen}))
      break;
    gpu_.drawTriangles(static_cast<int>(batch.firstIndex), static_cast<int>(batch.indexCount));
  }
  glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::prepareForSmallerPictures(const std::shared_ptr<Texture>& frame) {
  drawOnto(frame);
  const Overlay speck{.vertices = {{}, {}, {}}, .indices = {0, 1, 2}};
  upload(speck);
  // The three vertices are alike, so the triangle has no area: the shader gets its first draw and
  // the frame keeps its pixels.
  if (gpu_.useShader("Hidden/Overlay", kFootprint, {})) gpu_.drawTriangles(0, 3);
  glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::drawOnto(const std::shared_ptr<Texture>& frame) {
  glBindFramebuffer(GL_FRAMEBUFFER, gpu_.assets.framebufferOf(frame));
  glViewport(0, 0, frame->width(), frame->height());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque frame stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5
  // = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
}

const char* OverlayPass::variantOf(const Overlay& overlay, const OverlayBatch& batch) const {
  if (!batch.texture) return "";
  // A camera's picture has no mipmaps unless it asks for them, which the driver would make by drawing, and each time
  // wait for the rasteriser to finish the picture first.
  const bool isSmaller = batch.texture->isBlank() && !batch.texture->sampling().mipmaps &&
                         texelsAPixel(overlay, batch) > kMostTexelsAPixel;
  return isSmaller ? kFootprint : kTextured;
}

}  // namespace lumbreck
