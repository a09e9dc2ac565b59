/*
 * Keeps a copy on the GPU for each mesh and texture in use, found by the address of the original
 * and tied to it by a weak pointer. Binding compares the versions of the two and uploads only when
 * they differ; for textures all of this happens in bound. framebufferOf adds a framebuffer and
 * depth to a texture's copy when they are first asked for. One texture at a time can stand for a
 * lent framebuffer instead, and framebufferOf then answers with that one. Copies whose originals
 * are gone keep their memory until dropUnused runs or a new asset takes over their address.
 */
#include "engine/render/gl/gpu_assets.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lumbreck {
namespace {

/// No shader reads this unit, so work on a texture here disturbs no binding.
constexpr int kWorkUnit = 15;
constexpr int kCubeFaces = 6;

/// A new asset may have the address of one that has gone.
template <class Copies, class Asset>
auto& copyOf(Copies& copies, const std::shared_ptr<Asset>& asset) {
  auto& copy = copies[asset.get()];
  // True of a new entry as well, since a weak pointer that was never set counts as expired.
  if (copy.original.expired()) {
    // Only an entry that was once uploaded has a version. Its old OpenGL names are swapped into
    // the temporary, which deletes them; a new entry keeps the names it was just made with.
    if (copy.version) copy = {};
    copy.original = asset;
  }
  return copy;
}

// The bound vertex array records these, together with the array buffer bound at the time, so both
// must be bound before.
void describeVertices() {
  feedAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  feedAttribute(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  feedAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  feedAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  feedAttribute(kFinish, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
}

GLenum targetOf(const Texture& texture) { return texture.sampling().cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }

/// With its smaller mipmaps, which the driver would make by drawing: a software rasteriser first compiles a shader for
/// that, some 70 ms, for each kind of size, whose sides are powers of two or not. Room for all of them is made at once,
/// for good.
void uploadWithMipmaps(const Bitmap& pixels) {
  // A picture of 300 by 100 gets 9 levels: log2 of 300 is 8.2, cut to 8, plus the full size. The
  // longer side decides, as it is the last to reach 1.
  const int levels = 1 + static_cast<int>(std::log2(std::max(pixels.width(), pixels.height())));
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, pixels.width(), pixels.height());
  const Bitmap* level = &pixels;
  Bitmap smaller;
  for (int index = 0;; ++index) {
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level->width(), level->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    level->data());
    // Ends with the last level that there is room for, once both sides are down to 1.
    if (level->width() == 1 && level->height() == 1) return;
    smaller = level->halved();
    level = &smaller;
  }
}

/// Without pixels it only makes room for them.
void uploadPixels(const Texture& texture, const Color32* allPixels) {
  // A cube's faces lie one below the other in a single bitmap, in the order of OpenGL's face
  // constants. With a width of 64, face 2 starts at pixel 2 * 64 * 64 = 8192.
  const bool cube = texture.sampling().cube;
  const int width = texture.width();
  const int height = cube ? width : texture.height();
  for (int face = 0; face < (cube ? kCubeFaces : 1); ++face) {
    const Color32* pixels = allPixels ? allPixels + static_cast<std::size_t>(face) * width * height : nullptr;
    glTexImage2D(cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
  }
}

// Those that pass get storage whose size can never change, so bound has to give them a new name
// before new pixels. The others can be uploaded again under the same name.
bool hasOwnMipmaps(const Texture& texture) {
  return texture.sampling().mipmaps && !texture.sampling().cube && !texture.isBlank();
}

// Works on whatever is bound to the texture's target on the active unit, so the caller binds it
// first.
void uploadBound(const Texture& texture) {
  const Sampling sampling = texture.sampling();
  if (texture.isBlank()) {
    uploadPixels(texture, nullptr);
  } else if (hasOwnMipmaps(texture)) {
    texture.lendPixels(uploadWithMipmaps);
  } else {
    texture.lendPixels([&](const Bitmap& pixels) { uploadPixels(texture, pixels.data()); });
  }
  const GLenum target = targetOf(texture);
  const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Blending two mipmaps doubles the cost of a look-up, and only a repeating pattern shows the seam between them.
  const GLint mipmapFilter = sampling.repeat ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
  // With mipmaps, `smooth` only decides how the texture looks enlarged; shrunk, it is blended
  // either way.
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapFilter : filter);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
  // Cubes and blank textures get their levels here. Even a blank one needs them, since a texture
  // whose filter reads mipmaps is incomplete without all its levels.
  if (sampling.mipmaps && !hasOwnMipmaps(texture)) glGenerateMipmap(target);
}

}  // namespace

void GpuAssets::bind(const std::shared_ptr<Mesh>& mesh) {
  MeshCopy& copy = copyOf(meshes_, mesh);
  // Comes before any upload, because the vertex array also records the index buffer and the
  // attributes that are set below.
  glBindVertexArray(copy.array);
  if (copy.version == mesh->version()) return;
  const TimeAdder timed(stats_.uploadMs);
  // A second upload shows that the mesh changes while it is in use, so the driver is told to
  // expect more of them.
  const GLenum usage = copy.version ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  fillBuffer(GL_ARRAY_BUFFER, copy.vertices, mesh->data().vertices, usage);
  // When only the vertices have changed, the indices on the GPU are left as they are.
  if (copy.trianglesVersion != mesh->trianglesVersion()) {
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->data().indices, usage);
    copy.trianglesVersion = mesh->trianglesVersion();
  }
  describeVertices();
  ++stats_.meshesUploaded;
  stats_.verticesUploaded += static_cast<long long>(mesh->data().vertices.size());
  copy.version = mesh->version();
  mesh->uploaded();
}

