#include "engine/render/view/orthographic_cut.h"

#include <algorithm>
#include <array>

#include <glm/ext/quaternion_common.hpp>

namespace lumbreck {
namespace {

constexpr std::uint32_t kUnused = ~0u;
/// Of the picture beyond its edges, and of a triangle's turn past edge-on, so that rounding drops nothing that could
/// give a pixel.
constexpr float kMargin = 0.02f;

}  // namespace

OrthographicCut::OrthographicCut(Vec3 eye, Quat view, Vec2 halfExtent)
    : eye_(eye), toView_(glm::conjugate(view)), halfExtent_(halfExtent) {}

MeshData OrthographicCut::seenOf(const MeshData& whole, bool oneSided) const {
  MeshData seen;
  std::vector<std::uint32_t> newIndex(whole.vertices.size(), kUnused);
  for (std::size_t first = 0; first + 2 < whole.indices.size(); first += 3) {
    if (!isSeen(whole, &whole.indices[first], oneSided)) continue;
    for (std::size_t corner = first; corner < first + 3; ++corner) {
      const std::uint32_t index = whole.indices[corner];
      if (newIndex[index] == kUnused) {
        newIndex[index] = static_cast<std::uint32_t>(seen.vertices.size());
        seen.vertices.push_back(whole.vertices[index]);
      }
      seen.indices.push_back(newIndex[index]);
    }
  }
  return seen;
}

bool OrthographicCut::isSeen(const MeshData& mesh, const std::uint32_t* corners, bool oneSided) const {
  std::array<Vec3, 3> onView;
  for (int corner = 0; corner < 3; ++corner)
    onView[corner] = toView_ * (mesh.vertices[corners[corner]].position - eye_);
  // Clockwise seen from the front: a front's normal points back at the camera, which looks along kForward.
  const Vec3 normal = glm::cross(onView[1] - onView[0], onView[2] - onView[0]);
  if (oneSided && glm::dot(normal, kForward) > kMargin * glm::length(normal)) return false;
  const auto allBeyond = [&](int axis, float sign) {
    const float edge = halfExtent_[axis] * (1 + kMargin);
    return std::ranges::all_of(onView, [&](const Vec3& point) { return sign * point[axis] > edge; });
  };
  return !allBeyond(0, 1) && !allBeyond(0, -1) && !allBeyond(1, 1) && !allBeyond(1, -1);
}

}  // namespace lumbreck
