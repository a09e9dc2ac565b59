// The builder's state, its flat faces and boxes, and the operations on whole meshes.
#include "content/modelling/mesh_builder.h"

#include <algorithm>
#include <utility>

namespace lumbreck {
namespace {

// A zero scale or a triangle without area leaves a normal of no length, which cannot be divided by
// its length.
Vec3 unitOr(Vec3 v, Vec3 fallback) {
  const float squared = lengthSquared(v);
  return squared > 1e-24f ? v / std::sqrt(squared) : fallback;
}

/// The corner of a unit cube whose sides are given by the three low bits of `corner`.
Vec3 cornerSigns(int corner) { return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1}; }

}  // namespace

MeshBuilder& MeshBuilder::paint(const Paint& paint) {
  state_.paint = paint;
  return *this;
}

MeshBuilder::Scope MeshBuilder::at(Vec3 position, Vec3 angles, Vec3 scale) {
  return {*this, composeMatrix(position, euler(angles), scale)};
}

MeshBuilder::Scope MeshBuilder::at(const Pose& pose) { return {*this, composeMatrix(pose.position, pose.rotation)}; }

MeshBuilder& MeshBuilder::translate(Vec3 offset) { return transform(composeMatrix(offset)); }

MeshBuilder& MeshBuilder::rotate(Vec3 angles) { return transform(composeMatrix({}, euler(angles))); }

MeshBuilder& MeshBuilder::scale(Vec3 factors) { return transform(composeMatrix({}, {}, factors)); }

// The new matrix goes on the right, so it acts before the older ones, in their local space.
// Normals use cross products of the columns, which keep them square to a stretched surface and
// need no inverse, so a zero scale is no obstacle. Scaling x by 2 turns the normal (1, 1, 0) into
// (1, 2, 0). A reflection reverses the cross products, and `sign` turns them back.
MeshBuilder& MeshBuilder::transform(const Mat4& matrix) {
  state_.matrix = state_.matrix * matrix;
  const Vec3 x(state_.matrix[0]);
  const Vec3 y(state_.matrix[1]);
  const Vec3 z(state_.matrix[2]);
  state_.mirrors = dot(cross(x, y), z) < 0;
  const float sign = state_.mirrors ? -1 : 1;
  state_.normalMatrix[0] = Vec4(cross(y, z) * sign, 0);
  state_.normalMatrix[1] = Vec4(cross(z, x) * sign, 0);
  state_.normalMatrix[2] = Vec4(cross(x, y) * sign, 0);
  return *this;
}

// The axis (1, 0, 0) gives the factors (-1, 1, 1); `axis` has to be a coordinate axis, as a
// slanted one would squash the shape. Each pass has its own scope, so paint or moves made by
// `draw` do not leak into the second.
MeshBuilder& MeshBuilder::mirrored(const std::function<void()>& draw, Vec3 axis) {
  for (const Vec3& factors : {Vec3(1), Vec3(1) - 2.f * abs(axis)}) {
    const Scope side = at({}, {}, factors);
    draw();
  }
  return *this;
}

std::uint32_t MeshBuilder::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  data_.vertices.push_back({.position = Vec3(state_.matrix * Vec4(position, 1)),
                            .normal = unitOr(Vec3(state_.normalMatrix * Vec4(normal, 0)), kUp),
                            .uv = uv,
                            .color = pack(state_.paint.color),
                            .finish = state_.paint.finish});
  return vertexCount() - 1;
}

// A reflection reverses the winding, and the swap restores it. This looks at the transform of the
// moment, so add a triangle under the same one as its vertices.
void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (state_.mirrors) std::swap(b, c);
  data_.indices.push_back(a);
  data_.indices.push_back(b);
  data_.indices.push_back(c);
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = cross(b - a, c - a);
  const std::uint32_t first = vertexCount();
  for (const Vec3& corner : {a, b, c}) addVertex(corner, normal);
  addTriangle(first, first + 1, first + 2);
  return *this;
}

