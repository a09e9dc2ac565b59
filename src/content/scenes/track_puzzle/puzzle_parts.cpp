/*
 * Equips the trains, the junction builder and the lessons with the objects they work with. The
 * equip overloads fill the fields of game components; the junction builder receives functions that
 * make nodes and strips on demand, and not finished objects. A strip consists of a spline, a swept
 * bed and rails that StripRails repaints whenever the spline changes. addHintStrip borrows the
 * builder's strip function and its Shape, so the builder must be equipped first. WorldPin keeps
 * interface elements such as the lesson's hand over things in the world.
 */
#include "content/scenes/track_puzzle/puzzle_parts.h"

#include "content/modelling/mesh_builder.h"
#include "content/scenery/track.h"
#include "content/scenes/track_puzzle/puzzle_models.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/modes/track/junction_builder.h"
#include "game/modes/track/puzzle_train.h"
#include "game/theme/motion.h"
#include "game/theme/widgets.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"
#include "kits/spline/spline_sweep.h"

namespace lumbreck::track_puzzle {
namespace {

/// Just under the bed of the tracks, which therefore shows wherever the two overlap.
constexpr Vec3 kBedSection[] = {{-2.9f, -0.95f, 0}, {-1.8f, -0.29f, 0}, {1.8f, -0.29f, 0}, {2.9f, -0.95f, 0}};
constexpr float kSensorRadius = 1.2f;

/// Keeps rails, sleepers and piers on a strip as it bends. The piers show only over a river.
class StripRails final : public Component {
 public:
  StripRails(Ref<Spline> path, Landscape landscape) : path_(path), landscape_(landscape) {}

 private:
  void onAfterFrame() override {
    constexpr float kStep = 1.5f;
    constexpr float kPierSpacing = 9;
    path_->refresh();
    // std::exchange stores the current version and returns the one last drawn. If they agree the
    // strip has not moved, and the costly rebuilding of both meshes is skipped.
    if (std::exchange(shownVersion_, path_->version()) == path_->version()) return;
    Points points;
    for (const float along : stepsAlong(0, path_->length(), kStep))
      points.push_back(path_->curve().poseAt(along).position);
    // Rails and piers follow this course of samples 1.5 apart, not the spline itself.
    const Course course(points);
    paintTrack(*object().get<MeshRenderer>(), course, landscape_);
    MeshBuilder mesh;
    mesh.paint(kTimber);
    for (const float along : spacedAlong(0, course.length(), kPierSpacing)) {
      const auto placed = mesh.at(course.poseAt(along));
      // Starts one unit under the water and is 7 high, which puts its top at -1, just below the
      // track.
      mesh.taperedBox(kUp * (kWaterLevel - 1), {4.6f, 1}, {3.4f, 0.8f}, -kWaterLevel);
    }
    // The piers' object must remain the first child of the rails.
    object().child(0).get<MeshRenderer>()->mesh = mesh.build();
  }

