// The landmarks of industry, shipping and science.
#include "content/models/landmarks/parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/graph.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::landmark {
namespace {

constexpr Color kSlab = rgb(0xaaa7a0);

Paint redAndWhite(int ring, int /*side*/) { return {ring % 2 == 0 ? kPaintedWhite : kPaintedRed}; }

/// Its bow points along +z.
void drawShip(MeshBuilder& mesh) {
  const Outline plan = symmetricOutline({{0, 25}, {3.6f, 18}, {5.5f, 8}, {5.5f, -18}, {4, -23}, {0, -24}});
  const std::vector<Points> decks{layerAt(plan, kUp * 1.6f, {0.5f, 0.82f}), layerAt(plan, kUp * 5.f, {0.9f, 0.9f}),
                                  layerAt(plan, kUp * 5.6f, {0.92f, 0.915f}), layerAt(plan, kUp * 10.f)};
  // Four layers make three bands. The shifted index gives red up to height 5 and white for the
  // narrow stripe up to 5.6; the third band has its own dark blue.
  const auto paintOf = [](int deck, int) { return deck == 2 ? Paint{rgb(0x24405f)} : redAndWhite(deck + 1, 0); };
  mesh.paint(rgb(0xb08a5c)).loft(decks, {.paintOf = paintOf});
  mesh.paint(kPaintedWhite).bevelBox({0, 12.5f, -12}, {9, 5.4f, 13}, 0.3f).box({0, 16.2f, -9}, {10.5f, 2.4f, 5});
  mesh.rod({0, 10, 15}, {0, 18, 15}, 0.2f);
  mesh.paint(kWindow).box({0, 16.5f, -9}, {10.6f, 0.9f, 5.1f}).box({0, 13, -12}, {9.1f, 0.8f, 11});
  mesh.paint(kPaintedRed).cylinder({0, 15, -15}, {0, 19.5f, -15.6f}, 1.6f);
  for (float z = -16; z <= 16; z += 8) {
    mesh.paint(kTimber).box({0, 0.8f, z}, {5, 1.8f, 1.4f});
    mesh.mirrored([&] { mesh.rod({8.5f, 0, z}, {3, 6.5f, z}, 0.25f, 4); });
  }
}

void drawGasholder(MeshBuilder& mesh, Vec3 foot, float radius, float filledTo) {
  constexpr int kColumns = 12;
  constexpr float kFrameHeight = 21;
  const auto placed = mesh.at(foot);
  // The first two points are the outer tank, darkened as ring 0. The profile then steps in by 0.3
  // and rises as the bell to `filledTo`, which has to lie above the tank's rim at 5 and below the
  // frame's 21.
  const Outline bell{{radius, -kFooting},           {radius, 5},         {radius - 0.3f, 5}, {radius - 0.3f, filledTo},
                     {radius / 2, filledTo + 1.5f}, {0.1f, filledTo + 2}};
  drawTurned(mesh, bell, 24, [](int ring, int) { return Paint{rgb(0x7fb09a).shaded(ring == 0 ? 0.75f : 1)}; });
  const Vec3 column = kForward * (radius + 0.6f);
  const Vec3 next = axisAngle(kUp, 360.f / kColumns) * column;
  around(mesh.paint(kPaintedRed.shaded(0.85f)), kColumns, [&](int) {
    mesh.rod(column - kUp * kFooting, column + kUp * (kFrameHeight + 1), 0.35f);
    // Steps of 7 bring the last diagonal down exactly to the ground because 21 is a multiple of 7.
    // A frame height of 20 would send it to -1.
    for (float height = kFrameHeight; height > 0; height -= 7) {
      mesh.rod(column + kUp * height, next + kUp * height, 0.22f, 4);
      mesh.rod(column + kUp * height, next + kUp * (height - 7), 0.09f, 3);
    }
  });
}

void addLightBeams(SceneObject& site, Vec3 lamp) {
  constexpr float kReach = 70;
  MeshBuilder mesh;
  around(mesh, 2, [&](int) { mesh.paint(rgb(0xfff0c0)).cone({}, kForward * kReach, 0.6f, 5, 10); });
  // Vertices at the lamp lie near z = 0 and get an alpha of 0.55; those 70 away get none, so a
  // beam fades along its length. Testing z alone works because the two beams lie along +z and -z.
  mesh.edit([](Vertex& vertex) { vertex.color.a = std::abs(vertex.position.z) < 1 ? toByte(0.55f) : 0; });
  auto& beams = *addTurning(site, lamp, mesh, kUp, 7).get<MeshRenderer>();
  beams.material = Material::unlit(kWhite, Blend::Additive);
  beams.castsShadows = false;
}

void addOilPump(SceneObject& site, Vec3 place, float strokeSeconds) {
  constexpr float kPivotHeight = 6;
  SceneObject& pump = site.addChild("Pump", place);
  MeshBuilder mesh;
  mesh.paint(kSlab).box({}, {13, 0.8f, 3.6f}).paint(kPaintedBlue).bevelBox({-4, 1.4f, 0}, {3, 2.2f, 2}, 0.2f);
  drawTrestle(mesh.paint(kSteel), 3, 0.7f, kPivotHeight, 2);
  mesh.rod({5.5f, 0, 0}, {5.5f, kPivotHeight, 0}, 0.1f).cylinder({5.5f, 0, 0}, {5.5f, 1.6f, 0}, 0.4f, 8);
  show(pump, mesh);

  // From here the mesh is the beam alone, drawn about its own pivot so that it can rock there.
  // This relies on `show` having emptied the mesh.
  mesh.paint(kShade).box({}, {10, 0.7f, 0.6f}).box({-4.6f, -0.6f, 0}, {1.6f, 1.8f, 1.2f});
  mesh.paint(kPaintedRed).extrudeZ({{4.2f, 0.6f}, {5.3f, 1.8f}, {5.8f, 0}, {5.3f, -2}, {4.2f, -0.6f}}, -0.45f, 0.45f);
  pump.addChild("Beam", kUp * kPivotHeight).add<MeshRenderer>(mesh.build());
  const Quat up = axisAngle(kForward, 16);
  // The clip finds its target by the child's name, so the two must agree. Equal first and last
  // keys let it loop without a jump: a stroke of 1.9 seconds goes from 16 degrees to -16 and is
  // back after 3.8.
  pump.add<Animator>(playing(
      AnimationClip("Nod").turn("Beam", {{0, up}, {strokeSeconds, inverted(up)}, {2 * strokeSeconds, up}}).looped()));
}

void drawRocketStage(MeshBuilder& mesh, float radius, float height) {
  const Outline profile{{radius, 3},
                        {radius, 0.3f * height},
                        {radius, 0.36f * height},
                        {radius, 0.8f * height},
                        {0.6f * radius, 0.92f * height},
                        {0.05f, height}};
  // The rings run white, red, white, red, and the clamp keeps the nose red as well; unclamped,
  // ring 4 would be white. `height` must be above 10, as the second point, at 0.3 of it, has to
  // clear the first at 3.
  drawTurned(mesh, profile, 14, [](int ring, int side) { return redAndWhite(std::min(ring, 3), side); });
  mesh.paint(kShade).cone(kUp * 1.2f, kUp * 3.f, 0.9f * radius, 0.5f * radius);
}

void addDish(SceneObject& site, Vec3 mount) {
  MeshBuilder mesh;
  // The tilt is built into the mesh while the object turns about the upright axis, so the dish
  // sweeps round at a fixed elevation. The profile runs out along the back and returns along the
  // inside, which gives it thickness.
  mesh.rotate({55, 0, 0}).paint(kPaintedWhite);
  mesh.lathe({{0.1f, -0.3f}, {3.6f, 0.4f}, {7, 2.6f}, {6.8f, 2.7f}, {3.6f, 0.8f}, {0.1f, 0.3f}}, 18);
  around(mesh, 3, [&](int) { mesh.paint(kSteel).rod({0, 2.2f, 6}, kUp * 6.5f, 0.1f, 3); });
  mesh.paint(kPaintedRed).sphere(kUp * 6.5f, 0.6f, 6);
  addTurning(site, mount, mesh, kUp, 40);
}

}  // namespace

