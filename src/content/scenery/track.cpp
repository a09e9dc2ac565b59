/*
 * Builds railway track as scene objects from centre lines. Sleepers are laid for all tracks in one
 * pass, since tracks at a turnout share them, and then each track gets its bed, its rails and
 * whatever belongs at its ends. A flat band with painted rails and sleepers lies along every track
 * and remains when the real ones are hidden by distance. Check rails, buffer stops and point
 * machines all go through one mesh builder, which is shown after the sleepers and after each end.
 */
#include "content/scenery/track.h"

#include "content/modelling/mesh_builder.h"
#include "content/scenery/palette.h"
#include "engine/core/noise.h"
#include "engine/core/resources.h"
#include "engine/render/renderers/scatter_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kHalfGauge = 0.75f;
// Heights here are measured from the rail tops at 0, so a rail's foot lies at −0.16 and the
// ballast at −0.25.
constexpr float kRailHeight = 0.16f;
constexpr float kBallastTop = -0.25f;
constexpr float kSleeperLength = 2.6f;
constexpr float kSleeperSpacing = 0.68f;
constexpr float kHalfRailHead = 0.045f;
constexpr float kHalfRailFoot = 0.08f;
constexpr float kBedPieceLength = 90;
constexpr float kRailPieceLength = 20;
/// From these distances on, the painted band stands for the real thing.
constexpr float kRailsPaintedFrom = 42;
constexpr float kSleepersPaintedFrom = 30;
constexpr float kTightCurveStep = 2;
constexpr float kBandStep = 5;
/// Dioramas are seen through longer lenses.
constexpr float kDioramaPaintedFrom = 80;
// Between the ballast at −0.25 and the sleepers' tops at −0.16, so that real sleepers cover the
// painted ones while both are there.
constexpr float kBandHeight = -0.19f;
constexpr int kUnderOtherBlendedThings = -10;
/// The metres that the ballast's texture covers.
constexpr float kBallastRepeat = 3;
/// An end this near to another track joins it.
constexpr float kJoinDistance = 0.5f;

constexpr Paint kRailHead{rgb(0xd4d7da), {.gloss = 170, .metal = 120}};
constexpr Paint kRailSide{rgb(0x6b4a38)};

/// Stones packed together: each pixel takes the shade of the nearest, and darkens toward its edge.
std::shared_ptr<Texture> makeBallastTexture() {
  constexpr int kSize = 256;
  constexpr int kStones = 32;
  Bitmap bitmap(kSize, kSize);
  for (int pixel = 0; pixel < kSize * kSize; ++pixel) {
    // Measured in stones: each has a cell of 8 by 8 pixels.
    const Vec2 point = Vec2(pixel % kSize, pixel / kSize) * (static_cast<float>(kStones) / kSize);
    float nearest = kInfinity;
    float shade = 1;
    // A stone lies anywhere in its cell, so the nearest one may belong to a neighbouring cell.
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
      const Vec2 cell = floor(point) + Vec2(neighbour % 3 - 1, neighbour / 3 - 1);
      // Wrapping the cell's number, as from −1 to 31, gives opposite edges the same stones, and
      // the texture repeats without a seam. The distance below uses the unwrapped cell, or stones
      // across the edge would seem far away.
      const int stone =
          (static_cast<int>(cell.x) + kStones) % kStones + (static_cast<int>(cell.y) + kStones) % kStones * kStones;
      const float squared = lengthSquared(cell + Vec2(hashUnit(stone, 0), hashUnit(stone, 1)) - point);
      // Must come before `nearest` is lowered, or the comparison would never hold.
      if (squared < nearest) shade = 0.78f + 0.24f * hashUnit(stone, 2);
      nearest = std::min(nearest, squared);
    }
    bitmap.data()[pixel] = pack(kWhite.shaded(shade * (1.03f - 0.36f * nearest)));
  }
  return std::make_shared<Texture>(std::move(bitmap), Sampling{.repeat = true, .mipmaps = true});
}

