/*
 * Builds a track puzzle's level from its plan: light, land, rails, bridges, the tracks that take
 * touches, and the blockages. The constructor does it in one pass under an inactive root. The
 * helpers get the half-built Board and read its plan, extent, root and stage, so those must be set
 * before the first helper runs. Scenery mostly goes under `stage`, and the tracks and triggers
 * under `root`. Callers add a camera and boats afterwards.
 */
#include "content/scenes/track_puzzle/board.h"

#include <algorithm>

#include "content/modelling/mesh_builder.h"
#include "content/scenery/track.h"
#include "content/scenes/track_puzzle/board_land.h"
#include "content/scenes/track_puzzle/puzzle_models.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/prefab_level_environment.h"
#include "game/modes/track/connection_info.h"
#include "game/modes/track/disable_auto_refresh.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

/// Of the ribbon that takes touches and docks strips: much wider than the rails, for a finger's sake.
constexpr float kTouchHalfWidth = 5.5f;
constexpr float kTriggerClearance = 0.4f;
constexpr Color kBackdrop = rgb(0x2b2722);

struct Lighting {
  Color sun;
  float intensity;
  float elevation;
  float heading;
  Color ambient;
  float lamps;
};

/// In the order of `Daylight`.
constexpr Lighting kLightings[] = {
    {rgb(0xfff3dc), 1.05f, 54, 40, {0.56f, 0.64f, 0.78f}, 0},
    {rgb(0xffe9c4), 1.2f, 36, -30, {0.56f, 0.63f, 0.8f}, 0},
    {rgb(0xffd4a0), 1.42f, 33, 140, {0.6f, 0.63f, 0.78f}, 0.4f},
    {rgb(0xb4caff), 0.78f, 50, -50, {0.39f, 0.46f, 0.68f}, 1},
};

void lightUp(const Board& board, float shadowDistance) {
  // The cast indexes the table without a check, so a new value of `Daylight` needs a row of its
  // own in the same position.
  const Lighting& lighting = kLightings[static_cast<int>(board.plan.light)];
  auto& environment = board.root.add<PrefabLevelEnvironment>();
  SceneObject& sun = board.stage.addChild("Sun", {}, euler(lighting.elevation, lighting.heading, 0));
  environment.sun = sun.add<Light>(LightType::Directional, lighting.sun, lighting.intensity);
  environment.fog = false;
  environment.ambientSky = lighting.ambient;
  environment.ambientEquator = lerp(lighting.ambient, lighting.sun.shaded(0.5f), 0.3f);
  environment.ambientGround = lighting.ambient.shaded(0.6f);
  environment.shadowDistance = shadowDistance;
  // Unlike the values above, which are stored on the component, this one goes straight into the
  // global render settings, even while the level's root is still inactive.
  RenderSettings::current().globals.setFloat("_SkyNight", lighting.lamps);
}

Spline& addLine(SceneObject& track, std::vector<Knot> knots, bool reversed) {
  if (reversed) {
    std::ranges::reverse(knots);
    // Backwards, the handle that led out of a knot leads into it. Reversing the order alone would
    // bend the curve differently from the forward line. `knots` is a copy, so the plan stays as it
    // was.
    for (Knot& knot : knots) std::swap(knot.handleIn, knot.handleOut);
  }
  SceneObject& line = track.addChild(reversed ? "LineBack" : "Line");
  line.setTag(PuzzleTrack::kSplineTag);
  return Spline::ofKnots(line, knots);
}

PuzzleTrack& addPuzzleTrack(SceneObject& parent, const BoardPlan::Track& plan) {
  SceneObject& root = parent.addChild("Track");
  auto& track = root.add<PuzzleTrack>();
  track.lines = {addLine(root, plan.knots, false), addLine(root, plan.knots, true)};

  MeshBuilder ribbon;
  // Sweeps a flat strip, 11 wide, along the centre line. It is given a collider and no renderer,
  // so it can be hit but is not seen. The line is simplified first, which keeps the collision mesh
  // small.
  ribbon.sweep({{-kTouchHalfWidth, 0}, {kTouchHalfWidth, 0}}, simplified(plan.centreLine(), 0.2f), {.closed = false});
  track.collider = root.addChild("Collider");
  track.collider->setTag(PuzzleTrack::kColliderTag);
  track.collider->setLayer(kTrackLayer);
  track.collider->add<MeshCollider>(ribbon.build());
  return track;
}

void layRails(const Board& board) {
  const BoardPlan& plan = board.plan;
  std::vector<Course> lines;
  lines.reserve(plan.tracks.size());
  for (const BoardPlan::Track& track : plan.tracks) lines.emplace_back(track.centreLine());
  TrackOptions options{.landscape = plan.landscape, .simplifies = false, .paintedOnly = true};
  addTracks(board.root, lines, options);
  // Changed only after the puzzle's own tracks are laid. The crossings run from one edge of the
  // land to the other, so they have no end within it that would need a stop.
  options.bufferStops = false;
  for (const float x : plan.crossings) {
    // A little lower, so that the two beds do not fight where they meet.
    addTracks(board.root, {Course({{x, -0.03f, board.extent.min.y}, {x, -0.03f, board.extent.max.y}})}, options);
  }
}