  Ref<Spline> path_;
  Landscape landscape_;
  std::uint32_t shownVersion_ = 0;
};

SceneObject& makeNode() {
  SceneObject& node = SceneObject::createInactive("Node");
  node.add<SplineController>();
  node.add<AdjustPosition>();
  return node;
}

SceneObject& makeStrip(Landscape landscape) {
  SceneObject& root = SceneObject::createInactive("Strip");
  // The unit length is only a starting shape; whoever uses the strip moves p0 and p1 and bends it.
  Spline& path = addStraight(root, "Spline", {}, kRight);
  auto& strip = root.add<ScriptRefrencer>();
  strip.p0 = path.points().front();
  strip.p1 = path.points().back();
  // Only the far end gets a sensor. It is a trigger on a kinematic body, so it notices contact
  // without being pushed.
  strip.p1->object().add<RigidBody>(Motion::Kinematic);
  strip.p1->object().add<SphereCollider>(kSensorRadius, Vec3(), Solidity::Trigger);
  strip.p1StickyNode = strip.p1->object().add<StickyNode>();

  strip.model = root.addChild("Model");
  strip.ballast = paletteOf(landscape).ballast.shaded(0.86f);
  SceneObject& bed = strip.model->addChild("Bed");
  strip.renderer = bed.add<MeshRenderer>();
  strip.renderer->castsShadows = false;
  // The sweep has no cross-section yet. addHintStrip, for one, assigns the builder's Shape and
  // then rebuilds.
  strip.inputSplineShape = bed.add<SplineSweep>();
  strip.inputSplineShape->path = path;
  strip.inputSplineShape->metresBetweenSections = 1.5f;
  SceneObject& rails = strip.model->addChild("Rails");
  rails.add<MeshRenderer>();
  rails.addChild("Piers").add<MeshRenderer>().castsShadows = false;
  // Added after the renderer and the piers, both of which it looks up when it draws.
  rails.add<StripRails>(path, landscape);
  return root;
}

}  // namespace

// The boxes are returned in the order of train.bodies.
std::vector<Ref<SceneObject>> addCrashColliders(const Consist& train) {
  train.manager->object().add<RigidBody>(Motion::Kinematic);
  std::vector<Ref<SceneObject>> colliders;
  for (const Ref<SplineController>& body : train.bodies) {
    colliders.emplace_back(addTrigger(body->object(), "CrashBox", {}, kCarBox));
    colliders.back()->setTag(kTrainTag);
  }
  return colliders;
}

void equip(TrainContacts& contacts, const Consist& train, float volume) {
  SceneObject& engine = train.body(0);
  contacts.splineController = train.allControllers();
  // At the nose of the engine, half a car ahead of its middle. Being its child, it moves along
  // with the train, as do the sounds below.
  contacts.Explosion = addExplosion(engine, {0, 2, kCarLength / 2});
  // The crash is not given `volume`, which applies to the three running sounds.
  contacts.SounddExplosion = sounds::addSoundObject(engine, "Crash", sounds::kExplosion);
  contacts.SounddGoing = sounds::addSoundObject(engine, "Running", sounds::kToyTrainLoop, volume);
  contacts.SounddBreak = sounds::addSoundObject(engine, "Braking", sounds::kToyTrainStop, volume);
  contacts.SounddHorn = sounds::addSoundObject(engine, "Starting", sounds::kToyTrainStart, volume);
}

void equip(TrainInControlTrainManager& manager, SceneObject& parent) {
  constexpr float kHornVolume = 0.45f;
  manager.object().setTag(TrainInControlTrainManager::kTag);
  SceneObject& holder = parent.addChild("SoundManager");
  for (const sounds::Path horn : sounds::kHorns) {
    manager.horn.emplace_back(sounds::addSoundObject(holder, "Horn", horn, kHornVolume));
  }
  manager.coinSound = sounds::addSource(holder, sounds::kCoinPickup);
  manager.crateSound = sounds::addSource(holder, sounds::kCrateBreak);
}

void equip(JunctionBuilder& builder, const Consist& train, const Board& board) {
  builder.engineSplineController = train.cars.front()->FrontAxis;
  builder.Shape = Spline::through(board.root.addChild("Shape"), kBedSection);
  builder.node = makeNode;
  // Copies the landscape, since the function may be called long after `board` has gone. The return
  // type is spelled out because a lambda would otherwise return the object by value.
  builder.connectionStripPrefab = [landscape = board.plan.landscape]() -> SceneObject& { return makeStrip(landscape); };
}

SceneObject& addHintStrip(const Board& board, const JunctionBuilder& builder, Vec3 from, Vec3 to) {
  SceneObject& root = builder.connectionStripPrefab();
  root.setParent(board.stage);
  ScriptRefrencer& strip = *root.get<ScriptRefrencer>();
  strip.p0->object().setPose(alongTrack(from));
  strip.p1->object().setPose(alongTrack(to));
  // The order matters: bend needs both ends in place, the gold must be set before show applies the
  // look, and rebuild needs the shape.
  strip.bend();
  strip.ballast = theme::kGold;
  strip.show(ScriptRefrencer::Look::Laid);
  strip.inputSplineShape->shape = builder.Shape;
  strip.inputSplineShape->rebuild();
  return root;
}

SceneObject& addLessonTrigger(const Board& board, Vec3 position, float width) {
  // A thin slice, one unit along the track, so the moment of entry is well defined.
  SceneObject& trigger = addTrigger(board.root, "Lesson", alongTrack(position), {width, 3, 1});
  trigger.setTag(kLessonTag);
  return trigger;
}

void WorldPin::onAfterFrame() {
  const Ref<Camera> camera = Camera::main();
  const bool isShown = camera && target->isActive();
  // Hidden through its alpha and not by deactivation, so that this method keeps running and can
  // show it again.
  object().getOrAdd<ui::Group>().alpha = isShown ? 1 : 0;
  if (!isShown) return;

  ui::Box& box = ui::Box::of(object());
  const float scale = ui::Canvas::rootOf(object())->scaleFactor();
  const Vec2 point = camera->worldToScreen(target->position());
  // Screen positions are in pixels and the box's size in canvas units, hence the scale. A box 100
  // wide at scale 2 stays 120 pixels inside the edge, which is half its width plus a tenth.
  const Vec2 margin = box.size * 0.6f * scale;
  const Rect safe = Screen::safeArea();
  box.setScreenPosition(clamp(point + offset * scale, safe.min + margin, safe.max - margin));
  if (strokeTo) {
    // Divided by the scale to return to canvas units: 300 pixels at scale 1.5 become a stroke of
    // 200.
    object().findInTree<theme::Beckon>()->stroke = (Vec2(camera->worldToScreen(strokeTo->position())) - point) / scale;
  }
}

ui::Node addHand(ui::Node canvas, Ref<SceneObject> from, Ref<SceneObject> to) {
  constexpr Vec2 kSwipe{200, 200};
  // With a second target the hand swipes, otherwise it taps. kSwipe is only a first value, as
  // WorldPin replaces the stroke in each frame in which the hand is shown.
  const ui::Node hand = to ? theme::pointingHand(canvas, "Hand", kSwipe) : theme::pointingHand(canvas, "Hand");
  hand.object().add<WorldPin>(from).strokeTo = to;
  return hand.hidden();
}

}  // namespace lumbreck::track_puzzle