std::shared_ptr<Material> ballastMaterial() {
  return Resources::cached<Material>("Scenery/Ballast", [] {
    auto material = Material::lit(kWhite);
    material->setTexture("_MainTex", makeBallastTexture());
    return material;
  });
}

/// Colour and texture depend on the place alone, so that beds which overlap at a turnout look like one.
std::shared_ptr<Mesh> bedAlong(const Points& path, const Palette& palette) {
  MeshBuilder mesh;
  mesh.sweep({{-3, -0.9f}, {-1.8f, kBallastTop}, {1.8f, kBallastTop}, {3, -0.9f}}, path,
             {.creaseDegrees = 0, .closed = false});
  mesh.edit([&](Vertex& vertex) {
    vertex.uv = onMap(vertex.position) / kBallastRepeat;
    // The shoulders rise 0.65 over 1.2, which gives their normals a y of about 0.88, so 0.98 picks
    // out the flat top alone.
    vertex.color = pack(palette.ballast.shaded(vertex.normal.y > 0.98f ? 1.08f : 1.02f));
  });
  return mesh.build();
}

void addRail(MeshBuilder& mesh, const Points& path, float lateral) {
  Outline profile{
      {-kHalfRailFoot, -kRailHeight}, {-kHalfRailHead, 0}, {kHalfRailHead, 0}, {kHalfRailFoot, -kRailHeight}};
  for (Vec2& point : profile) point.x += lateral;
  // Side 1 runs between the second and third points of the profile, which is the head. The other
  // sides are rusty.
  mesh.sweep(profile, path, {.creaseDegrees = 20, .closed = false, .paintOf = [](int, int side) {
                               return side == 1 ? kRailHead : kRailSide;
                             }});
}

std::shared_ptr<Material> paintedTrackMaterial() {
  return Resources::cached<Material>("Scenery/PaintedTrack", [] {
    auto material = Material::make("Track", Blend::Alpha);
    material->setColor("_RailColor", kRailHead.color.shaded(0.92f));
    material->setColor("_RailSideColor", kRailSide.color);
    material->setVector("_Sizes", {kHalfGauge, kSleeperLength / 2, kHalfRailHead, kHalfRailFoot + 0.03f});
    return material;
  });
}

/// The band on which the track's shader paints sleepers and rails, in step with the real ones.
std::shared_ptr<Mesh> bandAlong(const Course& track, float from, float to, const Palette& palette, float step) {
  constexpr float kHalfWidth = 1.6f;
  // Taken from the real count of sleepers, as the spacing may be adjusted to fit the length: 100
  // sleepers on 68.5 m are 0.685 m apart, not 0.68. The track's length must be above 0.
  const float sleepersPerMetre =
      static_cast<float>(spacedAlong(0, track.length(), kSleeperSpacing).size()) / track.length();
  MeshBuilder mesh;
  mesh.paint(palette.sleeper.shaded(0.95f));
  for (const float along : stepsAlong(from, to, step)) {
    const std::uint32_t left = mesh.vertexCount();
    for (const float lateral : {-kHalfWidth, kHalfWidth}) {
      // The second coordinate counts sleepers from the start of the whole track, so the pattern
      // runs on unbroken from one piece to the next.
      mesh.addVertex(track.beside(along, lateral, kBandHeight), kUp, {lateral, along * sleepersPerMetre});
    }
    // The first pair of vertices has none before it to join up with.
    if (left == 0) continue;
    mesh.addTriangle(left - 2, left, left + 1);
    mesh.addTriangle(left - 2, left + 1, left - 1);
  }
  return mesh.build();
}

/// It laps a little over its neighbours, which closes the wedge between them in a curve.
Points lappingPath(const Course& track, float from, float to) { return track.sample(from - 0.04f, to + 0.04f, 1.5f); }

