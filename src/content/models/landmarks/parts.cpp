/*
 * Gives the landmark builders their shared steps: repeating a drawing round an axis, bracing a
 * tower, lofting a profile, and turning what a builder holds into a still or a spinning object.
 * Drawing comes first, and show or addTurning then builds the mesh.
 */
#include "content/models/landmarks/parts.h"

#include "engine/animation/animator.h"
#include "engine/animation/graph.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::landmark {

void show(SceneObject& site, MeshBuilder& mesh) { site.add<MeshRenderer>(mesh.shadeGround(2.5f, 0.25f).build()); }

SceneObject& addTurning(SceneObject& parent, Vec3 position, MeshBuilder& mesh, Vec3 axis, float secondsATurn) {
  SceneObject& part = parent.addChild("Turning", position);
  part.add<MeshRenderer>(mesh.build());
  // A full turn ends where it began, so the loop has no jump.
  part.add<Animator>(playing(AnimationClip("Turn").spin("", axis, 360, secondsATurn).looped()));
  return part;
}

void around(MeshBuilder& mesh, int count, const std::function<void(int)>& draw, Vec3 axis) {
  for (int index = 0; index < count; ++index) {
    // `turned` must live until draw returns, as the rotation lasts only as long as it does. A
    // count of 4 gives 0, 90, 180 and 270 degrees.
    const auto turned = mesh.at({{}, axisAngle(axis, 360.f * static_cast<float>(index) / static_cast<float>(count))});
    draw(index);
  }
}

void drawTrestle(MeshBuilder& mesh, float footWidth, float topWidth, float height, int storeys) {
  // Width and height both change evenly with the storey, so the corners of a leg lie on one
  // straight line and a single rod can form it.
  const auto corner = [&](int storey, float side) {
    const float up = static_cast<float>(storey) / static_cast<float>(storeys);
    const float half = lerp(footWidth, topWidth, up) / 2;
    return Vec3(side * half, lerp(-kFooting, height, up), half);
  };
  around(mesh, 4, [&](int) {
    // One leg a side is enough, since the other corner belongs to the next side.
    mesh.rod(corner(0, 1), corner(storeys, 1), 0.26f, 4);
    for (int storey = 0; storey < storeys; ++storey) {
      mesh.rod(corner(storey + 1, -1), corner(storey + 1, 1), 0.14f, 3);
      for (const float side : {-1.f, 1.f}) mesh.rod(corner(storey, side), corner(storey + 1, -side), 0.11f, 3);
    }
  });
}

void drawTurned(MeshBuilder& mesh, const Outline& profile, int sides,
                const std::function<Paint(int ring, int side)>& paintOf) {
  std::vector<Points> rings;
  // The rings all get the same number of points, so that the loft can join them side by side.
  for (const Vec2& ring : profile) rings.push_back(layerAt(ellipseOutline(Vec2(ring.x), sides), kUp * ring.y));
  mesh.loft(rings, {.paintOf = paintOf});
}

}  // namespace lumbreck::landmark
