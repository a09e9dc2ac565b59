// What one camera sees, gathered from the renderers and put in drawing order. It needs no GPU.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view/view.h"

namespace lumbreck {

class Renderer;
class Texture;

/// How a box figures in a picture.
struct Sight {
  bool seen = false;
  /// Its shadow may fall on something seen.
  bool shades = false;
  bool nearLights = false;
  /// To its nearest point.
  float distance = 0;
  /// The same, stretched by a low quality level: what levels of detail go by.
  float detailDistance = 0;
  /// Of its middle, along the line of sight.
  float depth = 0;

  explicit operator bool() const { return seen || shades; }
};

/// What things must share to be drawn in one call. The pointers hold until the picture is drawn.
struct DrawState {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const ShaderProperties* properties = nullptr;
  /// Stands in for the material's "_MainTex".
  const std::shared_ptr<Texture>* texture = nullptr;
  bool shadowed = false;
  bool nearLights = false;
  /// Matt, too far away for its highlights to need working out for each pixel, or drawn at a quality that lights
  /// everything at its vertices.
  bool distant = false;
  /// Too far away for a surface's fine grain to show.
  bool far = false;
  bool mirrored = false;

  auto operator<=>(const DrawState&) const = default;
};

/// As the vertex shader reads it.
struct DrawInstance {
  std::array<Vec4, 3> matrixRows;
  Color tint = kWhite;
  Vec4 uvScaleOffset{1, 1, 0, 0};
};

struct DrawBatch {
  DrawState state;
  std::shared_ptr<Mesh> mesh;
  int firstInstance = 0;
  int instanceCount = 0;
};

struct DrawBatches {
  std::vector<DrawInstance> instances;
  std::vector<DrawBatch> casters;
  /// Near to far.
  std::vector<DrawBatch> solid;
  /// By sorting order, then far to near.
  std::vector<DrawBatch> blended;
};

class DrawList {
 public:
  /// Gathers from every running renderer.
  explicit DrawList(const View& view);

  const View& view() const { return view_; }
  Sight sightOf(const Renderer& renderer, const Bounds& box) const;
  void add(const Renderer& renderer, const Sight& sight, const std::shared_ptr<Mesh>& mesh, const Mat4& matrix = {},
           Color tint = kWhite);
  /// What `add` would draw the mesh with.
  DrawState stateOf(const Renderer& renderer, const Sight& sight, const Mesh& mesh, const Mat4& matrix);
  /// As `add`, in a state that `stateOf` gave for another mesh, which `mesh` stands in for.
  void addAs(const DrawState& state, const Renderer& renderer, const Sight& sight, const std::shared_ptr<Mesh>& mesh,
             const Mat4& matrix = {}, Color tint = kWhite);
  /// Gives what was added last a texture, or the part `uv` of one. `texture` must stay where it is until drawn.
  void textureLast(const std::shared_ptr<Texture>& texture, const Rect& uv = {{0, 0}, {1, 1}});
  void addCaster(const Renderer& renderer, const std::shared_ptr<Mesh>& mesh, const Mat4& matrix = {});

  DrawBatches batches() const;

 private:
  struct Item {
    DrawState state;
    std::shared_ptr<Mesh> mesh;
    DrawInstance instance;
    int order = 0;
    /// Lower is drawn earlier.
    float rank = 0;
  };

  const Material& materialOf(const Renderer& renderer);
  static std::vector<const Item*> byRank(const std::vector<Item>& items);
  static std::vector<const Item*> grouped(const std::vector<const Item*>& items);
  static std::vector<DrawBatch> merge(const std::vector<const Item*>& items, std::vector<DrawInstance>& instances);

  const View& view_;
  std::vector<Item> casters_;
  std::vector<Item> solid_;
  std::vector<Item> blended_;
  Item* last_ = nullptr;
  const Renderer* defaultOwner_ = nullptr;
  const Material* defaultMaterial_ = nullptr;
};

}  // namespace lumbreck