MeshRenderer& addPiece(SceneObject& root, const char* name, std::shared_ptr<Mesh> mesh, float hiddenFrom) {
  auto& renderer = root.addChild(name).add<MeshRenderer>(std::move(mesh));
  renderer.castsShadows = false;
  // A level without a mesh hides the piece from that distance on. With infinity there is no such
  // level, and the piece shows at any distance.
  if (hiddenFrom < kInfinity) renderer.lods = {{hiddenFrom, nullptr}};
  return renderer;
}

void addBed(SceneObject& root, const Course& track, const TrackOptions& options) {
  const Palette& palette = paletteOf(options.landscape);
  const std::vector<float> ends = stepsAlong(0, track.length(), kBedPieceLength);
  for (std::size_t i = 1; i < ends.size(); ++i) {
    // A straight stretch needs few points, so those that stray less than 3 cm from the simpler
    // path are dropped.
    const Points path = simplified(lappingPath(track, ends[i - 1], ends[i]), 0.03f);
    MeshRenderer& bed = addPiece(root, "Ballast", bedAlong(path, palette), options.simplifies ? 900 : kInfinity);
    bed.material = ballastMaterial();
    bed.sortingOrder = Renderer::kGroundOrder - 1;
    // `addTracks` then lays one band along the whole track instead.
    if (options.paintedOnly) continue;
    const float step = options.simplifies ? kBandStep : kTightCurveStep;
    MeshRenderer& band = addPiece(root, "PaintedTrack", bandAlong(track, ends[i - 1], ends[i], palette, step),
                                  options.simplifies ? 600 : kInfinity);
    band.material = paintedTrackMaterial();
    band.sortingOrder = kUnderOtherBlendedThings;
  }
}

void addRails(SceneObject& root, const Course& track, const TrackOptions& options) {
  // Rails vanish at 42 m, so their pieces are short: one of 90 m would be much longer than the
  // distance at which it is judged.
  const std::vector<float> ends =
      stepsAlong(0, track.length(), options.simplifies ? kRailPieceLength : kBedPieceLength);
  for (std::size_t i = 1; i < ends.size(); ++i) {
    // Held closer than the bed, because a rail's head is only 9 cm wide and kinks in it show
    // sooner.
    const Points path = simplified(lappingPath(track, ends[i - 1], ends[i]), 0.004f);
    MeshBuilder mesh;
    for (const float lateral : {-kHalfGauge, kHalfGauge}) addRail(mesh, path, lateral);
    addPiece(root, "Rails", mesh.build(), options.simplifies ? kRailsPaintedFrom : kDioramaPaintedFrom);
  }
}

/// Where another track runs on the same sleepers, its offset to the right; `earlier` says which of the two lays them.
struct Sharing {
  float lateral = 0;
  bool isEarlier = false;
};

// Looks for other tracks within a sleeper's length of `pose`. One that comes earlier in the list
// settles the matter at once, as it lays the sleepers for both. Among later ones the farthest
// counts, since the sleeper has to reach it. The result is empty where the track runs alone.
std::optional<Sharing> sharingAt(const std::vector<Course>& tracks, std::size_t index, const Pose& pose) {
  std::optional<Sharing> sharing;
  for (std::size_t other = 0; other < tracks.size(); ++other) {
    const auto foot = other == index ? std::nullopt : tracks[other].nearest(pose.position, kSleeperLength);
    // More than 1 m apart in height, the tracks cross on different levels and share nothing.
    if (!foot || !foot->isAbreast() || std::abs(foot->height - pose.position.y) > 1) continue;
    if (other < index) return Sharing{0, true};
    const float lateral = dot(tracks[other].pointAt(foot->along) - pose.position, pose.right());
    if (!sharing || std::abs(lateral) > std::abs(sharing->lateral)) sharing = {lateral, false};
  }
  return sharing;
}

/// The guards inside the outer rails, opposite the place where the inner rails of a turnout cross.
void addCheckRails(MeshBuilder& mesh, const Course& track, float along, float side) {
  // 0.17 inside the rail on the other side: with `side` 1, it lies at −0.58.
  addRail(mesh, track.sample(along - 2.5f, along + 2.5f, 5, 0, -0.01f), -side * (kHalfGauge - 0.17f));
}

