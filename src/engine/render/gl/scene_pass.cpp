/*
 * Draws one camera's view into an image. `draw` uploads the view block and one buffer with the
 * instances of all batches, fills the shadow map, then draws the colours straight into the image,
 * into a scratch image whose edges are smoothed, or into a multisampled buffer that is resolved.
 * Batches point into the shared instance buffer, so `upload` must come before anything that draws
 * them. Work is handed to the driver in chunks counted across draws, and on a software rasteriser
 * fences limit how many are outstanding.
 */
#include "engine/render/gl/scene_pass.h"

#include <algorithm>
#include <span>

#include "engine/render/gl/view_block.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/view/shader_variants.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

constexpr int kSamples = 4;
// A fourth size pushes out the one used longest ago.
constexpr std::size_t kMostMultisampledBuffers = 3;
constexpr float kShadowSlopeBias = 1.5f;
constexpr float kShadowConstantBias = 4;
/// A software rasteriser starts filling pixels on its other threads only when it is flushed. Smaller chunks leave it
/// less to fill once the last is handed over, which the image effects and the interface then wait for.
constexpr int kTrianglesPerFlush = 4000;
/// Far longer than any chunk takes: a driver that never signals must not hang the game.
constexpr GLuint64 kLongestChunkWaitNs = 1'000'000'000;
constexpr int kSkyCells = 16;
// Two triangles a cell make 6 * 16 = 96 indices a row.
constexpr int kIndicesPerSkyRow = 6 * kSkyCells;

/// A grid over the screen. The sky's broad colours are worked out at its corners only.
MeshData screenGrid() {
  constexpr std::uint32_t kCells = kSkyCells;
  constexpr std::uint32_t kRow = kCells + 1;
  MeshData grid;
  for (std::uint32_t corner = 0; corner < kRow * kRow; ++corner) {
    const glm::uvec2 cell(corner % kRow, corner / kRow);
    // Corners 0 to 16 map to -1 to 1 in steps of 0.125.
    grid.vertices.push_back({.position = {Vec2(cell) * (2.f / kCells) - 1.f, 1}});
    if (cell.x == kCells || cell.y == kCells) continue;
    // Corners in the last column or row start no cell. The first cell gets the triangles 0, 17, 18
    // and 0, 18, 1. Cells follow row by row, which lets `drawSkyRows` draw some rows as one range
    // of indices.
    for (const std::uint32_t step : {0U, kRow, kRow + 1, 0U, kRow + 1, 1U}) grid.indices.push_back(corner + step);
  }
  return grid;
}

/// How many rows of that grid, from the bottom, show only haze.
int rowsBelowHorizon(const View& view) {
  // When the camera rolls, one side of the screen looks higher than the other. Adding the larger
  // rise tests each line at its highest end.
  const float tilt = std::abs(view.eye.right().y) * view.cornerSlope.x;
  const auto isBelow = [&](int line) {
    const float up = (2.f * static_cast<float>(line) / kSkyCells - 1) * view.cornerSlope.y;
    return view.eye.forward().y + view.eye.up().y * up + tilt <= 0;
  };
  int rows = 0;
  while (rows < kSkyCells && isBelow(rows) && isBelow(rows + 1)) ++rows;
  return rows;
}

void setFaces(const DrawState& state) {
  setCapability(GL_CULL_FACE, !state.material->twoSided);
  // Mirroring an object reverses the winding of its triangles, so the front face has to switch
  // with it.
  glFrontFace(state.mirrored ? GL_CCW : GL_CW);
}

