/*
 * Builds the miniature landscape on which the management modes play. BoardSize and Setting read
 * and check the level file; Tabletop then gathers tracks, stains and areas to keep clear in a
 * plan, while tunnels, models and touch areas are added at once. finish() has to come last: it
 * fits in a pond and turns the plan into land, so whatever is laid after it is missing from the
 * scenery. Places are in metres and are multiplied by the board's scale where objects are made,
 * because the root is not scaled.
 */
#include "content/scenes/tabletop/tabletop.h"

#include <algorithm>

#include "content/modelling/mesh_builder.h"
#include "content/scenery/props/props.h"
#include "content/scenery/track.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/storage/json.h"
#include "game/modes/management/tap_target.h"

namespace lumbreck::tabletop {
namespace {

// The slab's thickness as a share of the board's depth: 100 metres give 5.5.
constexpr float kSlabDepthShare = 0.055f;
// In the units of a tunnel of height 1; addTunnel() scales the finished mesh.
constexpr float kPortalHeight = 5.9f;
constexpr Color kGoColor = rgb(0x2fc254);
constexpr Color kStopColor = rgb(0xf0302a);

// Sits on the model's parent, because a component on the model would stop as soon as it had hidden
// it.
class ShownOnBoard final : public Component {
 public:
  ShownOnBoard(SceneObject& model, BoardSize size, float margin) : model_(model), size_(size), margin_(margin) {}

  void onAfterFrame() override {
    // Dividing by the scale gives metres from the world's origin, so the board has to be centred
    // there. With 100 metres across and a margin of 10, the model shows while it is within 40 of
    // the middle.
    model_->setActive(size_.metresBeyondEdge(object().position() / size_.scale) < -margin_);
  }

