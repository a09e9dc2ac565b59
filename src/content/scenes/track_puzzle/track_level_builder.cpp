/*
 * Turns one track level into a tree of objects under the board's root and returns that root. The
 * constructor settles the extent and the toy yard's place before the board is made, since the
 * board needs both. Then build() adds the player's train first, because the cameras, the boats and
 * the lessons take their bearings from it or from the track builder that it equips. Traffic and
 * boats wait behind gates laid across the board. A host scene with a live
 * GameManagerTrainInControl has to exist already, as the lessons and the counter's place reach it
 * through its instance.
 */
#include "content/models/trains/livery.h"
#include "content/models/trains/wagon_model.h"
#include "content/scenes/track_puzzle/host_screen.h"
#include "content/scenes/track_puzzle/level_builders.h"
#include "content/scenes/track_puzzle/pickup_sets.h"
#include "content/scenes/track_puzzle/puzzle_models.h"
#include "content/scenes/track_puzzle/puzzle_parts.h"
#include "content/scenes/track_puzzle/toy_yard.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/modes/track/connect_tracks.h"
#include "game/modes/track/disable_auto_refresh.h"
#include "game/modes/track/followers.h"
#include "game/modes/track/game_manager_train_in_control.h"
#include "game/modes/track/other_traffic.h"
#include "game/modes/track/puzzle_train.h"
#include "game/modes/track/train_in_controle_tutorial.h"
#include "game/theme/widgets.h"
#include "game/train/selected_train.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kSpeed = 20;
constexpr int kCars = 2;

// The board's extent in z is this much to either side of zero. In x it runs from kBoardBefore
// behind zero to kBoardBeyond past the plan's length: a plan 400 long covers -70 to 570.
constexpr float kBoardHalfWidth = 105;
constexpr float kBoardBefore = 70;
constexpr float kBoardBeyond = 170;
constexpr float kShadowDistance = 190;
/// Wide enough for every line.
constexpr Vec3 kGateSize{2 * kBoardHalfWidth, 3, 1};

constexpr float kCameraPitch = 50;
constexpr float kFieldOfView = 58;
/// Of the camera's target, from the engine.
constexpr Vec3 kCameraRigOffset{-12, 0, 0};
/// The result camera looks past the engine, which then shows under the panel.
constexpr float kResultViewLead = 22;
constexpr Vec3 kResultViewOffset{-44, 66, -14};

constexpr float kBoatSpeed = 9;
constexpr float kBoatWakesBefore = 150;
constexpr float kBoatStartsAside = 48;

/// Stays where the main camera shows the score, for the pickups to fly to.
class CounterPlace final : public Component {
  // Projects the centre of the score panel to a point at a fixed depth before the camera, again
  // after each frame, so the place holds while the camera moves. The object must sit below a
  // Camera, because the result of findInParents is used unchecked.
  void onAfterFrame() override {
    constexpr float kDepth = 62;
    const Vec2 point = ui::Box::of(*GameManagerTrainInControl::instance->scorpanel).screenRect().center();
    object().setPosition(object().findInParents<Camera>()->screenToWorld({point, kDepth}));
  }
};

class TrackLevelBuilder {
 public:
  explicit TrackLevelBuilder(const TrackLevel& level)
      : level_(level),
        plan_(level.board),
        extent_{{-kBoardBefore, -kBoardHalfWidth}, {plan_.length() + kBoardBeyond, kBoardHalfWidth}},
        toyYard_(toyYardPlace(plan_, extent_)),
        board_(plan_, extent_, kShadowDistance, {toyYardGround(toyYard_)}),
        builder_(board_.root.addChild("Builder").add<ConnectTracks>()) {}

  SceneObject& build() {
    // Has to come before addTutorial, which fetches the ConnectionInfo of a lesson's track from
    // this same first line.
    for (const Ref<PuzzleTrack>& track : board_.tracks) track->lines[0]->object().add<ConnectionInfo>();
    const Consist train = addPlayerTrain();
    // From here on the order matters: addPlayerTrain has set the reference point that addBoats
    // reads and equipped the builder that addTutorial uses.
    addCameras(train.body(0));
    addEnds();
    for (const Ref<SceneObject>& blockage : board_.blockages) blockage->add<Obstacle>();
    for (const BoardPlan::Placed& coins : plan_.all(Mark::Coins)) addCoins(board_.stage, coins.position);
    for (const BoardPlan::Placed& crates : plan_.all(Mark::Crates)) addCrates(board_.stage, crates.position);
    for (const TrackLevel::Traffic& traffic : level_.traffic) addTraffic(traffic);
    for (const float river : plan_.rivers) addBoats(river);
    if (!plan_.all(Mark::Lesson).empty()) addTutorial(train);
    addToyYard(board_.stage, toyYard_);
    board_.root.addChild("Optimiser").add<DisableAutoRefresh>();
    showTip(level_.tip);
    return board_.root;
  }