void setBlending(const Material& material) {
  const bool isSolid = material.blend == Blend::Opaque || material.blend == Blend::Cutout;
  setCapability(GL_BLEND, !isSolid);
  // With the test off GL writes no depth either, so a solid material drawn on top leaves the depth
  // buffer as it was.
  setCapability(GL_DEPTH_TEST, !material.onTop);
  glDepthMask(isSolid);
  if (material.blend == Blend::Additive) {
    // Adds light to the colour and keeps the alpha already in the image.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void clearFor(const Camera& camera) {
  const Color color = camera.backgroundColor;
  glClearColor(color.r, color.g, color.b, color.a);
  // glClear obeys the depth mask, which blended materials leave off. Without this the old depth
  // would survive the clear.
  glDepthMask(GL_TRUE);
  // The sky paints its own colour later, and `Background::Keep` needs the old picture, so these
  // two clear depth alone.
  glClear(GL_DEPTH_BUFFER_BIT | (camera.background == Background::Color ? GL_COLOR_BUFFER_BIT : 0));
}

// Attaches to the framebuffer that the caller has bound. Colour and depth share `kSamples`, as a
// framebuffer is complete only when its sample counts agree.
void attachStorage(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

ScenePass::ShadowMap::ShadowMap(int size) : size(size) {
  // The texture stays bound to this unit, where `uShadowMap` of the shader programs looks for it.
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lookups return the result of a depth comparison. OpenGL ES 3.0 accepts linear filtering of a
  // depth texture only in this mode.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ScenePass::MultisampledBuffer::MultisampledBuffer(glm::ivec2 size) : size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  attachStorage(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  attachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

ScenePass::ScenePass(Gpu& gpu, ImagePass& images)
    : gpu_(gpu), images_(images), skyGrid_(std::make_shared<Mesh>(screenGrid())), defaultSky_(makeSky("Default Sky")) {}

ScenePass::~ScenePass() {
  // Slots not yet used hold null, which glDeleteSync ignores.
  for (const GLsync chunk : chunksInFlight_) glDeleteSync(chunk);
}

void ScenePass::draw(const Camera& camera, const std::shared_ptr<Texture>& image, bool leavesEdges) {
  const View view(camera);
  const DrawBatches batches = DrawList(view).batches();
  upload(view, batches);
  // `ImagePass::draw` leaves GL_ALWAYS or GL_LESS behind, so this is set afresh for each camera.
  glDepthFunc(GL_LEQUAL);
  if (view.shadow) drawShadowMap(*view.shadow, batches.casters);

  const glm::ivec2 size(image->width(), image->height());
  // `Background::Keep` draws over what `image` already shows. A separate buffer would start
  // without that picture, so it goes straight into the image.
  if (!Quality::current().antialiasing || !camera.allowsMultisampling || camera.background == Background::Keep) {
    drawInto(gpu_.assets.framebufferOf(image, true), size, camera, view, batches);
  } else if (gpu_.isSoftware) {
    // Multisampling would double the cost of the frame: it makes this rasteriser shade even the hidden pixels.
    const std::shared_ptr<Texture> jagged = leavesEdges ? image : images_.temporary(size.x, size.y);
    drawInto(gpu_.assets.framebufferOf(jagged, true), size, camera, view, batches);
    // With `leavesEdges` the scene is already in `image`, and the mark defers the smoothing to its
    // next reader. Otherwise the filter needs a second image, as it cannot read the one it writes.
    if (leavesEdges) {
      images_.smoothEdgesWhenRead(image);
    } else {
      images_.smoothEdges(jagged, image);
    }
  } else {
    const GLuint framebuffer = multisampledFramebuffer(size);
    drawInto(framebuffer, size, camera, view, batches);
    copyPixels(framebuffer, areaOf(*image), gpu_.assets.framebufferOf(image), areaOf(*image));
  }
}

void ScenePass::drawInto(GLuint framebuffer, glm::ivec2 size, const Camera& camera, const View& view,
                         const DrawBatches& batches) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  clearFor(camera);
  drawBatches(view, batches.solid);
  // Coming after the solid things, the sky can skip the pixels they hide. It must precede the
  // blended ones, which write no depth and would be painted over.
  if (camera.background == Background::Sky) drawSky(view);
  drawBatches(view, batches.blended);
}

void ScenePass::rehearse(const Camera& camera, const std::shared_ptr<Texture>& image) {
  const View view(camera);
  for (const Ref<Renderer>& renderer : Scenes::findAll<Renderer>()) {
    const auto texture = renderer->material ? renderer->material->getTexture("_MainTex") : nullptr;
    // Blank textures are left out; the rest are uploaded here so that the first real frame need
    // not do it.
    if (texture && !texture->isBlank()) gpu_.assets.upload(texture);
  }
  upload(view, {.instances = {DrawInstance{}}});
  // Without casters this still creates the map at its size and compiles nothing.
  if (view.shadow) drawShadowMap(*view.shadow, {});
  glBindFramebuffer(GL_FRAMEBUFFER, gpu_.assets.framebufferOf(image, true));
  glDepthFunc(GL_LEQUAL);
  for (const auto& [state, variant] : likelyVariants(view)) {
    if (useState(state, variant)) drawInstances({state, quadMesh(), 0, 1});
  }
}

void ScenePass::upload(const View& view, const DrawBatches& batches) {
  const ViewBlock block(view);
  fillBuffer(GL_UNIFORM_BUFFER, viewBlock_, std::span(&block, 1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, viewBlock_);
  fillBuffer(GL_ARRAY_BUFFER, instances_, batches.instances, GL_STREAM_DRAW);
}

GLuint ScenePass::multisampledFramebuffer(glm::ivec2 size) {
  const auto found = std::ranges::find(multisampled_, size, &MultisampledBuffer::size);
  if (found != multisampled_.end()) {
    // Moves the match to the back and keeps the order of the others: finding A in A, B, C leaves
    // B, C, A. The front is thus the one to drop, and both branches leave the wanted buffer at the
    // back.
    std::rotate(found, found + 1, multisampled_.end());
  } else {
    if (multisampled_.size() == kMostMultisampledBuffers) multisampled_.erase(multisampled_.begin());
    multisampled_.emplace_back(size);
  }
  return multisampled_.back().framebuffer;
}

void ScenePass::drawShadowMap(const ShadowView& shadow, const std::vector<DrawBatch>& casters) {
  // A new size needs a new map, since storage made by glTexStorage2D cannot be resized.
  if (!shadowMap_ || shadowMap_->size != shadow.mapSize) shadowMap_.emplace(shadow.mapSize);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->framebuffer);
  glViewport(0, 0, shadow.mapSize, shadow.mapSize);
  // Has to precede the clear, which obeys the depth mask that this sets.
  setBlending(Material{});
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more so on steep surfaces, so that a lit surface
  // does not shadow itself.
  glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
  for (const DrawBatch& batch : casters) {
    const Material& material = *batch.state.material;
    // Cutout materials get a variant of their own. If the shader cannot be used, the remaining
    // casters are skipped, but the offset below is still switched off.
    if (!gpu_.useShader("Hidden/Shadow", material.blend == Blend::Cutout ? "CUTOUT" : "", {.material = &material}))
      break;
    setFaces(batch.state);
    drawInstances(batch);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::drawBatches(const View& view, const std::vector<DrawBatch>& batches) {
  DrawState current;
  bool isUsable = false;
  for (const DrawBatch& batch : batches) {
    DrawState state = batch.state;
    // The mesh is left out of the comparison, so neighbouring batches that differ in nothing else
    // share one shader setup. `isUsable` holds for the whole run, and a state that fails skips its
    // own batches while later ones go on.
    state.mesh = nullptr;
    if (state != current) {
      current = state;
      isUsable = useState(state, variantOf(state, view));
    }
    if (isUsable) drawInstances(batch);
  }
}

bool ScenePass::useState(const DrawState& state, const std::string& variant) {
  setBlending(*state.material);
  setFaces(state);
  return gpu_.useShader(state.material->shader, variant, {state.texture, state.properties, state.material});
}

void ScenePass::drawInstances(const DrawBatch& batch) {
  constexpr GLuint kVectorsPerInstance = sizeof(DrawInstance) / sizeof(Vec4);
  if (batch.mesh->triangleCount() == 0) return;
  gpu_.assets.bind(batch.mesh);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint vector = 0; vector < kVectorsPerInstance; ++vector) {
    // The start of the batch goes into the attribute offset, because OpenGL ES 3.0 draws have no
    // first-instance argument. If an instance were four vectors, or 64 bytes, the third vector of
    // instance 10 would lie at 10 * 64 + 2 * 16 = 672.
    const std::uintptr_t offset = batch.firstInstance * sizeof(DrawInstance) + vector * sizeof(Vec4);
    feedAttribute(kFirstOfInstance + vector, Vec4::length(), GL_FLOAT, sizeof(DrawInstance), offset);
    // Moves on once an instance instead of once a vertex.
    glVertexAttribDivisor(kFirstOfInstance + vector, 1);
  }
  gpu_.drawTriangles(0, 3 * batch.mesh->triangleCount(), batch.instanceCount);

  trianglesSinceFlush_ += batch.mesh->triangleCount() * batch.instanceCount;
  // Chunks are cut between draws, not inside one: 10 instances of 500 triangles count 5000 and
  // flush at once. The surplus is dropped, and a smaller count carries over to the next camera.
  if (trianglesSinceFlush_ < kTrianglesPerFlush) return;
  trianglesSinceFlush_ = 0;
  flushChunk();
}

/// Mesa's software rasteriser sorts each chunk into tiles in memory of its own, a few megabytes, and keeps that until
/// it reuses it; a chunk that finds none free gets new memory. Waiting for the oldest of the last few chunks stops
/// them piling up while the processor draws faster than it fills pixels.
void ScenePass::flushChunk() {
  // A graphics chip works through its queue on its own, and waiting here would only idle the processor.
  if (!gpu_.isSoftware) {
    glFlush();
    return;
  }
  const TimeAdder timed(gpu_.stats.rasteriserWaitMs);
  // The slots form a ring: the one waited on is emptied and then takes the new fence. The first
  // four flushes find null and do not wait; the fifth waits for the first.
  GLsync& oldest = chunksInFlight_[oldestChunk_];
  oldestChunk_ = (oldestChunk_ + 1) % chunksInFlight_.size();
  if (oldest) {
    // Needs no flush flag, since the glFlush below already sent this fence off. After a timeout
    // the code carries on as if the chunk were done.
    glClientWaitSync(oldest, 0, kLongestChunkWaitNs);
    glDeleteSync(oldest);
  }
  // The fence goes in before the flush so that it is handed over with its chunk.
  oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

void ScenePass::drawSky(const View& view) {
  const int lowRows = rowsBelowHorizon(view);
  const bool isAfterDark = RenderSettings::current().globals.getFloat("_SkyNight") > 0;
  drawSkyRows(0, lowRows, "BELOW_HORIZON");
  // The two calls split the 16 rows between them. With 8 low rows, they draw indices 0 to 767 and
  // 768 to 1535; a part without rows returns early.
  drawSkyRows(lowRows, kSkyCells - lowRows, isAfterDark ? "AFTER_DARK" : "");
}

void ScenePass::drawSkyRows(int firstRow, int rowCount, const char* variant) {
  const std::shared_ptr<Material>& chosen = RenderSettings::current().skybox;
  const Material& sky = chosen ? *chosen : *defaultSky_;
  if (rowCount == 0 || !gpu_.useShader(sky.shader, macrosOf(sky) + variant, {.material = &sky})) return;
  setBlending(Material{});
  glDisable(GL_CULL_FACE);
  gpu_.assets.bind(skyGrid_);
  gpu_.drawTriangles(firstRow * kIndicesPerSkyRow, rowCount * kIndicesPerSkyRow);
}

}  // namespace lumbreck