 private:
  Ref<SceneObject> model_;
  BoardSize size_;
  float margin_;
};

/// The half-width and height of a tunnel's hill, `depth` of the way from the portal to the board's edge.
Vec2 hillSize(float depth, float halfWidth) {
  // At the portal the swell is 0 and the hill 7.1 high. With the roughness of up to 1.1 that makes
  // 7.8, still under the portal's top at 7.9. At the board's edge it has risen to about 9.3.
  const float swell = std::sin(depth * kPi * 0.55f);
  return {halfWidth + 2.5f + 6.5f * swell, kPortalHeight + 1.2f + 2.2f * swell};
}

/// From the edge at z = 0, where it is cut off like the slab, to the portal.
void drawHill(MeshBuilder& mesh, const Palette& palette, float length, float halfWidth, std::uint32_t seed) {
  // Lofts five cross-sections, the first at the portal and the last at z = 0. The hash depends on
  // nothing but the seed and the position, so a level gets the same hill each time.
  constexpr int kSections = 5;
  constexpr int kFacets = 10;
  std::vector<Points> sections;
  for (int section = 0; section < kSections; ++section) {
    const float depth = static_cast<float>(section) / (kSections - 1);
    const Vec2 size = hillSize(depth, halfWidth);
    Outline outline;
    for (int facet = 0; facet <= kFacets; ++facet) {
      const float across = 2.f * static_cast<float>(facet) / kFacets - 1;
      // Steps of 31 exceed the 11 points of a section, so no two points share a hash.
      const float rough = 0.94f + 0.16f * hashUnit(section * 31 + facet, static_cast<int>(seed));
      // Full height in the middle, 0.73 of it at 0.6 of the way out, and down to the ground at
      // both sides.
      outline.emplace_back(across * size.x * rough, size.y * (1 - std::pow(std::abs(across), 2.6f)) * rough);
    }
    sections.push_back(sectionAt(outline, kForward * (length * (1 - depth))));
  }
  mesh.paint(palette.soil).loft(sections, {.creaseDegrees = 12, .paintOf = [&](int section, int side) {
                                             const float chance = hashUnit(section * 17 + side, static_cast<int>(seed));
                                             // The outermost strips on either side, where the
                                             // profile drops fastest. Roughly 55 in 100 of their
                                             // faces become rock.
                                             const bool isSteep = side == 0 || side == kFacets - 1;
                                             if (isSteep && chance < 0.55f) return Paint{palette.rock};
                                             return Paint{
                                                 lerp(palette.ground[0], palette.ground[1], chance).shaded(0.94f)};
                                           }});
}

// Two blocks make the wall and its coping, and the wing walls slope from 5.5 down to 1 in front of
// it.
void drawPortal(MeshBuilder& mesh, const Palette& palette, float z, float halfWidth) {
  const float width = 2 * halfWidth + 4.4f;
  mesh.paint(palette.masonry).bevelBox({0, 3.7f, z}, {width, 7.4f, 1.6f}, 0.15f);
  mesh.paint(palette.masonry.shaded(1.2f)).bevelBox({0, 7.6f, z}, {width + 0.8f, 0.6f, 2.2f}, 0.12f);
  mesh.mirrored([&] {
    mesh.paint(palette.masonry.shaded(0.92f))
        .extrudeX({{z, 0}, {z + 4.5f, 0}, {z + 4.5f, 1}, {z, 5.5f}}, halfWidth + 1, halfWidth + 2);
  });
  Outline arch = arcOutline({0, kPortalHeight - 2}, {halfWidth, 2.4f}, 0, 180, 8);
  // Closes the arc with two corners on the ground, in the direction in which the arc already runs.
  arch.insert(arch.end(), {{-halfWidth, 0}, {halfWidth, 0}});
  // There is no hole in the masonry. The dark arch ends at z + 0.9, just in front of the wall's
  // face at z + 0.8, and so covers it.
  mesh.paint(rgb(0x0d0c0e)).extrudeZ(arch, z, z + 0.9f);
}

/// The lit face of a lamp, toward −z: a tick for go and a bar for stop, so that it reads without its colour.
void drawFace(MeshBuilder& mesh, bool go) {
  // The last paint() sets white for the mark drawn next.
  mesh.paint(go ? kGoColor : kStopColor).disc({0, 0, -0.14f}, 0.8f, -kForward, 24).paint(kWhite);
  const Outline tick{{-0.48f, 0}, {-0.13f, -0.38f}, {0.5f, 0.24f}, {0.33f, 0.41f}, {-0.13f, -0.05f}, {-0.31f, 0.16f}};
  // Lies from 0.01 to 0.03 in front of the disc, so that the two do not flicker into each other.
  mesh.extrudeZ(go ? tick : rectOutline({1.1f, 0.3f}), -0.17f, -0.15f);
}

// Go is a low strip on the ground, stop a raised barrier of red and white, so the two differ in
// shape as well. At a width of 5 the stripes are centred on −2, −1, 0, 1 and 2.
void drawStopLine(MeshBuilder& mesh, bool go, float width) {
  constexpr int kStripes = 5;
  if (go) {
    mesh.paint(kGoColor).box({0, 0.08f, 0}, {width, 0.1f, width * 0.12f});
    return;
  }
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    const float x = width * ((static_cast<float>(stripe) + 0.5f) / kStripes - 0.5f);
    mesh.paint(stripe % 2 == 0 ? kStopColor : kWhite).box({x, 0.9f, 0}, {width / kStripes, 0.5f, width * 0.2f});
  }
}

}  // namespace

// Negative on the board and 0 on its edge. On a board of 100 by 60, the point (45, 10) gives
// max(−5, −20) = −5, so it lies 5 metres inside.
float BoardSize::metresBeyondEdge(Vec3 point) const {
  const Vec2 beyond = abs(onMap(point)) - metres / 2.f;
  return std::max(beyond.x, beyond.y);
}

Vec3 BoardSize::readPlace(const Json& place) const {
  const Vec3 point = atHeight(place.asVec2(), kGroundBelowRail);
  // A point exactly on the edge is allowed, since tracks have to reach it.
  if (metresBeyondEdge(point) > 0) place.fail("lies off the board");
  return point;
}

