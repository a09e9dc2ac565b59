// The GPU's copies of meshes and textures: made at first use, kept up to date, and dropped with their originals.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/gl/gl_name.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace lumbreck {

class GpuAssets {
 public:
  /// Binds the mesh's vertex array.
  void bind(const std::shared_ptr<Mesh>& mesh);
  /// Whether none of it is glossy or metal.
  bool isMatt(const std::shared_ptr<Mesh>& mesh);
  void bind(const std::shared_ptr<Texture>& texture, int unit);
  /// The framebuffer that draws into `texture`. Once it has been asked for with depth, it keeps that.
  GLuint framebufferOf(const std::shared_ptr<Texture>& texture, bool withDepth = false);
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
    bool isMatt = false;
  };
  struct TextureCopy : Copy<Texture> {
    GlTexture name;
    std::optional<GlFramebuffer> framebuffer;
    std::optional<GlRenderbuffer> depth;
  };

  MeshCopy& bound(const std::shared_ptr<Mesh>& mesh);
  TextureCopy& bound(const std::shared_ptr<Texture>& texture, int unit);

  std::unordered_map<const Mesh*, MeshCopy> meshes_;
  std::unordered_map<const Texture*, TextureCopy> textures_;
};

}  // namespace lumbreck
