/*
 * Puts things on the ground of a place being built and gathers its one-off geometry for drawing.
 * Callers draw into the mesh that `at` gives them for a square and a kind, and `attachTo` then
 * turns those that are not empty into rendered children. Planting, erecting and enclosing share
 * the site, the claims and one random stream, and add props and contact shade just where the
 * ground passes their tests. Of these three only `erect` claims its ground, so later things keep
 * off buildings but may overlap plants and hedges.
 */
#include "content/scenery/works/works.h"

#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kSquareSize = 96;
constexpr float kSteepestPlanting = 0.8f;
constexpr float kFarSinking = 2.6f;
/// The most that the ground may fall across a building's plot; its foundations hide that much.
constexpr float kSteepestPlot = 2.2f;

float hiddenFrom(Fabric::Kind kind) {
  switch (kind) {
    case Fabric::Kind::Small: return 150;
    case Fabric::Kind::Wire: return 110;
    case Fabric::Kind::Cable:
    case Fabric::Kind::Flat: return 330;
    default: return 1000;
  }
}

}  // namespace

MeshBuilder& Fabric::at(Vec3 position, Kind kind) {
  // Flooring, unlike truncating, keeps the squares on either side of zero apart: x = 100 falls in
  // square 1, 50 in 0 and -10 in -1. Height plays no part in the key. References into the map stay
  // good while other squares are added.
  const Vec3 square = floor(position / kSquareSize);
  return squares_[{static_cast<int>(square.x), static_cast<int>(square.z), kind}];
}

void Fabric::attachTo(SceneObject& parent) {
  const std::shared_ptr<Material> wires = Material::make("Wire", Blend::Alpha);
  for (auto& [key, mesh] : squares_) {
    if (mesh.isEmpty()) continue;
    const Kind kind = std::get<Kind>(key);
    const std::shared_ptr<Mesh> structures = mesh.build();
    structures->letGoOnceUploaded();
    auto& renderer = parent.addChild("Structures").add<MeshRenderer>(structures);
    renderer.lods = {{hiddenFrom(kind), nullptr}};
    renderer.castsShadows = kind == Kind::Small || kind == Kind::Large;
    if (kind != Kind::Wire && kind != Kind::Cable) continue;
    renderer.material = wires;
    renderer.receivesShadows = false;
  }
}

void addWire(MeshBuilder& mesh, Vec3 from, Vec3 to, float sag, float radius) {
  Points path;
  // The drop is 4 * sag * t * (1 - t): none at the ends, the full sag at t = 0.5 and 0.96 of it at
  // 0.4. Without sag one straight piece is enough.
  for (const float t : stepsAlong(0, 1, sag > 0 ? 0.2f : 1))
    path.push_back(lerp(from, to, t) - kUp * (4 * sag * t * (1 - t)));
  const std::uint32_t firstVertex = mesh.vertexCount();
  mesh.paint(kGalvanised.shaded(0.7f));
  mesh.sweep(ellipseOutline(Vec2(radius), 3), path, {.creaseDegrees = 179, .capStart = false, .capEnd = false});
  mesh.edit([radius](Vertex& vertex) { vertex.uv.x = radius; }, firstVertex);
}

Works::Works(const Site& site, SceneObject& root)
    : site(site), layout(site.layout), palette(layout.palette), root(root), random(layout.plan.seed), props(palette) {}

Bounds Works::boundsOf(Prop prop, int variant) const { return propModel(prop, palette, variant).mesh->bounds(); }

bool Works::isOpen(Vec3 where, float radius) const {
  return claims.isFree(Patch::disc(where, radius)) && site.relief.seaward(onMap(where)) < -4 - radius &&
         site.slopeAt(where) < kSteepestPlanting;
}

