// The GPU's copies of meshes and textures: made at first use, kept up to date, and dropped with their originals.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/gl/gl_name.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace lumbreck {

/// Adds the milliseconds from its making to its end to a count.
class TimeAdder {
 public:
  explicit TimeAdder(double& milliseconds) : milliseconds_(milliseconds) {}
  TimeAdder(const TimeAdder&) = delete;
  TimeAdder& operator=(const TimeAdder&) = delete;
  ~TimeAdder() {
    milliseconds_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  double& milliseconds_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class GpuAssets {
 public:
  /// Counts what is uploaded into `stats`, which must outlive this.
  explicit GpuAssets(FrameStats& stats) : stats_(stats) {}

  /// Binds the mesh's vertex array.
  void bind(const std::shared_ptr<Mesh>& mesh);
  void bind(const std::shared_ptr<Texture>& texture, int unit);
  /// Ahead of its first use.
  void upload(const std::shared_ptr<Texture>& texture);
  /// The framebuffer that draws into `texture`. Once it has been asked for with depth, it keeps that; all of one
  /// size share their depth.
  GLuint framebufferOf(const std::shared_ptr<Texture>& texture, bool withDepth = false);
  /// From now on `texture` stands for a framebuffer that something else owns: drawing into the texture draws there.
  /// Asked for with depth, one without depth of its own borrows the one that all of its size share while it is lent.
  /// `beforeUse` runs once, before this or anything else first binds it.
  void lendFramebuffer(const std::shared_ptr<Texture>& texture, GLuint framebuffer,
                       std::function<void()> beforeUse = {});
  /// Whether the framebuffer of `texture` has or can be given depth: all but a window's own without any.
  bool takesDepth(const std::shared_ptr<Texture>& texture) const {
    return lentFramebuffer_ != 0 || lentHasDepth_ || texture != borrower_.lock();
  }
  /// After drawing into a texture.
  void refreshMipmaps(const std::shared_ptr<Texture>& texture);
  void dropUnused();

 private:
  template <class Asset>
  struct Copy {
    std::weak_ptr<Asset> original;
    std::optional<std::uint32_t> version;
  };
  struct MeshCopy : Copy<Mesh> {
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
    std::optional<std::uint32_t> trianglesVersion;
  };
  struct TextureCopy : Copy<Texture> {
    GlTexture name;
    std::optional<GlFramebuffer> framebuffer;
    std::shared_ptr<GlRenderbuffer> depth;
  };

  TextureCopy& bound(const std::shared_ptr<Texture>& texture, int unit);
  std::shared_ptr<GlRenderbuffer> depthBufferOf(int width, int height);

  FrameStats& stats_;
  std::map<std::pair<int, int>, std::weak_ptr<GlRenderbuffer>> depthBuffers_;
  std::unordered_map<const Mesh*, MeshCopy> meshes_;
  std::unordered_map<const Texture*, TextureCopy> textures_;
  std::weak_ptr<Texture> borrower_;
  GLuint lentFramebuffer_ = 0;
  std::function<void()> beforeLentUse_;
  /// A window's own framebuffer may have depth; it cannot borrow any.
  bool lentHasDepth_ = false;
  /// Attached to the lent framebuffer while it is lent.
  std::shared_ptr<GlRenderbuffer> lentDepth_;
};

}  // namespace lumbreck