std::vector<ScatterInstance> laySleepers(const std::vector<Course>& tracks, MeshBuilder& fittings) {
  std::vector<ScatterInstance> sleepers;
  for (std::size_t index = 0; index < tracks.size(); ++index) {
    float lastOffset = 0;
    for (const float along : spacedAlong(0, tracks[index].length(), kSleeperSpacing)) {
      const Pose pose = tracks[index].poseAt(along);
      const Sharing sharing = sharingAt(tracks, index, pose).value_or(Sharing{});
      const float offset = std::abs(sharing.lateral);
      // The inner rails cross where the centre lines are one gauge, 1.5, apart: this track's right
      // rail is at 0.75, and so is the other's left one. Going from 1.46 to 1.52, or back, marks
      // the spot. Both offsets must be above 0, so that sharing which merely begins or ends is not
      // taken for a crossing.
      if (lastOffset > 0 && offset > 0 && (lastOffset < 2 * kHalfGauge) != (offset < 2 * kHalfGauge)) {
        addCheckRails(fittings, tracks[index], along, sharing.lateral / offset);
      }
      lastOffset = offset;
      // Comes after `lastOffset` is updated, which is 0 here, so only the track that lays the
      // sleepers gets check rails.
      if (sharing.isEarlier) continue;
      // Long enough for both tracks. At an offset of 1.3 the sleeper is 1.5 times as long and its
      // centre moves by 0.65, so it reaches from −1.3 to 2.6, the outer ends of the two sleepers
      // it replaces.
      const Vec3 stretch(1 + offset / kSleeperLength, 1, 1);
      const float wear = 0.88f + 0.24f * hashUnit(static_cast<int>(sleepers.size()), 0);
      sleepers.push_back(
          {composeMatrix(pose.at({sharing.lateral / 2, 0, 0}), pose.rotation, stretch), kWhite.shaded(wear)});
    }
  }
  return sleepers;
}

void addSleepers(SceneObject& root, std::vector<ScatterInstance> sleepers, const TrackOptions& options) {
  const Color color = paletteOf(options.landscape).sleeper;
  MeshBuilder mesh;
  // The base is sunk 2 cm into the ballast, and the height of 0.11 brings the top to −0.16, where
  // the rails' feet rest.
  mesh.paint(color).taperedBox({0, kBallastTop - 0.02f, 0}, {kSleeperLength + 0.06f, 0.32f}, {kSleeperLength, 0.26f},
                               0.11f);
  auto& renderer = root.addChild("Sleepers").add<ScatterRenderer>(mesh.shadeGround(0.1f, 0.25f, kBallastTop).build());
  renderer.castsShadows = false;
  renderer.setInstances(std::move(sleepers));
  renderer.lods = {{options.simplifies ? kSleepersPaintedFrom : kDioramaPaintedFrom, nullptr}};
}

/// Faces +z, with the track running up to it from there.
void addBufferStop(MeshBuilder& mesh) {
  // What stands on either side is built once and mirrored; the beam, panel, lamp and foot across
  // the middle follow outside.
  mesh.mirrored([&] {
    mesh.paint(kIron).box({kHalfGauge, 0.35f, 0}, {0.16f, 1.7f, 0.2f});
    mesh.beam({kHalfGauge, 1.05f, 0}, {kHalfGauge, -0.6f, -2}, {0.14f, 0.16f});
    mesh.cylinder({0.85f, 1, 0.2f}, {0.85f, 1, 0.5f}, 0.09f, 8);
    mesh.paint(kGalvanised, kMetal).cylinder({0.85f, 1, 0.5f}, {0.85f, 1, 0.56f}, 0.22f, 10);
  });
  mesh.paint(kWarningRed, kSatin).bevelBox({0, 1, 0.12f}, {2.7f, 0.45f, 0.24f}, 0.04f);
  mesh.paint(kOffWhite).panel({0, 1, 0.25f}, {0.9f, 0.37f}, kForward);
  mesh.paint(kWarningRed, kGlowing).sphere({0, 1.38f, 0.12f}, 0.13f, 8);
  mesh.paint(kConcrete).taperedBox({0, -1, -1.3f}, {3.4f, 2.8f}, {2.6f, 2.4f}, 0.75f);
}

