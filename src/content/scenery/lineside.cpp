/*
 * Builds signals, boards and barriers as small trees of scene objects. The fixed parts of a model
 * go into one mesh, cached by name and shared by all its copies, while whatever differs or moves
 * is a child of its own: lamps, sign faces and the barrier's arm. Dark lenses belong to the fixed
 * mesh, and a lit lamp sits over each of them, inactive until the caller switches it on. Fronts
 * face −z, so a smaller z is nearer to the viewer, and small steps in z decide which layer is
 * seen.
 */
#include "content/scenery/lineside.h"

#include <fmt/core.h>

#include "content/modelling/mesh_builder.h"
#include "content/scenery/palette.h"
#include "content/scenery/works/signs.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/painter.h"

namespace lumbreck {
namespace {

constexpr Color kLampRed = rgb(0xff3524);
constexpr Color kLampYellow = rgb(0xffc21e);
constexpr Color kLampGreen = rgb(0x2cf56c);
constexpr Color kHousing = rgb(0x1d1f22);
// The post ends here, behind the centre of the board.
constexpr float kBoardHeight = 2.9f;

/// Shows what `draw` makes, which is made once for each name.
SceneObject& addModel(SceneObject& parent, const std::string& name, const Pose& pose,
                      const std::function<void(MeshBuilder&)>& draw) {
  // `pose` is in world space, whatever the parent. The mesh is cached by name alone and `draw`
  // runs only when the cache has none, so it must not depend on anything that varies between calls
  // with the same name. That is why a speed limit is not part of the board's mesh.
  SceneObject& object = parent.addChild(name);
  object.setPose(pose);
  object.add<MeshRenderer>(Resources::cached<Mesh>("Lineside/" + name, [&] {
    MeshBuilder mesh;
    draw(mesh);
    return mesh.build();
  }));
  return object;
}

// Heights count from the rail top, so the footing and the foot of the post lie below zero. The
// footing grows with the post: a radius of 0.09 gives widths of 0.72 and 0.54.
void drawPost(MeshBuilder& mesh, float height, float radius) {
  mesh.paint(kConcrete).taperedBox({0, -1.4f, 0}, Vec2(radius * 8), Vec2(radius * 6), 1.2f);
  mesh.paint(kGalvanised, kSatin).cylinder({0, -0.3f, 0}, kUp * height, radius, 8);
}

/// An unlit lens under its hood, facing −z.
void drawLens(MeshBuilder& mesh, Vec3 center, float radius, Color color) {
  mesh.paint(color.shaded(0.22f), kGlossy).disc(center, radius, -kForward);
  // The outer arc goes over the top one way and the inner arc comes back the other, so together
  // they outline a half ring 0.03 thick without crossing. Extruded, it juts 0.26 out in front of
  // the lens.
  Outline hood = arcOutline(Vec2(center), Vec2(radius + 0.05f), 0, 180, 5);
  const Outline inside = arcOutline(Vec2(center), Vec2(radius + 0.02f), 180, 0, 5);
  hood.insert(hood.end(), inside.begin(), inside.end());
  mesh.paint(kHousing).extrudeZ(hood, center.z - 0.26f, center.z + 0.02f);
}

/// A lit lens with a halo, so that it reads from far off; switched off.
SceneObject& addLamp(SceneObject& parent, const std::string& name, Vec3 center, float radius, Color color) {
  // The ellipsoid bulges half a radius in front of the dark disc at the same centre, and so covers
  // it when lit.
  SceneObject& lamp = addModel(parent, name, {parent.toWorld(center), parent.rotation()}, [&](MeshBuilder& mesh) {
    mesh.paint(color, kGlowing).ellipsoid({}, {radius, radius, radius * 0.5f});
  });
  MeshBuilder halo;
  // The halo lies 0.3 in front of the lens, just clear of the hood's 0.26. Its alpha falls from
  // 0.75 in the middle to 0 at the rim, which makes the glow fade out.
  const std::uint32_t middle = halo.paint(color.withAlpha(0.75f)).addVertex({0, 0, -0.3f}, -kForward);
  const Outline rim = ellipseOutline(Vec2(radius * 3.6f), 14);
  for (const Vec2& point : rim) halo.paint(color.withAlpha(0)).addVertex({point, -0.3f}, -kForward);
  // Vertex 0 is the middle and the rim starts at 1. The modulo closes the fan: with 14 points, the
  // last triangle is 0, 1, 14.
  for (std::uint32_t i = 0; i < rim.size(); ++i) halo.addTriangle(middle, 1 + (i + 1) % rim.size(), 1 + i);
  lamp.addChild("Halo").add<MeshRenderer>(halo.build(), Material::unlit(kWhite, Blend::Additive)).castsShadows = false;
  // The halo is a child of the lamp, so this one switch governs both.
  lamp.setActive(false);
  return lamp;
}

void drawArm(MeshBuilder& mesh) {
  constexpr int kStripes = 7;
  // The stripes reach 1.1 past half the road's width. The post stands 0.9 outside the road, so a
  // lowered arm ends 0.2 beyond the centre line. Seven stripes, an odd number, make both ends red.
  constexpr float kStripeLength = (kRoadWidth / 2 + 1.1f) / kStripes;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    mesh.paint(stripe % 2 == 0 ? kWarningRed : kOffWhite, {.gloss = 120, .glow = 30});
    mesh.box({(stripe + 0.5f) * kStripeLength, 0, 0}, {kStripeLength, 0.18f, 0.07f});
  }
  mesh.paint(kIron).bevelBox({-0.45f, 0, 0}, {0.9f, 0.32f, 0.16f}, 0.04f);
}

}  // namespace

