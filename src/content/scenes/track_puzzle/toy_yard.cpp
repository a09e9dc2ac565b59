#include "content/scenes/track_puzzle/toy_yard.h"

#include <algorithm>

#include "content/models/trains/train_model.h"
#include "content/scenery/track.h"
#include "content/scenes/track_puzzle/board.h"
#include "content/scenes/track_puzzle/puzzle_models.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/modes/track/prototypes.h"
#include "kits/spline/control_point.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

/// x by z, about the place.
constexpr Vec2 kYardHalfSize{37, 8};
/// Of its middle ahead of the start: in the first view, clear of the controls at the foot of the screen.
constexpr float kYardLead = 45;
constexpr float kMargin = 2;
/// Of a line's bed and the ribbon that takes its touches.
constexpr float kLineHalfWidth = 5.5f;

constexpr float kCrateScale = 2.4f;
/// The gap between the two rails is where the loose one's end goes.
constexpr Vec3 kFixedRailFrom{-34, 0, -3.5f};
constexpr Vec3 kFixedRailTo{-23, 0, -3.5f};
constexpr float kRailLength = 10;
constexpr Vec3 kLooseRailAt{-19, 0, 3.5f};
constexpr float kLooseRailHeading = 12;
constexpr float kJoinRadius = 1.6f;
/// A crate on the fixed rail that rides over the loose one once the two are joined.
constexpr float kTrolleyScale = 1.1f;
constexpr float kTrolleyStartsIn = 2.5f;
constexpr float kTrolleyStopsShort = 2;

constexpr float kToyScale = 0.42f;
constexpr Vec3 kLoopCentre{23, 0, 0};
constexpr Vec2 kLoopHalfSize{12, 6};
constexpr int kLoopPoints = 28;
constexpr Vec3 kCratePlace{1, 0, 1};
/// Where each toy that a finger drags may go, about the place: clear of the others.
constexpr Rect kCrateGround{{-8, -6}, {3, 6}};
constexpr Rect kLooseRailGround{{-33, -7}, {-21, 7}};

/// Keeps what a finger drags under the finger, but down on its own ground.
class StaysInYard final : public Component {
 public:
  /// `ground` is in the world.
  explicit StaysInYard(Rect ground) : ground_(ground) {}

 private:
  void onStart() override { last_ = object().position(); }

  void onAfterFrame() override {
    const Ref<Camera> camera = Camera::main();
    if (!camera || object().position() == last_) return;
    const Ray ray = camera->rayThrough(Vec2(camera->worldToScreen(object().position())));
    Vec3 place = std::abs(ray.direction.y) > 1e-4f ? ray.at((last_.y - ray.origin.y) / ray.direction.y) : last_;
    place = {std::clamp(place.x, ground_.min.x, ground_.max.x), last_.y,
             std::clamp(place.z, ground_.min.y, ground_.max.y)};
    object().setPosition(place);
    last_ = place;
  }

  Rect ground_;
  Vec3 last_;
};

/// Once its end is joined to the fixed rail, the loose rail lies in line with it, even under a finger that still holds
/// it, and the trolley sets off over it.
class LaysInLine final : public Component {
 public:
  /// `onto` is where the fixed rail ends, as it is laid.
  LaysInLine(Ref<ControlPoint> end, Vec3 onto, Ref<test> trolley) : end_(end), onto_(onto), trolley_(trolley) {}

 private:
  void onAfterFrame() override {
    if (!end_->connection()) return;
    object().setTag({});
    if (const Ref<StaysInYard> keeper = object().get<StaysInYard>()) keeper->setEnabled(false);
    object().setPose({onto_, {}});
    trolley_->start = true;
  }

  Ref<ControlPoint> end_;
  Vec3 onto_;
  Ref<test> trolley_;
};

Rect inWorld(const SceneObject& yard, const Rect& ground) {
  return {ground.min + onMap(yard.position()), ground.max + onMap(yard.position())};
}

SceneObject& addRails(SceneObject& parent, std::vector<Vec3> points) {
  return addTracks(parent, {Course(points)}, {.bufferStops = false, .simplifies = false});
}

void addCrate(SceneObject& yard) {
  SceneObject& crate = yard.addChild("ToyCrate", kCratePlace + kUp * (kCrateScale * 0.83f - kGroundBelowRail));
  crate.setTag("cube");
  crate.add<BoxCollider>(Vec3(1.72f * kCrateScale));
  crate.addChild("Model").setLocalScale(kCrateScale);
  crate.child(0).add<MeshRenderer>(crateMesh());
  crate.add<StaysInYard>(inWorld(yard, kCrateGround));
}