std::vector<Vec2> BoardSize::readCorners(const Json& corners) const {
  std::vector<Vec2> points;
  for (const Json& corner : corners.items()) {
    const Vec2 point = onMap(readPlace(corner));
    // Compares neighbours alone, so a line may come back to an earlier corner. The spacing gives
    // every leg a direction, which a LinePlan needs.
    if (!points.empty() && distance(points.back(), point) < 1) corner.fail("repeats the corner before it");
    points.push_back(point);
  }
  if (points.size() < 2) corners.fail("needs at least two corners");
  return points;
}

// The title, the goal and the landscape have no default here; the seed falls back to 1 and the
// evening to false.
Setting Setting::read(const Json& level) {
  const std::optional<Landscape> landscape = landscapeNamed(level["landscape"].asString());
  if (!landscape) level["landscape"].fail("is no landscape");
  return {level["title"].asString(), level["goal"].asString(), *landscape,
          static_cast<std::uint32_t>(level["seed"].asInt(1)), level["evening"].asBool(false)};
}

// A city gets smaller props and fewer of them. The constructor builds nothing; it just starts the
// plan that the other methods add to.
Tabletop::Tabletop(SceneObject& root, BoardSize size, const Setting& setting)
    : root(root),
      size(size),
      plan_{.landscape = setting.landscape,
            .seed = setting.seed,
            .size = size.metres,
            .depth = size.metres.y * kSlabDepthShare,
            .propScale = setting.landscape == Landscape::City ? 0.55f : 0.72f,
            .density = setting.landscape == Landscape::City ? 0.3f : 0.42f},
      isEvening_(setting.isEvening) {}

// The mesh of the model can be drawn in metres, since the object carries the scale. The position
// has to be scaled apart, as the root does not do it.
SceneObject& Tabletop::addModel(std::string name, const Pose& pose) const {
  SceneObject& model = root.addChild(std::move(name), pose.position * size.scale, pose.rotation);
  model.setLocalScale(size.scale);
  return model;
}

// The object stays unscaled and the box is multiplied instead. It is raised by half its height to
// stand on the pose: 4 metres high at a scale of 0.1, its centre is 0.2 up.
SceneObject& Tabletop::addTrigger(std::string name, const Pose& pose, Vec3 boxSize, std::string tag) const {
  SceneObject& trigger = root.addChild(std::move(name), pose.position * size.scale, pose.rotation);
  trigger.setTag(std::move(tag));
  trigger.add<BoxCollider>(boxSize * size.scale, kUp * (boxSize.y * size.scale / 2), Solidity::Trigger);
  return trigger;
}

// The sphere is centred on the position, unlike the box of a trigger, which stands on it. Its
// layer sets it apart from the colliders of the trains.
SceneObject& Tabletop::addTapArea(std::string name, Vec3 position, float radius) const {
  SceneObject& area = root.addChild(std::move(name), position * size.scale);
  area.setLayer(kTapLayer);
  area.add<SphereCollider>(radius * size.scale, Vec3(), Solidity::Trigger);
  return area;
}

void Tabletop::addTrack(const Course& course) {
  tracks_.push_back(course);
  // Wider than the verge of 3.4 drawn below, so that props stay off the ballast and a little
  // beyond it.
  keepClearAlong(course, 4.5f);
  const Color verge = paletteOf(plan_.landscape, plan_.seed).soil.shaded(0.8f).withAlpha(0.8f);
  for (const Patch& strip : stripsAlong(course.sample(0, course.length(), 3), 3.4f)) {
    plan_.stains.push_back({strip, Stain::Coat::Surface, verge, 2});
  }
}

void Tabletop::keepClearAlong(const Course& course, float halfWidth) {
  constexpr float kInFront = 4;
  // Takes each strip by value, because it is moved after its first use. The second copy lies 4
  // metres nearer to the viewer, where a tall prop would hide the line behind it.
  for (Patch strip : stripsAlong(course.sample(0, course.length(), 6), halfWidth)) {
    keepClear(strip);
    strip.center.y -= kInFront;
    keepClear(strip);
  }
}