// Leaves the unit active and the texture bound to it, which the callers build on. The reference
// stays good while other copies are added, until dropUnused removes this one.
GpuAssets::TextureCopy& GpuAssets::bound(const std::shared_ptr<Texture>& texture, int unit) {
  TextureCopy& copy = copyOf(textures_, texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(targetOf(*texture), copy.name);
  if (copy.version != texture->version()) {
    if (copy.version && hasOwnMipmaps(*texture)) {
      // Its room, made for good, may not suit its new pixels.
      copy.name = GlTexture();
      // The old texture is attached to it; framebufferOf makes another for the new name.
      copy.framebuffer.reset();
      // Deleting the old name also undid its binding.
      glBindTexture(targetOf(*texture), copy.name);
    }
    const TimeAdder timed(stats_.uploadMs);
    uploadBound(*texture);
    ++stats_.texturesUploaded;
    stats_.texelsUploaded += static_cast<long long>(texture->width()) * texture->height();
    copy.version = texture->version();
    // The size may have changed with the pixels, so the next request for depth has to attach one
    // that fits.
    copy.depth.reset();
  }
  return copy;
}

void GpuAssets::bind(const std::shared_ptr<Texture>& texture, int unit) { bound(texture, unit); }

GLuint GpuAssets::framebufferOf(const std::shared_ptr<Texture>& texture, bool withDepth) {
  if (texture == borrower_.lock()) {
    // Emptied before it is called, so it cannot run a second time, even if it leads back here.
    if (beforeLentUse_) std::exchange(beforeLentUse_, nullptr)();
    // Framebuffer 0 belongs to the window, and OpenGL lets nothing be attached to it.
    if (withDepth && !lentDepth_ && lentFramebuffer_ != 0) {
      glBindFramebuffer(GL_FRAMEBUFFER, lentFramebuffer_);
      lentDepth_ = depthBufferOf(texture->width(), texture->height());
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *lentDepth_);
    }
    return lentFramebuffer_;
  }
  // Before the checks below, because an upload may throw away the framebuffer or the depth. What
  // is bound as framebuffer on return depends on what had to be made, so callers bind the result
  // themselves.
  TextureCopy& copy = bound(texture, kWorkUnit);
  if (!copy.framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  }
  if (withDepth && !copy.depth) {
    glBindFramebuffer(GL_FRAMEBUFFER, *copy.framebuffer);
    copy.depth = depthBufferOf(texture->width(), texture->height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *copy.depth);
  }
  return *copy.framebuffer;
}

void GpuAssets::lendFramebuffer(const std::shared_ptr<Texture>& texture, GLuint framebuffer,
                                std::function<void()> beforeUse) {
  // Lending the same framebuffer for the same texture again, as from frame to frame, keeps the
  // depth attached.
  if (lentDepth_ && (texture != borrower_.lock() || framebuffer != lentFramebuffer_)) {
    // Its owner may give it another size.
    glBindFramebuffer(GL_FRAMEBUFFER, lentFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    lentDepth_.reset();
  }
  beforeLentUse_ = std::move(beforeUse);
  // Asks about depth only when the window's framebuffer is newly lent or its texture is another,
  // and otherwise keeps the last answer. Asking binds the framebuffer, so `beforeUse` has to run
  // first.
  if (framebuffer == 0 && (texture != borrower_.lock() || lentFramebuffer_ != 0)) {
    if (beforeLentUse_) std::exchange(beforeLentUse_, nullptr)();
    GLint depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    lentHasDepth_ = depthBits > 0;
  }
  borrower_ = texture;
  lentFramebuffer_ = framebuffer;
}

// The map holds its buffers weakly, so one lives as long as some texture or the lent framebuffer
// uses it. Two targets of 256 by 256 share one, so drawing into the second overwrites the depth of
// the first.
std::shared_ptr<GlRenderbuffer> GpuAssets::depthBufferOf(int width, int height) {
  std::weak_ptr<GlRenderbuffer>& known = depthBuffers_[{width, height}];
  if (std::shared_ptr<GlRenderbuffer> buffer = known.lock()) return buffer;
  auto buffer = std::make_shared<GlRenderbuffer>();
  glBindRenderbuffer(GL_RENDERBUFFER, *buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  known = buffer;
  return buffer;
}

void GpuAssets::upload(const std::shared_ptr<Texture>& texture) { bound(texture, kWorkUnit); }

void GpuAssets::refreshMipmaps(const std::shared_ptr<Texture>& texture) {
  if (!texture->sampling().mipmaps) return;
  // Brings the copy up to date and binds it, as glGenerateMipmap works on the bound texture. It
  // makes the smaller levels anew from the full size.
  bound(texture, kWorkUnit);
  glGenerateMipmap(targetOf(*texture));
}

void GpuAssets::dropUnused() {
  const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(meshes_, isOrphan);
  std::erase_if(textures_, isOrphan);
  // After the textures, whose copies hold the depth buffers: those that only they used have
  // expired by now and go in the same sweep.
  std::erase_if(depthBuffers_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace lumbreck