void buildShipyard(SceneObject& site) {
  MeshBuilder mesh;
  mesh.rotate({0, 60, 0}).paint(kSlab).box(-kUp * 0.6f, {30, kFooting, 54});
  drawShip(mesh);
  mesh.paint(kPaintedYellow).bevelBox({0, 25, 4}, {29, 2.8f, 2.6f}, 0.2f);
  mesh.mirrored([&] {
    // The crossbeam's underside is at 25 - 1.4 = 23.6, so legs that reach 24 end inside it. At x =
    // 13 they stand outside the hull's 5.5 and its props' 8.5.
    for (const float z : {-1.f, 9.f}) mesh.beam({13, 0, z}, {13, 24, 4}, {1.2f, 1.2f});
    mesh.box({13, 1, 4}, {1.8f, 1.6f, 13});
  });
  mesh.paint(kShade).box({1, 23.2f, 4}, {3, 1.2f, 3}).rod({1, 23, 4}, {1, 15, 4}, 0.1f);
  mesh.paint(kPaintedBlue).box({1, 14, 4}, {2.6f, 2.6f, 6});
  show(site, mesh);
}

void buildGasworks(SceneObject& site) {
  MeshBuilder mesh;
  drawGasholder(mesh, {-11, 0, -6}, 12, 17);
  drawGasholder(mesh, {13, 0, 6}, 9, 9);
  mesh.paint(kPaintedYellow).tube({{-8, 3, 4}, {-8, 3, 12}, {-2, 3, 12}, {-2, 1, 12}, {7, 1, 12}}, 0.5f);
  // Moves everything drawn from here on, so the chimney has to come last. Its long bottom ring is
  // white; the three short ones above go red, white, red.
  mesh.translate({10, 0, -14});
  drawTurned(mesh, {{2, -kFooting}, {1.5f, 20}, {1.4f, 24}, {1.3f, 28}, {1.2f, 32}}, 10, redAndWhite);
  show(site, mesh);
}