/// The motor that throws a turnout, with its rods and its indicator, to the right of the blades' tips.
void addPointMachine(MeshBuilder& mesh) {
  mesh.paint(kConcrete).box({2.1f, -0.5f, 0}, {1, 0.7f, 1.7f});
  mesh.paint(kWarningYellow, kSatin).bevelBox({2.1f, -0.02f, 0}, {0.55f, 0.3f, 1.1f}, 0.06f);
  // The rods reach from −0.75, the far rail, to 1.95, inside the motor's housing.
  for (const float z : {-0.2f, 0.2f}) mesh.paint(kIron).box({0.6f, -0.12f, z}, {2.7f, 0.05f, 0.06f});
  mesh.rod({2.3f, -0.2f, 0.7f}, {2.3f, 0.5f, 0.7f}, 0.03f).box({2.3f, 0.6f, 0.7f}, Vec3(0.28f));
  mesh.paint(kOffWhite, kNightLamp).box({2.3f, 0.6f, 0.7f}, {0.08f, 0.2f, 0.3f});
}

void finishEnd(MeshBuilder& fittings, const std::vector<Course>& tracks, const Course& track, float along,
               bool bufferStops) {
  Pose end = track.poseAt(along);
  // Turned about, so that +z points back along the track from either end.
  if (along > 0) end.rotation = end.rotation * axisAngle(kUp, 180);
  const auto placed = fittings.at(end);
  for (const Course& other : tracks) {
    // Compared by address, so `track` has to be an element of `tracks` and not a copy.
    const auto foot = &other == &track ? std::nullopt : other.nearest(end.position, kJoinDistance);
    if (!foot) continue;
    // Ending along another track's length makes a turnout. Ending within 1 m of its end only
    // continues it and needs no machine. Either way the end is joined and gets no buffer stop.
    if (foot->along > 1 && foot->along < other.length() - 1) addPointMachine(fittings.translate(kForward * 3.f));
    return;
  }
  // A closed loop meets itself, which the search above leaves out.
  const bool isLoop = distance(track.points().front(), track.points().back()) < kJoinDistance;
  if (bufferStops && !isLoop) addBufferStop(fittings);
}

}  // namespace

SceneObject& addTracks(SceneObject& parent, const std::vector<Course>& tracks, const TrackOptions& options) {
  SceneObject& root = parent.addChild("Track");
  MeshBuilder fittings;
  const auto showFittings = [&] {
    if (fittings.isEmpty()) return;
    auto& renderer = root.addChild("Fittings").add<MeshRenderer>(fittings.build());
    if (options.simplifies) renderer.lods = {{300, nullptr}};
  };
  // Laying sleepers also puts the check rails into `fittings`, so this has to come before the
  // first `showFittings`.
  if (!options.paintedOnly) addSleepers(root, laySleepers(tracks, fittings), options);
  showFittings();
  for (const Course& track : tracks) {
    addBed(root, track, options);
    if (options.paintedOnly) {
      paintTrack(root.addChild("PaintedTrack").add<MeshRenderer>(), track, options.landscape);
    } else {
      addRails(root, track, options);
    }
    for (const float along : {0.f, track.length()}) {
      finishEnd(fittings, tracks, track, along, options.bufferStops);
      showFittings();
    }
  }
  return root;
}

void paintTrack(MeshRenderer& renderer, const Course& track, Landscape landscape) {
  // Only the mesh is made anew; the material comes from the cache. The step is the fine one, as no
  // simplified version is offered here.
  renderer.mesh = bandAlong(track, 0, track.length(), paletteOf(landscape), kTightCurveStep);
  renderer.material = paintedTrackMaterial();
  renderer.sortingOrder = kUnderOtherBlendedThings;
  renderer.castsShadows = false;
}

}  // namespace lumbreck