// The edge pose lies on the board's rim and faces inward, so the hill runs from there to a portal
// `length` metres in.
void Tabletop::addTunnel(const Pose& edge, float length, float halfWidth, float height) {
  const Palette& palette = paletteOf(plan_.landscape, plan_.seed);
  // Each tunnel adds a patch to keep clear, so the next one gets another seed and another hill.
  // The same calls in the same order give the same board.
  const auto seed = plan_.seed + static_cast<std::uint32_t>(plan_.keepClear.size());
  MeshBuilder mesh;
  // A lower tunnel is a longer and wider one at a smaller scale.
  drawHill(mesh, palette, length / height, halfWidth / height, seed);
  drawPortal(mesh, palette, length / height, halfWidth / height);
  SceneObject& tunnel = addModel("Tunnel", {flattened(edge.position), edge.rotation});
  // Replaces the scale that addModel() set. A tunnel 16 long at a height of 0.8 is drawn 20 long
  // and comes out at 16 again.
  tunnel.setLocalScale(size.scale * height);
  tunnel.add<MeshRenderer>(mesh.shadeGround(2, 0.2f).build());

  Random random(seed);
  PropBatch plants(palette);
  const Prop tree = plan_.landscape == Landscape::Desert ? Prop::Cactus : Prop::Spruce;
  for (int index = 0; index < 5; ++index) {
    // Keeps the plants away from the portal and from the cut at the board's edge.
    const float depth = random.range(0.35f, 0.85f);
    const float across = (static_cast<float>(index) - 2) * 0.26f;
    const Vec2 hill = hillSize(depth, halfWidth / height);
    // Follows the profile of drawHill(), but with 0.93 in place of 1. The roughness there is at
    // least 0.94, so the plants stand slightly sunk and do not float.
    const Vec3 spot{across * hill.x, hill.y * (0.93f - std::pow(std::abs(across), 2.6f)),
                    length / height * (1 - depth)};
    plants.add(index % 2 == 0 ? tree : Prop::Bush, index, spot, random.range(0, 360), random.range(0.35f, 0.55f));
  }
  plants.attachTo(tunnel, PropDetail::Board);
  // Runs from the edge to 4 metres beyond the portal. The width is that of the hill at its widest,
  // as 2.5 + 6.5 = 9 is added on each side, times the height.
  keepClear(Patch::rectangle({edge.at(kForward * (length / 2 + 2)), edge.rotation},
                             {2 * halfWidth + 18 * height, length + 4}));
}

// In the widest stretch of open ground that a few tries find.
void Tabletop::addPond() {
  constexpr int kTries = 80;
  Random random(plan_.seed);
  Vec2 center;
  float room = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Vec2 spot = Vec2{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)} * size.metres;
    // The distance to the nearest edge or kept patch, which is the radius of the largest free
    // circle round the spot.
    float free = -size.metresBeyondEdge(atHeight(spot));
    for (const Patch& patch : plan_.keepClear) free = std::min(free, patch.distanceTo(spot));
    // Has to come before the room is raised, or the comparison would never be true.
    if (free > room) center = spot;
    room = std::max(room, free);
  }
  // Leaves 2 metres of bank and caps the pond by the board's depth: 9 metres of room on a depth of
  // 60 give min(7, 6.6) = 6.6.
  const float radius = std::min(room - 2, size.metres.y * 0.11f);
  // Covers a search that found nothing too, since a room of 0 gives −2.
  if (radius < 4) return;

  Outline shore = ellipseOutline(Vec2(radius), 28);
  for (Vec2& point : shore) point *= Vec2(1, 0.8f) * (0.85f + 0.25f * smoothNoise(point / radius * 0.9f, plan_.seed));
  const Palette& palette = paletteOf(plan_.landscape, plan_.seed);
  const Color water = lerp(palette.water, rgb(0x4fb0d8), 0.55f);
  const Color bands[] = {lerp(palette.soil, kOffWhite, 0.45f), lerp(water, kWhite, 0.35f), water, water.shaded(0.88f)};
  const float shares[] = {1.1f, 0.98f, 0.86f, 0.55f};
  MeshBuilder mesh;
  for (int band = 0; band < 4; ++band) {
    // Every band is smaller than the one before and 0.08 higher, so the inner colours lie on top:
    // the bank at 0.08, the deepest water at 0.32.
    const float height = 0.08f * static_cast<float>(band + 1);
    mesh.paint(bands[band]).polygon(layerAt({shore.rbegin(), shore.rend()}, kUp * height, Vec2(shares[band])));
  }
  SceneObject& pond = addModel("Pond", {atHeight(center)});
  pond.add<MeshRenderer>(mesh.build()).castsShadows = false;
  PropBatch props(palette);
  // No boat on a snowy board. At 0.3 it sits just below the top layer of water.
  if (!palette.isSnowy()) props.add(Prop::Boat, static_cast<int>(plan_.seed), {radius * 0.2f, 0.3f, 0}, 60, 0.7f);
  props.attachTo(pond, PropDetail::Board);
  keepClear(Patch::disc(atHeight(center), radius));
}