void addLoop(SceneObject& yard) {
  SceneObject& loop = yard.addChild("ToyLoop", kLoopCentre + kUp * (kToyScale - 1) * kGroundBelowRail);
  loop.setLocalScale(kToyScale);
  std::vector<Vec3> ring;
  for (int point = 0; point < kLoopPoints; ++point) {
    const float angle = kTau * static_cast<float>(point) / kLoopPoints;
    ring.emplace_back(kLoopHalfSize.x / kToyScale * std::cos(angle), 0, kLoopHalfSize.y / kToyScale * std::sin(angle));
  }
  Spline& line = Spline::through(loop.addChild("Line"), ring, true);
  ring.push_back(ring.front());
  addRails(loop, ring);
  SceneObject& engine = loop.addChild("ToyEngine");
  engine.add<SplineController>(line);
  engine.add<AdjustPositionTest>();
  addTrainCar(engine.addChild("Model"), {TrainKind::Steam, 1}, CarRole::Engine);
}

Ref<test> addTrolley(SceneObject& yard) {
  const Vec3 onRail = kUp * (kTrolleyScale * 0.83f);
  SceneObject& trolley = yard.addChild("RailTrolley", kFixedRailFrom + kRight * kTrolleyStartsIn + onRail);
  trolley.addChild("Model").setLocalScale(kTrolleyScale);
  trolley.child(0).add<MeshRenderer>(crateMesh());
  auto& ride = trolley.add<test>();
  ride.target = yard.addChild("TrolleyStop", kFixedRailTo + kRight * (kRailLength - kTrolleyStopsShort) + onRail);
  return ride;
}

void addRailGap(SceneObject& yard) {
  SceneObject& buffer = yard.addChild("Cube23", kFixedRailFrom, lookRotation(-kRight));
  buffer.add<MeshRenderer>(deadEndMesh());
  SceneObject& fixedRail = yard.addChild("FixedRail");
  Spline& fixed = Spline::through(fixedRail.addChild("Line"), std::array{kFixedRailFrom, kFixedRailTo});
  addRails(fixedRail, {kFixedRailFrom, kFixedRailTo});
  SceneObject& gap = fixed.points().back()->object();
  gap.add<SphereCollider>(kJoinRadius, Vec3(), Solidity::Trigger);
  auto& detect = gap.add<TrackDetect>();

  SceneObject& loose = yard.addChild("LooseRail", kLooseRailAt, euler(0, kLooseRailHeading, 0));
  loose.setTag("cube");
  const Vec3 along = kRight * kRailLength;
  Spline& rail = Spline::through(loose.addChild("Line"), std::array{Vec3(), along});
  addRails(loose, {{}, along});
  // Over the end's own trigger, so that a finger on the end takes the whole rail.
  loose.add<BoxCollider>(Vec3(kRailLength + 4, 3.5f, 4), along / 2.f + kUp * 0.5f);
  SceneObject& end = rail.points().front()->object();
  end.setTag("drag");
  end.add<RigidBody>(Motion::Kinematic);
  end.add<SphereCollider>(kJoinRadius, Vec3(), Solidity::Trigger);
  auto& grabber = loose.add<Grabber>();
  grabber.current = rail.points().front();
  detect.grabber = grabber;
  loose.add<StaysInYard>(inWorld(yard, kLooseRailGround));
  loose.add<LaysInLine>(rail.points().front(), yard.position() + kFixedRailTo, addTrolley(yard));
}

}  // namespace

Vec3 toyYardPlace(const BoardPlan& plan, const Rect& extent) {
  const Vec3 start = plan.all(Mark::Start).front().position;
  const float x = start.x + kYardLead;
  float lowest = start.z;
  float highest = start.z;
  for (const BoardPlan::Track& track : plan.tracks) {
    for (const Vec3& point : track.centreLine()) {
      if (std::abs(point.x - x) > kYardHalfSize.x + kLineHalfWidth + kMargin) continue;
      lowest = std::min(lowest, point.z);
      highest = std::max(highest, point.z);
    }
  }
  // Only the lines abreast of the yard count: no strip that joins two of them is laid beyond the outer one, nor a strip
  // that joins a line which ends before the yard or begins after it. The nearer side to the train is the one that the
  // camera shows best.
  const float verge = kLineHalfWidth + kMargin + kYardHalfSize.y;
  const float below = std::max(lowest - verge, extent.min.y + kYardHalfSize.y);
  const float above = std::min(highest + verge, extent.max.y - kYardHalfSize.y);
  return {x, 0, std::abs(below - start.z) < std::abs(above - start.z) ? below : above};
}

Patch toyYardGround(Vec3 place) { return {.center = onMap(place), .halfSize = kYardHalfSize + Vec2(kMargin)}; }

void addToyYard(SceneObject& parent, Vec3 place) {
  SceneObject& yard = parent.addChild("ToyYard", place);
  yard.add<Dragging>();
  addCrate(yard);
  addLoop(yard);
  addRailGap(yard);
}

}  // namespace lumbreck::track_puzzle