SignalModel addSignal(SceneObject& parent, const Pose& pose) {
  constexpr float kLensRadius = 0.2f;
  // Static, so that the drawing function can use them without a capture; the lamps below take the
  // same centres and land exactly on the lenses.
  static constexpr Vec3 kRed{0, 4, -0.33f};
  static constexpr Vec3 kYellow{0, 4.55f, -0.33f};
  static constexpr Vec3 kGreen{0, 5.1f, -0.33f};
  SceneObject& root = addModel(parent, "Signal", pose, [](MeshBuilder& mesh) {
    drawPost(mesh, 5.2f, 0.09f);
    const Outline plate = roundedOutline(rectOutline({0.92f, 2.1f}, Vec2(kYellow)), 0.42f, 4);
    mesh.paint(kOffWhite).extrudeZ(plate, -0.27f, -0.24f);
    // The housing is 0.14 smaller than the plate each way, which leaves a pale rim of 0.07. Its
    // front at −0.32 lies just behind the lenses at −0.33.
    mesh.paint(kHousing).extrudeZ(roundedOutline(rectOutline({0.78f, 1.96f}, Vec2(kYellow)), 0.36f, 4), -0.32f, -0.05f);
    drawLens(mesh, kRed, kLensRadius, kLampRed);
    drawLens(mesh, kYellow, kLensRadius, kLampYellow);
    drawLens(mesh, kGreen, kLensRadius, kLampGreen);
    for (int band = 0; band < 3; ++band) {
      mesh.paint(band == 1 ? kWarningRed : kOffWhite).box({0, 2.2f + 0.35f * band, -0.11f}, {0.24f, 0.35f, 0.03f});
    }
    // The ladder leans on the back of the post, from z = 0.8 at its foot to 0.15 at the top. The
    // rungs divide it into twelfths, with none at the very ends.
    mesh.paint(kIron).mirrored([&] { mesh.rod({0.2f, -0.9f, 0.8f}, {0.2f, 4.4f, 0.15f}, 0.02f, 4); });
    for (int rung = 1; rung < 12; ++rung)
      mesh.box(lerp(Vec3(0, -0.9f, 0.8f), Vec3(0, 4.4f, 0.15f), rung / 12.f), {0.4f, 0.03f, 0.03f});
  });
  return {root, addLamp(root, "Red", kRed, kLensRadius, kLampRed),
          addLamp(root, "Yellow", kYellow, kLensRadius, kLampYellow),
          addLamp(root, "Green", kGreen, kLensRadius, kLampGreen)};
}