void addBridges(const Board& board) {
  const std::shared_ptr<Mesh> bridge = bridgeMesh(paletteOf(board.plan.landscape, board.plan.seed));
  for (const float x : board.plan.rivers) {
    for (const BoardPlan::Track& track : board.plan.tracks) {
      // A track that does not reach the river needs no bridge: one from x = -10 to 5 is skipped
      // for a river at 8. A track that ends exactly on the river's x still gets one.
      if (track.fromX() > x || track.toX() < x) continue;
      const Pose pose = alongTrack(track.pointAt(x));
      board.stage.addChild("Bridge", pose.position, pose.rotation).add<MeshRenderer>(bridge);
    }
  }
}

}  // namespace

// `stage` is a child of `root`, so `root` must be declared before it in the class: members are
// initialised in the order of their declaration, whatever the order of this list.
Board::Board(const BoardPlan& plan, const Rect& extent, float shadowDistance, std::vector<Patch> keepClear)
    : plan(plan),
      extent(extent),
      root(SceneObject::createInactive("Level")),
      stage(root.addChild(DisableAutoRefresh::kSparedRoot)) {
  lightUp(*this, shadowDistance);
  addLand(stage, plan, extent, std::move(keepClear));
  layRails(*this);
  addBridges(*this);
  const Vec2 ground = extent.size() * 2.f;
  // The ground is a collider without a picture, twice the size of the land in both directions. For
  // land 100 wide it is 200 wide and reaches 50 past each edge.
  root.addChild("Ground", atHeight(extent.center(), -2)).add<BoxCollider>(Vec3(ground.x, 1, ground.y));
  for (const BoardPlan::Track& track : plan.tracks) tracks.emplace_back(addPuzzleTrack(root, track));

  for (const BoardPlan::Placed& placed : plan.marks) {
    if (!blocksTheLine(placed.mark)) continue;
    const Pose pose = alongTrack(placed.position);
    // The number of blockages so far is added to the seed, so successive ones get different
    // variants, while the same plan gives the same board again.
    const int variant = static_cast<int>(plan.seed + blockages.size());
    SceneObject& model = stage.addChild("Blockage", pose.position, pose.rotation);
    const float length = addBlockage(model, placed.mark, paletteOf(plan.landscape, plan.seed), variant);
    // The pose's forward axis points along the line, so the model's length goes into the third
    // size and the trigger is as long as what is seen.
    blockages.emplace_back(addTrigger(root, "Obstacle", pose, {3, 3, length}));
  }
}

Camera& Board::addCamera(const Pose& pose, float fieldOfView) const {
  SceneObject& eye = stage.addChild("Main Camera", pose.position, pose.rotation);
  eye.setTag(Camera::kMainTag);
  eye.add<AudioListener>();
  // Nothing nearer than 20 is drawn, so the pose has to keep the camera farther than that from the
  // board.
  return eye.add<Camera>(CameraSettings{.fieldOfView = fieldOfView,
                                        .nearClip = 20,
                                        .farClip = 500,
                                        .background = Background::Color,
                                        .backgroundColor = kBackdrop});
}

SplineController& Board::addBoat(float x, float z, int variant) const {
  // The course starts at the edge on the boat's own side and ends at its mirror image across z =
  // 0. With edges at -60 and 60, a boat at z = 20 runs from 60 to -60 and starts 40 along, which
  // is right at z = 20.
  const float upstream = z > 0 ? extent.max.y : extent.min.y;
  Spline& course = addStraight(stage, "Fairway", {x, kWaterLevel, upstream}, {x, kWaterLevel, -upstream});
  SceneObject& boat = stage.addChild("Boat");
  boat.add<MeshRenderer>(boatMesh(variant));
  return boat.add<SplineController>(course, std::abs(upstream - z));
}

Pose alongTrack(Vec3 position) { return {position, lookRotation(kRight)}; }

SceneObject& addTrigger(SceneObject& parent, std::string name, const Pose& pose, Vec3 size) {
  SceneObject& trigger = parent.addChild(std::move(name), pose.position, pose.rotation);
  // The box is raised by half its height plus the clearance, so its underside stays above the
  // pose: one that is 3 high reaches from 0.4 to 3.4.
  trigger.add<BoxCollider>(size, kUp * (size.y / 2 + kTriggerClearance), Solidity::Trigger);
  return trigger;
}

Spline& addStraight(SceneObject& parent, std::string name, Vec3 from, Vec3 to) {
  // Handles of a third of the way space the control points evenly, so a cubic curve runs straight
  // and at an even pace. From 0 to 30 they lie at 0, 10, 20 and 30.
  const Vec3 handle = (to - from) / 3.f;
  return Spline::ofKnots(parent.addChild(std::move(name)),
                         std::array<Knot, 2>{{{from, -handle, handle}, {to, -handle, handle}}});
}

}  // namespace lumbreck::track_puzzle