void Tabletop::finish() {
  // The pond comes before the land, because it adds a patch that the scattered props have to
  // avoid.
  addPond();
  SceneObject& land = addModel("Land");
  addDiorama(land, plan_);
  addTracks(land, tracks_, {.landscape = plan_.landscape, .simplifies = false, .paintedOnly = true});
  // In the evening the sun stands lower and on the other side, and it is warmer and stronger.
  SceneObject& sun = root.addChild("Sun", {}, isEvening_ ? euler(40, 62, 0) : euler(50, -48, 0));
  sun.add<Light>(LightType::Directional, isEvening_ ? rgb(0xffd2a0) : rgb(0xfff0d6), isEvening_ ? 1.45f : 1.15f);
}

void showOnlyOnBoard(SceneObject& model, BoardSize size, float margin) {
  // Hidden at once, so that a model that starts off the board is not seen for a frame before the
  // first check.
  model.setActive(false);
  model.parent()->add<ShownOnBoard>(model, size, margin);
}

TapLamp addTapLamp(SceneObject& model, Vec3 foot, float radius, const Pose& line, float width) {
  const Vec3 center = flattened(foot) + kUp * (radius * 1.7f);
  // Tilts the lamp by nearly the pitch of the view, so that its face is turned to the player.
  const Vec3 angles{kViewPitch - 8, 0, 0};
  MeshBuilder mesh;
  mesh.paint(kConcrete).taperedBox(flattened(foot), Vec2(radius * 0.6f), Vec2(radius * 0.45f), radius * 0.2f);
  mesh.paint(kIron).cylinder(flattened(foot), center - kUp * (radius * 0.1f), radius * 0.1f, 8);
  {
    // The transform lasts as long as this variable, so the block ends it before the mesh is built.
    const auto head = mesh.at(center, angles, Vec3(radius));
    mesh.paint(kOffWhite).cylinder({0, 0, 0.1f}, {0, 0, -0.08f}, 1.06f, 24);
    mesh.paint(rgb(0x1d2024)).cylinder({}, {0, 0, -0.12f}, 0.95f, 24);
  }
  model.addChild("Post").add<MeshRenderer>(mesh.build());

  // One builder serves the post and both faces, which relies on build() leaving it empty. A face
  // holds the lamp's disc and the line across the track, so showing one object and hiding the
  // other changes both together.
  const auto addFace = [&](bool go) -> SceneObject& {
    {
      const auto head = mesh.at(center, angles, Vec3(radius));
      drawFace(mesh, go);
    }
    const auto across = mesh.at(line);
    drawStopLine(mesh, go, width);
    SceneObject& face = model.addInactiveChild(go ? "Go" : "Stop");
    // Unlit, so that the signal keeps its colour whatever the sun. Both faces start inactive, and
    // the caller shows the one that applies.
    face.add<MeshRenderer>(mesh.build(), Material::unlit(kWhite, Blend::Opaque)).castsShadows = false;
    return face;
  };
  return {addFace(true), addFace(false)};
}

}  // namespace lumbreck::tabletop
