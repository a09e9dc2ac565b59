/*
 * Turns what a mesh builder holds into a rendered child object, and draws two shared fittings, the
 * striped band and the railing. The fittings only add shapes to the caller's builder, so a caller
 * can gather many of them into one mesh before it hands the builder to `addPart`.
 */
#include "content/models/cranes/crane_parts.h"

#include <algorithm>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

SceneObject& addPart(SceneObject& parent, std::string name, MeshBuilder& mesh, Vec3 localPosition) {
  SceneObject& part = parent.addChild(std::move(name), localPosition);
  part.add<MeshRenderer>(mesh.build());
  return part;
}

void addHazardBand(MeshBuilder& mesh, Vec3 center, Vec2 size, Vec3 normal) {
  constexpr float kProud = 0.012f;
  const auto facing = mesh.at(Pose{center, lookRotation(-normal)});
  mesh.paint(kSafetyYellow).panel(-kForward * kProud, size, -kForward).paint(kRubber);
  const float slant = size.y * 0.6f;
  // A band of 7 by 0.6 m has a slant of 0.36, so 6.64 / 0.72 rounds to 9 stripes. With 8 gaps of
  // the same width between them, each is 6.64 / 17 = 0.39 m, and the last one's head ends exactly
  // at the right edge.
  const int stripes = std::max(roundHalfAwayFromZero((size.x - slant) / (2 * slant)), 1);
  const float width = (size.x - slant) / static_cast<float>(2 * stripes - 1);
  for (int stripe = 0; stripe < stripes; ++stripe) {
    const Vec3 foot{-size.x / 2 + 2 * width * static_cast<float>(stripe), -size.y / 2, -2 * kProud};
    const Vec3 head = foot + Vec3(slant, size.y, 0);
    mesh.quad(foot, head, head + kRight * width, foot + kRight * width);
  }
}

void addRailing(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  constexpr float kHeight = 1;
  constexpr float kPostSpacing = 1.6f;
  // Rounding down keeps posts at least 1.6 m apart, unless the whole run is shorter: 26.2 m gives
  // 16 bays and 17 posts.
  const int bays = std::max(static_cast<int>(distance(from, to) / kPostSpacing), 1);
  for (const float y : {kHeight / 2, kHeight}) mesh.rod(from + kUp * y, to + kUp * y, 0.03f, 4);
  for (int post = 0; post <= bays; ++post) {
    const Vec3 foot = lerp(from, to, static_cast<float>(post) / static_cast<float>(bays));
    mesh.rod(foot, foot + kUp * kHeight, 0.03f, 4);
  }
}

}  // namespace lumbreck