void buildLighthouse(SceneObject& site) {
  constexpr float kGallery = 21;
  MeshBuilder mesh;
  drawTurned(mesh, {{4.2f, -kFooting}, {3.8f, 4}, {3.45f, 8}, {3.1f, 12}, {2.8f, 16}, {2.5f, kGallery}}, 16,
             redAndWhite);
  mesh.paint(kShade).cylinder(kUp * kGallery, kUp * (kGallery + 0.4f), 3.7f, 16);
  mesh.tube(layerAt(arcOutline({}, Vec2(3.5f), 0, 360, 16), kUp * (kGallery + 1.4f)), 0.07f, 3);
  around(mesh, 8, [&](int) {
    mesh.rod({0, kGallery, 3.5f}, {0, kGallery + 1.4f, 3.5f}, 0.07f, 3);
    mesh.rod({0, kGallery, 1.95f}, {0, kGallery + 3.4f, 1.95f}, 0.09f, 3);
  });
  mesh.paint(rgb(0xfff0c0), kGlowing).cylinder(kUp * kGallery, kUp * (kGallery + 3.4f), 1.85f, 8);
  mesh.paint(kPaintedRed).cone(kUp * (kGallery + 3.4f), kUp * (kGallery + 5.6f), 2.5f);
  mesh.paint(kPaintedWhite).box({6.5f, 1.2f, 0}, {8, 5, 6});
  mesh.paint(kSlate).taperedBox({6.5f, 3.7f, 0}, {8.8f, 6.8f}, {8, 0}, 2.4f);
  for (const float x : {6.f, 8.6f}) mesh.paint(kWindow).box({x, 2, 0}, {1.2f, 1.4f, 6.1f});
  show(site, mesh);
  addLightBeams(site, kUp * (kGallery + 2));
}