// Corners may coincide, as at the tip of a pyramid: with c equal to d only the triangle a, b, c is
// added. The diagonals give a usable normal even then, while a quad with no area has none and is
// left out.
MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const Vec3 normal = cross(c - a, d - b);
  if (normal == Vec3()) return *this;
  const std::uint32_t first = vertexCount();
  for (const Vec3& corner : {a, b, c, d}) addVertex(corner, normal);
  if (a != b && b != c) addTriangle(first, first + 1, first + 2);
  if (c != d && d != a) addTriangle(first, first + 2, first + 3);
  return *this;
}

// Summing the fan's signed areas gives the right normal even for a concave outline, whose outside
// parts subtract. Fewer than three corners sum to zero and add nothing. The flattened copy serves
// only `triangulate`, whose indices match the order in which the vertices are added here.
MeshBuilder& MeshBuilder::polygon(const Points& corners) {
  Vec3 area;
  for (std::size_t i = 2; i < corners.size(); ++i) area += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  if (lengthSquared(area) < 1e-18f) return *this;
  const Vec3 normal = normalize(area);
  const Vec3 u = normalize(cross(std::abs(normal.y) < 0.9f ? kUp : kForward, normal));
  const Vec3 v = cross(normal, u);
  const std::uint32_t first = vertexCount();
  Outline flat;
  for (const Vec3& corner : corners) {
    flat.emplace_back(dot(corner - corners[0], u), dot(corner - corners[0], v));
    addVertex(corner, normal);
  }
  for (const auto& [a, b, c] : triangulate(flat)) addTriangle(first + a, first + b, first + c);
  return *this;
}

// Right is taken as seen by someone facing the panel, so that a texture is not mirrored. The
// corners run from bottom left, with `uv.min`, up and round to bottom right.
MeshBuilder& MeshBuilder::panel(Vec3 center, Vec2 size, Vec3 normal, Rect uv) {
  normal = normalize(normal);
  const Vec3 viewersRight = normalize(cross(normal, std::abs(normal.y) < 0.999f ? kUp : kForward));
  const Vec3 right = viewersRight * (size.x / 2);
  const Vec3 up = cross(viewersRight, normal) * (size.y / 2);
  const std::uint32_t first = addVertex(center - right - up, normal, uv.min);
  addVertex(center - right + up, normal, {uv.min.x, uv.max.y});
  addVertex(center + right + up, normal, uv.max);
  addVertex(center + right - up, normal, {uv.max.x, uv.min.y});
  addTriangle(first, first + 1, first + 2);
  addTriangle(first, first + 2, first + 3);
  return *this;
}

MeshBuilder& MeshBuilder::disc(Vec3 center, float radius, Vec3 normal, int sides) {
  const Scope facing = at(Pose{center, rotationBetween(kForward, normalize(normal))});
  return polygon(sectionAt(ellipseOutline(Vec2(radius), sides), {}));
}

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size) {
  // Each row lists one face's corners by their bits, 1 for x, 2 for y and 4 for z, wound to face
  // outward: 0, 2, 3, 1 all lack bit 4, so they form the low z side.
  static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0},
                                       {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
  const auto corner = [&](int index) { return center + cornerSigns(index) * abs(size) * 0.5f; };
  for (const auto& face : kFaces) quad(corner(face[0]), corner(face[1]), corner(face[2]), corner(face[3]));
  return *this;
}