SceneObject& addSpeedBoard(SceneObject& parent, const Pose& pose, int limit) {
  constexpr float kDiameter = 1.9f;
  SceneObject& board = addModel(parent, "Speed board", pose, [](MeshBuilder& mesh) {
    drawPost(mesh, kBoardHeight, 0.06f);
    mesh.cylinder({0, kBoardHeight, -0.1f}, {0, kBoardHeight, -0.06f}, kDiameter / 2, 24);
  });
  // Each limit is painted once and shared by its boards. The ring is 63 − 49 = 14 wide, and longer
  // numbers may shrink to size 30 to stay on one line.
  const auto material = Resources::cached<Material>(fmt::format("Lineside/Limit {}", limit), [&] {
    ui::Painter painter(Vec2(128));
    painter.fill(ui::Shape::circle(Vec2(64), 63), kWarningRed).fill(ui::Shape::circle(Vec2(64), 49), kWhite);
    painter.text(std::to_string(limit), {{20, 20}, {108, 108}},
                 {.size = 64, .bold = true, .wraps = false, .minSize = 30}, kHousing);
    return signMaterial(painter.texture());
  });
  addSignFace(board, MeshBuilder().panel({0, kBoardHeight, -0.12f}, Vec2(kDiameter), -kForward).build(), material);
  return board;
}

SceneObject& addNoticeBoard(SceneObject& parent, const Pose& pose, std::string_view text, Color ground, Color ink) {
  static constexpr Vec2 kSize{2, 1.6f};
  SceneObject& board = addModel(parent, "Notice board", pose, [](MeshBuilder& mesh) {
    drawPost(mesh, kBoardHeight, 0.06f);
    mesh.box({0, kBoardHeight, -0.08f}, {kSize, 0.04f});
  });
  // The lettering is a separate face, so boards with different words can share the one cached
  // mesh.
  addSignFace(board, MeshBuilder().panel({0, kBoardHeight, -0.12f}, kSize, -kForward).build(),
              letteredSign(text, kSize, ground, ink));
  return board;
}

BarrierModel addBarrier(SceneObject& parent, const Pose& pose) {
  constexpr float kLensRadius = 0.15f;
  static constexpr Vec3 kLens{0.36f, 2.45f, -0.62f};
  static constexpr Vec3 kOtherLens{-kLens.x, kLens.y, kLens.z};
  // Moves from the middle of the road to the post at its right; everything below is relative to
  // the post.
  const Pose post{pose.at({kRoadWidth / 2 + 0.9f, 0, 0}), pose.rotation};
  SceneObject& root = addModel(parent, "Barrier", post, [](MeshBuilder& mesh) {
    mesh.paint(kConcrete).box({0, -0.6f, -0.1f}, {0.9f, 1.3f, 1.3f});
    mesh.paint(kOffWhite, kSatin)
        .bevelBox({0, 0.65f, 0}, {0.45f, 1.3f, 0.4f}, 0.05f)
        .cylinder({0, 0, -0.45f}, {0, 3.7f, -0.45f}, 0.06f, 8);
    mesh.paint(kHousing).extrudeZ(roundedOutline(rectOutline({1.25f, 0.52f}, {0, kLens.y}), 0.25f), -0.61f, -0.5f);
    // One lens and one slanted board are drawn here, and mirroring adds the other lens and
    // completes the cross. The white box is shorter but slightly thicker than the red one, so it
    // hides the middle and leaves red tips of (1.5 − 0.95) / 2 = 0.275.
    mesh.mirrored([&] {
      drawLens(mesh, kLens, kLensRadius, kLampRed);
      const auto crossed = mesh.at({0, 3.3f, -0.54f}, {0, 0, 35});
      mesh.paint(kWarningRed).box({}, {1.5f, 0.2f, 0.02f}).paint(kOffWhite).box({}, {0.95f, 0.205f, 0.04f});
    });
  });
  // The hinge is turned about, so that the arm reaches along its +x and a positive roll lifts it.
  SceneObject& hinge = root.addChild("Hinge", {0, 1.05f, 0.3f}, axisAngle(kUp, 180));
  SceneObject& arm = addModel(hinge, "Arm", hinge.pose(), drawArm);
  // The roll is relative to the hinge, so the arm can be swung between 0 and the raised angle
  // whatever the road's heading.
  arm.setLocalRotation(euler(0, 0, kBarrierRaisedDegrees));
  return {root, arm, addLamp(root, "Left lamp", kOtherLens, kLensRadius, kLampRed),
          addLamp(root, "Right lamp", kLens, kLensRadius, kLampRed)};
}

}  // namespace lumbreck
