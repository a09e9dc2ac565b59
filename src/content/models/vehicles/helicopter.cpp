/*
 * Makes a helicopter from one rigid airframe mesh and two rotors. The rotors are child objects
 * with their own meshes because each is turned every frame by its `Rotor` component, while the
 * airframe stays still relative to the root.
 */
#include "content/modelling/mesh_builder.h"
#include "content/models/vehicles/road_vehicles.h"
#include "engine/core/game_time.h"
#include "engine/render/mesh_renderer.h"

namespace lumbreck {
namespace {

constexpr Color kBody = rgb(0x24528f);
constexpr Color kStripe = rgb(0xf2c230);
constexpr Color kDarkMetal = rgb(0x2b2e33);

/// Turns about its own y axis, slowly enough for the eye to follow at 30 frames a second.
class Rotor final : public Component {
  // At 30 frames a second this is 33 degrees a frame, less than half the 90 between the main
  // rotor's four blades, so it does not seem to run backward.
  static constexpr float kDegreesPerSecond = 1000;

  void onFrame() override {
    // Multiplying on the right turns the rotor about its own axis, whatever tilt its mount has;
    // the tail rotor depends on this. Normalizing stops rounding errors from piling up over many
    // frames.
    object().setLocalRotation(normalize(object().localRotation() * axisAngle(kUp, kDegreesPerSecond * Time::delta())));
  }
};

void addRotor(SceneObject& mount, float radius, int blades) {
  MeshBuilder mesh;
  mesh.paint(kDarkMetal, kSatin).cylinder(kUp * -0.3f, kUp * 0.08f, 0.12f, 6);
  // The outline's points serve as the blade tips, so the blades are evenly spread. Blades widen
  // with the radius: 0.284 for the main rotor, 0.132 for the tail.
  for (const Vec2& tip : ellipseOutline(Vec2(radius), blades))
    mesh.beam({}, {tip.x, 0, tip.y}, {0.1f + radius * 0.04f, 0.04f});
  mount.add<MeshRenderer>(mesh.build());
  mount.add<Rotor>();
}

void drawCabin(MeshBuilder& mesh) {
  constexpr int kSides = 12;
  constexpr int kFirstGlazedRing = 4;
  std::vector<Points> rings;
  // Each point gives a ring: x is its place along the body and y its radius. The arc runs from
  // rear to front and stops 10 degrees short of both tips, so no ring shrinks to a point.
  for (const Vec2& profile : arcOutline({}, {2.2f, 0.96f}, 170, 10, 8)) {
    rings.push_back(sectionAt(ellipseOutline(Vec2(profile.y), kSides), {0, 1.4f, profile.x}));
  }
  const auto paintOf = [](int ring, int side) {
    return ring >= kFirstGlazedRing && side < kSides / 2 ? Paint{rgb(0x2a3c4c), kGlass} : Paint{kBody, kGlossy};
  };
  mesh.paint(kBody, kGlossy).loft(rings, {.creaseDegrees = 180, .paintOf = paintOf});
}

std::shared_ptr<Mesh> airframe() {
  MeshBuilder mesh;
  drawCabin(mesh);
  mesh.paint(kBody, kGlossy).cone({0, 1.6f, -1.5f}, {0, 1.95f, -5.8f}, 0.5f, 0.12f, 8);
  mesh.paint(kStripe, kGlossy).bevelBox({0, 2.3f, -0.6f}, {0.8f, 0.5f, 1.9f}, 0.18f);
  // The fin and the tailplane after it keep the stripe's paint, which holds until the next
  // `paint`.
  mesh.extrudeX({{-5.3f, 1.9f}, {-6, 3}, {-6.3f, 3}, {-5.95f, 1.9f}, {-6.1f, 1.3f}, {-5.8f, 1.3f}}, -0.04f, 0.04f);
  mesh.box({0, 1.86f, -4.5f}, {1.7f, 0.05f, 0.4f});
  mesh.paint(kDarkMetal, kMetal).mirrored([&] {
    mesh.tube({{0.95f, 0.05f, -1.3f}, {0.95f, 0.05f, 1.4f}, {0.95f, 0.25f, 1.8f}}, 0.05f, 5);
    for (const float z : {-0.7f, 0.8f}) mesh.rod({0.95f, 0.05f, z}, {0.55f, 0.8f, z}, 0.04f, 4);
  });
  return mesh.build();
}

}  // namespace

SceneObject& addHelicopter(SceneObject& parent) {
  SceneObject& helicopter = parent.addChild("Helicopter");
  helicopter.add<MeshRenderer>(airframe());
  // The hub reaches 0.3 below its mount, to 2.55, which is exactly the top of the housing on the
  // roof.
  addRotor(helicopter.addChild("MainRotor", {0, 2.85f, -0.2f}), 4.6f, 4);
  // The roll lays the rotor's y axis sideways, so the same component spins it in an upright plane
  // beside the fin.
  addRotor(helicopter.addChild("TailRotor", {-0.3f, 2.1f, -5.8f}, euler(0, 0, 90)), 0.8f, 3);
  return helicopter;
}

}  // namespace lumbreck