void buildOilField(SceneObject& site) {
  // Different strokes keep the pumps out of step: full nods take 3.8, 4.6 and 3.2 seconds, which
  // coincide again only after some 23 minutes.
  addOilPump(site, {-9, 0, 11}, 1.9f);
  addOilPump(site, {10, 0, 6}, 2.3f);
  addOilPump(site, {-12, 0, -3}, 1.6f);
  MeshBuilder mesh;
  for (const float x : {10.f, 17.f}) {
    mesh.paint(kPaintedWhite).cylinder({x, -kFooting, -7}, {x, 6, -7}, 3);
    mesh.paint(kPaintedRed).cone({x, 6, -7}, {x, 7.2f, -7}, 3.1f);
  }
  drawTrestle(mesh.translate({0, 0, -11}).paint(kSteel), 8, 1.6f, 25, 6);
  mesh.rod({}, kUp * 25.f, 0.2f).paint(kPaintedRed).box(kUp * 25.f, {2.8f, 0.8f, 2.8f});
  show(site, mesh);
}

void buildRocket(SceneObject& site) {
  MeshBuilder mesh;
  mesh.paint(kSlab).lathe({{18, -kFooting}, {16, 1.2f}}, 8, 0);
  drawRocketStage(mesh, 2.3f, 35);
  mesh.mirrored([&] {
    mesh.translate(kRight * 3.4f);
    drawRocketStage(mesh, 1.2f, 18);
    mesh.paint(kPaintedRed).extrudeZ({{1, 3}, {3.2f, 1.2f}, {3.2f, 4}, {1, 8}}, -0.12f, 0.12f);
  });
  mesh.paint(kPaintedWhite).sphere({11, 4.2f, -6}, 3.2f).sphere({11, 3.6f, 1}, 2.6f);
  drawTrestle(mesh.translate({-7, 0, -4}).paint(rgb(0xd9622b)), 4.5f, 4, 31, 7);
  // These are in the tower's shifted coordinates: the far ends land at x = -1, z = -0.6, inside
  // the rocket's radius of 2.3. Both heights are below 28, where the rocket starts to narrow.
  for (const float height : {20.f, 26.f}) mesh.beam({0, height, 0}, {6, height, 3.4f}, {1.2f, 0.9f});
  show(site, mesh);
}

void buildObservatory(SceneObject& site) {
  constexpr Vec3 kDome{-8, 8, 0};
  constexpr Vec3 kDishMount{11, 9, 3};
  MeshBuilder mesh;
  {
    const auto tower = mesh.at(flattened(kDome));
    mesh.paint(rgb(0xa84a38)).cylinder(-kUp * kFooting, kUp * kDome.y, 8.4f, 20);
    mesh.paint(kSlate).cylinder(kUp * 7.6f, kUp * 8.3f, 9, 20);
    around(mesh, 10, [&](int) { mesh.paint(kWindow).box({0, 4.5f, 8.3f}, {1.3f, 2.4f, 0.3f}); });
    mesh.paint(rgb(0xc5d0dc), kSatin).sphere(kUp * kDome.y, 8, 20);
    // The slit stands 0.1 proud of the dome's radius of 8, or it would be buried. The telescope
    // rises 7.5 over 9, about 40 degrees, which falls within the slit's 10 to 100.
    mesh.paint(kShade).extrudeX(arcOutline({0, kDome.y}, Vec2(8.1f), 10, 100, 8), -1.4f, 1.4f);
    mesh.paint(kPaintedYellow).cylinder(kUp * kDome.y, {0, 15.5f, 9}, 1);
  }
  mesh.paint(kSteel).cone(flattened(kDishMount) - kUp * kFooting, kDishMount, 2.6f, 0.7f, 8);
  show(site, mesh);
  addDish(site, kDishMount);
}

}  // namespace lumbreck::landmark
