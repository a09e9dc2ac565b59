// The one tool with which every model is made: shapes in the current paint, under the current transform.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/modelling/outline.h"
#include "content/modelling/paint.h"
#include "engine/render/mesh.h"

namespace lumbreck {

/// One cross-section of a loft, or a path.
using Points = std::vector<Vec3>;

struct LoftOptions {
  /// Faces that meet at less than this are shaded as one curved surface: 0 is faceted, 180 all smooth.
  float creaseDegrees = 40;
  /// Whether each section is a ring. Rings may run either way round. An open sheet faces up when its sections follow
  /// each other along +z and their points along +x.
  bool closed = true;
  /// Whether the first and the last ring are filled, in the current paint.
  bool capStart = true;
  bool capEnd = true;
  /// The paint of the face after point `side` of `section`; without it, the current paint.
  std::function<Paint(int section, int side)> paintOf;
};

/// Collects triangles. It touches no state of the run, so any thread may use one.
///
///     MeshBuilder mesh;
///     mesh.paint(rgb(0xc0392b), kGlossy).bevelBox({0, 1, 0}, {2, 1, 4}, 0.1f);
///     mesh.mirrored([&] { mesh.paint(rgb(0x222222)).cylinder({0.8f, 0.4f, 1}, {1, 0.4f, 1}, 0.4f); });
///     {
///       const auto roof = mesh.at({0, 1.5f, 0}, {0, 45, 0});
///       mesh.sphere({}, 0.3f);
///     }
///     object.add<MeshRenderer>(mesh.shadeGround(0.6f).build());
class MeshBuilder {
  struct State {
    Mat4 matrix;
    /// Turns normals; it is not normalised.
    Mat4 normalMatrix;
    bool mirrors = false;
    Paint paint;
  };

 public:
  /// Puts back the transform and the paint when it ends.
  class [[nodiscard]] Scope {
   public:
    Scope(const Scope&) = delete;
    ~Scope() { builder_.state_ = saved_; }

   private:
    friend class MeshBuilder;
    Scope(MeshBuilder& builder, const Mat4& matrix) : builder_(builder), saved_(builder.state_) {
      builder.transform(matrix);
    }

    MeshBuilder& builder_;
    State saved_;
  };

  // Paint

  MeshBuilder& paint(Color color, Finish finish = kMatte) { return paint(Paint{color, finish}); }
  MeshBuilder& paint(const Paint& paint);
  const Paint& currentPaint() const { return state_.paint; }

  // Transform. Each works in the space left by the ones before it.

  Scope scope() { return {*this, Mat4()}; }
  /// A scope that starts moved, turned (pitch, yaw, roll) and scaled.
  Scope at(Vec3 position, Vec3 angles = {}, Vec3 scale = Vec3(1));
  Scope at(const Pose& pose);
  MeshBuilder& translate(Vec3 offset);
  MeshBuilder& rotate(Vec3 angles);
  MeshBuilder& scale(Vec3 factors);
  MeshBuilder& transform(const Mat4& matrix);
  /// Runs `draw` as it is and again reflected along `axis`: by default, the right side and then the left.
  MeshBuilder& mirrored(const std::function<void()>& draw, Vec3 axis = kRight);

  // Flat faces. Corners run clockwise seen from the front.

  MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
  MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  /// Need not be convex.
  MeshBuilder& polygon(const Points& corners);
  /// A rectangle that faces `normal`, upright unless it lies flat (then `size` is x by z), showing `uv` of a texture.
  MeshBuilder& panel(Vec3 center, Vec2 size, Vec3 normal, Rect uv = {{0, 0}, {1, 1}});
  MeshBuilder& disc(Vec3 center, float radius, Vec3 normal, int sides = 12);

  // Solids

  MeshBuilder& box(Vec3 center, Vec3 size);
  /// 44 triangles against a box's 12; its edges catch the light as if rounded.
  MeshBuilder& bevelBox(Vec3 center, Vec3 size, float bevel);
  /// A box standing on `base`, without a bottom, that narrows from one size (x by z) to another. A top with no width or
  /// no length makes a hipped roof, with neither a pyramid.
  MeshBuilder& taperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height);
  /// A bar between two points, `size` wide and high.
  MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 size);
  MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
  MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 12);
  /// A cylinder without ends: rails, wires, spokes.
  MeshBuilder& rod(Vec3 from, Vec3 to, float radius, int sides = 5);
  MeshBuilder& tube(const Points& path, float radius, int sides = 6);
  /// With a radius for each point: limbs, tails, horns.
  MeshBuilder& tube(const Points& path, const std::vector<float>& radii, int sides = 6);
  MeshBuilder& sphere(Vec3 center, float radius, int sides = 12) { return ellipsoid(center, Vec3(radius), sides); }
  MeshBuilder& ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
  /// Turns a profile of (radius, height) about the y axis; open ends are filled.
  MeshBuilder& lathe(const Outline& profile, int sides = 12, float creaseDegrees = 40);
  /// Pulls an outline along an axis. Its points are (z, y) for x, a side view; (x, z) for y, a plan; (x, y) for z.
  MeshBuilder& extrudeX(const Outline& outline, float fromX, float toX, float creaseDegrees = 40);
  MeshBuilder& extrudeY(const Outline& outline, float fromY, float toY, float creaseDegrees = 40);
  MeshBuilder& extrudeZ(const Outline& outline, float fromZ, float toZ, float creaseDegrees = 40);
  /// A skin over cross-sections that all have the same number of points. `sectionAt` makes them from outlines.
  MeshBuilder& loft(const std::vector<Points>& sections, const LoftOptions& options = {});
  /// Carries a profile of (right, up) along a path.
  MeshBuilder& sweep(const Outline& profile, const Points& path, const LoftOptions& options = {});

  // Whole meshes

  /// Adds another mesh under the current transform, in its own colours times `tint`.
  MeshBuilder& append(const MeshData& other, Color tint = kWhite);
  MeshBuilder& append(const MeshBuilder& other, Color tint = kWhite) { return append(other.data_, tint); }
  /// Darkens what there is so far toward `groundY`, by `strength` at the ground and not at all `height` above it.
  MeshBuilder& shadeGround(float height, float strength = 0.35f, float groundY = 0);
  /// Changes every vertex from `firstVertex` on, as placed: gradients, dents, wear. `vertexCount` marks a start.
  MeshBuilder& edit(const std::function<void(Vertex&)>& change, std::uint32_t firstVertex = 0);

  /// For shapes of your own: a vertex in the current paint and transform, and a triangle of three of them.
  std::uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(data_.vertices.size()); }
  int triangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
  bool isEmpty() const { return data_.indices.empty(); }
  const MeshData& data() const { return data_; }
  MeshData& data() { return data_; }
  /// Hands over what has been made and leaves the builder empty.
  std::shared_ptr<Mesh> build();

 private:
  MeshData data_;
  State state_;
};

/// An outline of (x, y) stood up at `center`, across the z axis: a section for `loft`.
Points sectionAt(const Outline& outline, Vec3 center, Vec2 scale = Vec2(1));
/// An outline of (x, z) laid flat at `center`.
Points layerAt(const Outline& outline, Vec3 center, Vec2 scale = Vec2(1));

}  // namespace lumbreck