 private:
  Consist addPlayerTrain() {
    // The plan needs at least one start mark; further ones are ignored.
    const BoardPlan::Placed start = plan_.all(Mark::Start).front();
    const Ref<Spline> line = board_.tracks[start.track]->lines[0];
    SceneObject& root = board_.stage.addChild("PlayerTrain");
    // The mark is a position, but a consist is placed by distance along its line, so the nearest
    // point of the line is taken.
    Consist train = Consist::on<TrainInControlTrainManager>(root, {line, line->nearestDistance(start.position)});
    for (int car = 0; car < kCars; ++car) {
      addTrainCar(train.addCar<TrainInControlCarManager>("Body"), {kTrainKinds[selectedTrain()]},
                  roleInTrain(car, kCars));
    }
    train.manager->Speed = kSpeed;
    equip(*root.get<TrainInControlTrainManager>(), board_.root);
    addCrashColliders(train);

    // Hangs from the front axis of the first car, so it leads the train through curves. Its box is
    // a trigger: it reports what it meets without pushing it.
    SceneObject& nose = train.cars.front()->FrontAxis->object().addChild("Nose");
    nose.setTag(kPlayerTrainTag);
    nose.add<BoxCollider>(Vec3(2, 2, 5.6f), kUp * 2.f - TrainInColScriptt::kPlace, Solidity::Trigger);
    equip(nose.add<TrainInColScriptt>(), train, 0.6f);

    equip(builder_, train, board_);
    builder_.lm = layerBit(kTrackLayer);
    builder_.referencePoint = train.body(0);
    return train;
  }

  void addCameras(SceneObject& engine) {
    SceneObject& rig = board_.stage.addChild("CameraRig", engine.position() + kCameraRigOffset);
    auto& carrier = rig.add<MoveWithHand>();
    // The carrier gets the same offset that placed the rig, so the rig does not jump when the
    // carrier first moves it.
    carrier.hand = engine;
    carrier.offSet = kCameraRigOffset;

    Camera& camera = board_.addCamera({{}, euler(kCameraPitch, 90, 0)}, kFieldOfView);
    auto& follow = camera.object().add<SmoothFollowTrainTrack>();
    follow.target = rig.addChild("Target");
    // Taken from the follower's own distance and heights, so the opening view still agrees with
    // the follower if those are tuned.
    camera.object().setPosition(rig.position() + Vec3(-follow.distance, follow.kTargetHeight + follow.height, 0));
    // Must be a child of the camera, since CounterPlace looks for one among its parents.
    builder_.animationTarget = camera.object().addChild("Counter");
    builder_.animationTarget->add<CounterPlace>();
    aimResultCamera(camera, engine.addChild("ResultView", kForward * kResultViewLead), kResultViewOffset);
  }

  void addEnds() {
    const Palette& palette = paletteOf(plan_.landscape, plan_.seed);
    for (const BoardPlan::Placed& goal : plan_.all(Mark::Goal)) {
      SceneObject& terminus = addTrigger(board_.stage, "Goal", alongTrack(goal.position), {4, 3, 2});
      terminus.setTag(kGoalTag);
      terminus.add<MeshRenderer>(terminusMesh(palette));
    }
    // Every track gets a dead end at its last knot, including one that carries a goal, so a track
    // needs at least one knot.
    for (const BoardPlan::Track& track : plan_.tracks) {
      SceneObject& end = addTrigger(board_.stage, "DeadEnd", alongTrack(track.knots.back().position), {2, 3, 1});
      end.add<MeshRenderer>(deadEndMesh());
      end.add<Obstacle>();
    }
  }

  template <class Trigger>
  Trigger& addGate(float x) {
    // The box is 210 wide, twice the board's half width, and centred on z = 0, so the train trips
    // it on whichever line it runs.
    return addTrigger(board_.root, "Gate", alongTrack(kRight * x), kGateSize).add<Trigger>();
  }

  /// Trains that come toward the player carry passengers, and the others goods.
  Consist addTrafficCars(const TrackLevel::Traffic& traffic) {
    const Vec3 heading = directionOf(traffic.end - traffic.nose);
    const float length = static_cast<float>(traffic.cars) * kCarPitch;
    // The run begins one train length behind the nose, and the consist is set at that distance
    // along it. The nose thus stands at traffic.nose with line under all the cars behind it.
    Spline& run = addStraight(board_.root, "Run", traffic.nose - heading * length, traffic.end);
    SceneObject& root = board_.stage.addChild("AiTrain");
    root.setLayer(kTrafficLayer);
    Consist train = Consist::on(root, {run, length});
    // Adding the count to the seed makes successive trains differ while the same plan still gives
    // the same trains: with seed 7 the first gets 7 and the second 8.
    const int variant = static_cast<int>(plan_.seed) + trafficCount_++;
    if (heading.x < 0) {
      train.addCars({kTrainKinds[variant % kTrainKinds.size()], variant % kLiveryCount}, traffic.cars);
      return train;
    }
    addTrainCar(train.addCar("Engine"), {TrainKind::Freight, variant % kLiveryCount}, CarRole::Engine);
    // Starts at 1 because the engine is car 0: four cars make an engine and three wagons, whose
    // kinds step on by one from wagon to wagon.
    for (int car = 1; car < traffic.cars; ++car) {
      addWagon(train.addCar("Wagon"), static_cast<WagonKind>((variant + car) % kWagonKindCount), variant + car);
    }
    return train;
  }