// A refused plant has still used up the size draw, and the variant draw if there was one. Changing
// the number or order of draws therefore shifts everything placed later from the same seed. The
// ground is tested for 0.8 of the radius only.
bool Works::plant(Prop prop, Vec3 where, float size, int variant) {
  if (variant == kAnyVariant) variant = anyVariant(prop);
  size *= random.range(0.78f, 1.22f);
  const Vec3 extent = boundsOf(prop, variant).size() * size;
  const float radius = std::max(extent.x, extent.z) / 2;
  if (!isOpen(where, radius * 0.8f)) return false;
  const Vec3 scale(size, size * random.range(0.9f, 1.12f), size);
  const Color tint = Color{random.range(0.9f, 1.1f), 1, random.range(0.92f, 1.05f)}.shaded(random.range(0.9f, 1.08f));
  // Far from the line the ground is drawn roughly, and it is better to stand in it than over it.
  const float sunk = kFarSinking * smoothStep(150, 650, site.relief.remoteness(onMap(where)));
  props.add(prop, variant,
            composeMatrix(site.onGround(where) - kUp * sunk, axisAngle(kUp, random.range(0, 360)), scale),
            palette.isSnowy() ? kWhite : tint);
  if (radius > 1)
    stains.push_back({Patch::disc(where, radius * 0.85f), Stain::Coat::Shade, kContactShade.withAlpha(0.7f), radius});
  return true;
}

// All tests come before the first change, so a refusal leaves props, claims and stains as they
// were. The fall allowed is the model's depth below its origin, held between 0.25 and 2.2: a model
// 1.5 deep accepts 1.5, one 3 deep only 2.2.
bool Works::erect(Prop prop, Vec3 where, float heading, int variant) {
  if (variant == kAnyVariant) variant = anyVariant(prop);
  const Bounds bounds = boundsOf(prop, variant);
  const Pose pose{where, axisAngle(kUp, heading)};
  const Patch plot = Patch::rectangle({pose.at(bounds.center()), pose.rotation}, onMap(bounds.size()));
  if (!claims.isFree(plot)) return false;
  Bounds ground;
  for (const Vec3& corner : plot.corners()) {
    if (site.relief.seaward(onMap(corner)) > -5) return false;
    ground.include(site.onGround(corner));
  }
  // Something without foundations must not be left with a corner in the air.
  if (ground.size().y > std::clamp(-bounds.min.y, 0.25f, kSteepestPlot)) return false;
  // Between corners at 10 and 11, a model deeper than 1 stands at 10.8, near the high side, and a
  // shallower one at 10.3.
  props.add(prop, variant, atHeight(onMap(where), lerp(ground.min.y, ground.max.y, bounds.min.y < -1 ? 0.8f : 0.3f)),
            heading);
  claims.add(plot);
  stains.push_back({plot, Stain::Coat::Shade, kContactShade.withAlpha(0.8f), std::min(bounds.max.y, 4.f)});
  return true;
}

void Works::enclose(Prop prop, const std::vector<Vec3>& path, int variant, float pieceLength) {
  const Course course(path);
  const std::vector<float> ends = stepsAlong(0, course.length(), pieceLength);
  for (std::size_t i = 1; i < ends.size(); ++i) {
    const Vec3 from = site.onGround(course.pointAt(ends[i - 1]));
    const Vec3 to = site.onGround(course.pointAt(ends[i]));
    const Vec3 middle = (from + to) * 0.5f;
    const Patch strip = Patch::strip(from, to, prop == Prop::Hedge ? 0.9f : 0.2f);
    // A piece runs straight between its ends. With ends at 10 and 12 its middle is at 11, so
    // ground at 11.5 there leaves a gap.
    const bool followsGround = std::abs(site.heightAt(middle) - middle.y) < 0.4f;
    if (!followsGround || !claims.isFree(strip) || !isOpen(middle, 0.2f)) continue;
    props.addBetween(prop, variant, from, to);
    if (prop == Prop::Hedge || prop == Prop::Wall) stains.push_back({strip, Stain::Coat::Shade, kContactShade, 2.5f});
  }
}

void Works::keepFieldsOff(const std::vector<Patch>& patches) {
  // This is not added to `claims`, so plants and buildings may still stand here.
  unfarmed.add(patches);
  stain(patches, Stain::Coat::Wild, kWhite, 3);
}

void Works::stain(const std::vector<Patch>& patches, Stain::Coat coat, Color color, float feather) {
  for (const Patch& patch : patches) stains.push_back({patch, coat, color, feather});
}

}  // namespace lumbreck