MeshBuilder& MeshBuilder::bevelBox(Vec3 center, Vec3 size, float bevel) {
  const Vec3 half = abs(size) * 0.5f;
  bevel = std::min({bevel, half.x, half.y, half.z});
  // Each corner has a vertex on each of its three faces; the bevels blend their normals.
  const std::uint32_t first = vertexCount();
  // A vertex lies at full extent along its own axis and is drawn in by the bevel along the other
  // two: half sizes (1, 0.5, 2) and a bevel of 0.1 put the y vertex at (0.9, 0.5, 1.9). The axes
  // must stay in x, y, z order for `vertex` to find them.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 signs = cornerSigns(corner);
    for (const Vec3& axis : {kRight, kUp, kForward})
      addVertex(center + signs * (half - bevel + axis * bevel), signs * axis);
  }
  const auto vertex = [&](int corner, int axis) { return first + corner * 3 + axis; };
  const auto face = [&](bool flipped, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    flipped ? addTriangle(a, c, b) : addTriangle(a, b, c);
  };
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 signs = cornerSigns(corner);
    // Corners with an odd number of negative signs are mirror images of the others, so their
    // winding has to be reversed.
    const bool flipped = signs.x * signs.y * signs.z < 0;
    face(flipped, vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
    for (int axis = 0; axis < 3; ++axis) {
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      // Half of the edge that runs along `axis` from here, and at every other corner half of the face across it.
      const int across = corner ^ (1 << axis);
      // The corner at the other end has the opposite flip and adds the other triangle, and the two
      // meet along one diagonal of the bevel.
      face(false, vertex(corner, flipped ? u : v), vertex(corner, flipped ? v : u), vertex(across, flipped ? v : u));
      // Equal signs pick two diagonally opposite corners of the face, so its two triangles are
      // added once each.
      if (signs[u] != signs[v]) continue;
      face(flipped, vertex(corner, axis), vertex(corner ^ (1 << u), axis), vertex(corner ^ (1 << v), axis));
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::taperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height) {
  static constexpr Vec2 kCorners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  Vec3 low[4];
  Vec3 high[4];
  for (int i = 0; i < 4; ++i) {
    low[i] = base + Vec3(kCorners[i].x * bottomSize.x, 0, kCorners[i].y * bottomSize.y);
    high[i] = base + Vec3(kCorners[i].x * topSize.x, height, kCorners[i].y * topSize.y);
  }
  // Where the top shrinks to a point, `quad` reduces each side to one triangle, and drops the top
  // below when it has no area.
  for (int i = 0; i < 4; ++i) quad(low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]);
  return quad(high[0], high[1], high[2], high[3]);
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 size) {
  const Vec3 along = directionOf(to - from);
  // A nearly vertical beam would be parallel to `kUp`, which then could not fix its roll, so
  // `kForward` stands in.
  const Scope aligned = at(Pose{(from + to) * 0.5f, lookRotation(along, std::abs(along.y) < 0.999f ? kUp : kForward)});
  return box({}, {size, distance(from, to)});
}

// Indices are shifted past the vertices already here, and `addTriangle` corrects the winding under
// a reflection. `other` must not be this builder's own data, since the loop adds to that while
// reading `other`.
MeshBuilder& MeshBuilder::append(const MeshData& other, Color tint) {
  const std::uint32_t first = vertexCount();
  for (Vertex vertex : other.vertices) {
    vertex.position = Vec3(state_.matrix * Vec4(vertex.position, 1));
    vertex.normal = unitOr(Vec3(state_.normalMatrix * Vec4(vertex.normal, 0)), kUp);
    if (tint != kWhite) vertex.color = pack(unpack(vertex.color) * tint);
    data_.vertices.push_back(vertex);
  }
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    addTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
  }
  return *this;
}

// With a height of 2 and a strength of 0.35, the light is 0.65 at the ground and 0.825 at 1 above
// it. Glowing vertices keep their colour, and shapes added later are not darkened.
MeshBuilder& MeshBuilder::shadeGround(float height, float strength, float groundY) {
  return edit([&](Vertex& vertex) {
    if (vertex.finish.glow > 0) return;
    const float light = lerp(1 - strength, 1.f, (vertex.position.y - groundY) / height);
    vertex.color = pack(unpack(vertex.color).shaded(light));
  });
}

MeshBuilder& MeshBuilder::edit(const std::function<void(Vertex&)>& change, std::uint32_t firstVertex) {
  for (std::size_t i = firstVertex; i < data_.vertices.size(); ++i) change(data_.vertices[i]);
  return *this;
}

// Only the mesh data is handed over: the current transform and paint stay for whatever is built
// next.
std::shared_ptr<Mesh> MeshBuilder::build() {
  data_.vertices.shrink_to_fit();
  data_.indices.shrink_to_fit();
  return std::make_shared<Mesh>(std::exchange(data_, {}));
}

}  // namespace lumbreck