  void addTraffic(const TrackLevel::Traffic& traffic) {
    // Keeps traffic trains from colliding with one another. It is repeated for each train, which
    // only sets the same pair again.
    Physics::ignoreBetweenLayers(kTrafficLayer, kTrafficLayer);
    const Consist train = addTrafficCars(traffic);
    for (const Ref<SceneObject>& box : addCrashColliders(train)) {
      Collider& collider = *box->get<Collider>();
      // Must precede addExplosion, which is given the shifted centre.
      collider.setCenter(collider.center() - kForward * AiTrainController::kDepth);
      auto& controller = box->add<AiTrainController>();
      // Each car's box gets the controllers of the whole train, not just those of its own car.
      controller.splineController = train.allControllers();
      controller.Explosion = addExplosion(*box, collider.center());
    }
    SceneObject& root = train.manager->object();
    auto& trigger = addGate<TrainTrigger>(traffic.wakesAt);
    trigger.wantedSpeed = traffic.speed;
    trigger.aiTrainManager = {root.add<AiTrainManager>()};
    trigger.aiTrainManager.front()->splineControllerArray = train.allControllers();
    // Its run has no point but the last one to reach.
    if (traffic.crosses) {
      // Only the leading axis is listened to, so Destroy is called when the nose reaches the end,
      // once for the train and not for each car.
      train.cars.front()->FrontAxis->controlPointReached.subscribe(root.add<AiTrainDestroy>(),
                                                                   &AiTrainDestroy::Destroy);
    }
  }

  void addBoats(float river) {
    // A river near the start would put the gate behind the train, where it would not be crossed.
    // With the train at 0 and a river at 100, 100 - 150 gives -50, so the gate goes one cell ahead
    // of the train instead.
    auto& trigger =
        addGate<BoatTrigger>(std::max(river - kBoatWakesBefore, builder_.referencePoint->position().x + kCellLength));
    trigger.speed = kBoatSpeed;
    // The two boats pass on opposite sides of the river's middle and start from opposite ends: for
    // a river at 100, one at 95.5 starts 48 to the negative side and the other at 104.5 starts 48
    // to the positive side.
    for (const float side : {-1.f, 1.f}) {
      // The sides add 0 and 2, so the two boats of a river get different variants.
      const int variant = static_cast<int>(river / kCellLength + side + 1);
      trigger.splineControllers.emplace_back(board_.addBoat(river + side * 4.5f, side * kBoatStartsAside, variant));
    }
  }

  /// Each lesson shows the junction of the stored solution that has its number.
  void addTutorial(const Consist& train) {
    auto& tutorial = builder_.engineSplineController->object().child(0).add<TrainInControleTutorial>();
    tutorial.trainSplineControllers = train.allControllers();
    tutorial.trainInControlTrainManager = train.manager->object().get<TrainInControlTrainManager>();
    GameManagerTrainInControl::instance->racebtn->setActive(false);

    const ui::Node canvas = ui::canvas(board_.root.addChild("Lessons"), 0, {.reference = ui::kPortraitReference});
    for (const BoardPlan::Placed& lesson : plan_.all(Mark::Lesson)) {
      // The number of lessons stored so far serves as this lesson's index, so the first takes
      // solution[0]. The solution needs at least as many junctions as the plan has lesson marks.
      const auto [from, to] = level_.solution[tutorial.trackInfos.size()];
      addLessonTrigger(board_, lesson.position, kGateSize.x);
      SceneObject& strip = addHintStrip(board_, builder_, from, to);
      // Only this parent stays hidden. The hand and the notice inside it are switched on at once,
      // so that showing the hint shows both.
      const ui::Node hint = canvas.child("Hint").hidden();
      addHand(hint, strip.child(0).child(0), strip.child(0).child(1)).object().setActive(true);
      addLessonNotice(hint, "Drag from your track to the one beside it, and let go when the rails turn green.")
          .object()
          .setActive(true);
      (tutorial.trackInfos.empty() ? tutorial.handIcon1 : tutorial.handIcon2) = hint.object();
      // Stays last in the loop: until this push, the size is still this lesson's index, and an
      // empty list marks the first hint.
      tutorial.trackInfos.push_back({board_.tracks[lesson.track]->lines[0]->object().get<ConnectionInfo>(), strip});
    }
  }

  // Members are initialised in the order declared here. The extent needs the plan, the yard needs
  // both, the board needs all three, and builder_ is a component on the board's own root, so
  // moving one up would read another too early.
  const TrackLevel& level_;
  const BoardPlan& plan_;
  Rect extent_;
  Vec3 toyYard_;
  Board board_;
  ConnectTracks& builder_;
  int trafficCount_ = 0;
};

}  // namespace

// The builder lasts only for this call and holds the level by reference, so the level has to
// outlive build(), and nothing left in the scene may point back at the builder.
SceneObject& buildLevel(const TrackLevel& level) { return TrackLevelBuilder(level).build(); }

}  // namespace lumbreck::track_puzzle
