/*
 * Rebuilds the ribbon for the viewing camera each time the line is drawn, after its bounds have
 * shown that it is seen.
 */
#include "engine/render/renderers/line_renderer.h"

#include <algorithm>

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/view/draw_list.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

std::shared_ptr<Material> LineRenderer::defaultMaterial() const { return flatMaterial(); }

Vec3 LineRenderer::worldPoint(std::size_t index) const {
  return worldSpace ? points[index] : object().toWorld(points[index]);
}

Bounds LineRenderer::bounds() const {
  if (points.size() < 2) return {};
  Bounds box;
  for (std::size_t index = 0; index < points.size(); ++index) box.include(worldPoint(index));
  const float margin = std::max(startWidth, endWidth) / 2;
  return {box.min - margin, box.max + margin};
}

MeshData LineRenderer::ribbonSeenFrom(const DrawList& list) const {
  const View& view = list.view();
  const std::size_t last = points.size() - 1;
  MeshData ribbon;
  float run = 0;
  for (std::size_t index = 0; index <= last; ++index) {
    const Vec3 point = worldPoint(index);
    const Vec3 previous = worldPoint(index == 0 ? 0 : index - 1);
    // An inner point takes the direction from its previous neighbour to its next, so the two
    // segments meeting there share one edge; an end point has only its own segment.
    const Vec3 along = worldPoint(std::min(index + 1, last)) - previous;
    const Vec3 towardEye = view.orthographic ? -view.eye.forward() : directionOf(view.eye.position - point);
    const float share = static_cast<float>(index) / static_cast<float>(last);
    // Half the width goes to each side: midway between widths 0.1 and 0.3, each edge lies 0.1 from
    // the point.
    const Vec3 side = directionOf(cross(towardEye, along)) * lerp(startWidth, endWidth, share) * 0.5f;
    const Color32 color = pack(lerp(startColor, endColor, share));
    run += distance(previous, point);
    // With a tile length of 2, a point 5 along the line gets u = 2.5.
    const float u = tileLength > 0 ? run / tileLength : share;
    ribbon.vertices.push_back({point + side, towardEye, {u, 0}, color});
    ribbon.vertices.push_back({point - side, towardEye, {u, 1}, color});
  }
  for (std::uint32_t segment = 0; segment < last; ++segment) {
    // Each point left two vertices, so segment 1 starts at vertex 2 and gives the triangles 2, 3,
    // 5 and 2, 5, 4.
    for (const std::uint32_t corner : {0, 1, 3, 0, 3, 2}) ribbon.indices.push_back(2 * segment + corner);
  }
  return ribbon;
}

void LineRenderer::addTo(DrawList& list) {
  const Sight sight = list.sightOf(*this, bounds());
  if (!sight.seen) return;
  if (!*ribbon_) *ribbon_ = std::make_shared<Mesh>();
  (*ribbon_)->replace(ribbonSeenFrom(list));
  list.add(*this, sight, *ribbon_);
}

}  // namespace lumbreck
