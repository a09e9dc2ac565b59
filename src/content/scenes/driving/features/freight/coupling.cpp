// {"at": 140, "coupling": "Pine Mill", "wagons": ["timber", "timber", "flat", "box"], "siding": "right"}
//
// `at` is where the middle of the engine stands once it has backed onto the four wagons. They wait on the player's own
// track, or in a siding that lies on that side as the driver sees it while backing.
#include "content/scenery/lineside.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/freight/freight_yard.h"
#include "content/scenes/driving/features/freight/goods_wagon.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/theme/widgets.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_move.h"
#include "game/world/cargo/cargo_controller.h"
#include "game/world/cargo/shunting_guide.h"
#include "game/world/cargo/stop_cargo.h"
#include "game/world/guidance/junction_aids.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

// addWagons uses one index for the file's wagon list and for the controller's arrays, so the two
// lengths must agree.
constexpr int kWagons = Cargo_Controller::kWagonCount;

// From `at`.
constexpr float kSidingBehind = 82;
// With `at` 140 the siding begins at 58 and joins the player's lane at 216.
constexpr float kPointsAhead = 76;
constexpr float kYardMiddleBehind = 25;
// Centred 25 behind `at`, so an `at` of 140 gives a yard from 60 to 170.
constexpr float kYardLength = 110;
/// The shunting limits: the engine may not pass them without its wagons.
constexpr float kLimitBehind = 50;
// With `at` 140 this limit stands at 370. The one behind, at 90, exists only with a siding.
constexpr float kLimitAhead = 230;
constexpr FailureText kPassedShuntingLimit{"Left the yard without the wagons",
                                           "Select Reverse and back onto the wagons first."};

// In the engine's space, for a yard on the right.
constexpr Viewpoint kReversingView{{3.5f, 9.5f, 14}, {0, 2, -18}, 52};
constexpr Viewpoint kCouplerView{{10, 4.5f, -1}, {0, 1.8f, -11}, 52};
constexpr float kCouplerMoveSeconds = 2;

// The lamp is a strip along the button's bottom edge, handed to the ShuntingGuide, while the
// button itself goes to the Cargo_Controller.
struct DirectionButton {
  ui::Node button;
  ui::Node lamp;
};

/// `row` counts up from the horn, which the buttons stand beside.
DirectionButton addDirectionButton(SceneObject& panel, std::string name, std::string caption, theme::Icon icon,
                                   int row) {
  // Row 0 is centred at height 300 and row 1 at 456, which leaves a gap of 24 between buttons 132
  // high.
  const ui::Node button = theme::button(panel, std::move(name), std::move(caption), theme::Style::Plain, icon)
                              .at(ui::kBottomLeft, {192, 300 + 156 * row}, {290, 132})
                              .pivot(ui::kCenter);
  return {button, button.panel("Chosen", theme::kGood, kInfinity).edge(ui::kBottom, 10, 16, 40)};
}

// layTrack must run before build, because it chooses the track that carries the trigger, the
// controller's spline and the waiting wagons. The StopCargo made here is the one CargoDelivery
// searches for, so this feature has to be built before that one. The real wagons join the consist
// at once but stay inactive, while lookalikes stand on the track.
class Coupling final : public LevelFeature {
 public:
  explicit Coupling(const Json& json)
      : LevelFeature(json), site_(json, "coupling", at - kYardMiddleBehind, kYardLength) {
    json.allowOnly({"at", "coupling", "side", "wagons", "siding", "taught"});
    for (const Json& wagon : json["wagons"].items()) wagons_.push_back(readWagonKind(wagon));
    // addWagons reads four entries without a further check, so a shorter list must be refused
    // here.
    if (wagons_.size() != kWagons) json["wagons"].fail("must list four wagons");
    if (json.has("siding"))
      siding_ = readSide(json["siding"]) == TrackSide::Right ? JunctionSide::Right : JunctionSide::Left;
  }

  void layTrack(TrackLayout& layout) override {
    // The siding starts 82 behind `at`, so an `at` of 82 or less would put its beginning at or
    // before zero. The check holds for wagons on the player's own track too.
    if (at <= kSidingBehind) entry["at"].fail("leaves no room for the wagons");
    track_ = layout.playerTrack(at);
    if (!siding_) return;
    const int lane = layout.playerLane(at);
    // Sides are named as seen while backing: from lane 1, a right siding takes lane 0 and a left
    // one lane 2.
    const int sidingLane = lane + (siding_ == JunctionSide::Right ? -1 : 1);
    const float points = at + kPointsAhead;
    // Runs beside the player's lane, then crosses over within the last kCrossoverLength before the
    // points. From here on track_ means the siding, so everything placed on it follows the wagons
    // there.
    track_ = layout.add(
        {.keys = {{at - kSidingBehind, sidingLane}, {points - kCrossoverLength, sidingLane}, {points, lane}}});
  }

  void plan(LevelPlan& plan) override { site_.plan(plan); }

  void build(LevelContext& level) override {
    // Comes first because addWagons lengthens the consist, after which the test for a lone engine
    // would fail.
    checkStart(level);
    stockYard(site_.build(level), kYardLength, level.file.seed);
    makeGoodsTrain(level);
    // Whatever serves only the shunting goes under this trigger, and is switched off with it.
    SceneObject& trigger = level.addTriggerOn(track_, "CouplingPoint", "", at - kCarLength / 2 - 2, 2);
    // The controller has to exist before the stop is wired, since the stop copies its train and
    // scrollbar references from it.
    Cargo_Controller& cargo = addController(level, trigger);
    auto& stop = trigger.add<StopCargo>();
    stop.TrainmoveScript = cargo.TrainMoveScript;
    stop.TurtleScroll = cargo.ScrollBAr;
    stop.CargoScript = cargo;
    stop.cargolvlSpeedadjust = siding_.has_value();
    addWagons(level, cargo, stop);

    auto& guide = trigger.add<ShuntingGuide>();
    guide.cargo = cargo;
    addControls(level, cargo, guide);
    addLimit(level, trigger, at + kLimitAhead, 0);
    // Without a siding the wagons stand on the player's own track behind the engine, so neither
    // points nor a rear limit are laid.
    if (siding_) addPoints(level, trigger, guide);
  }

 private:
  void checkStart(const LevelContext& level) const {
    // Keeps the start a car length clear of the coupling position, or of the rear limit if there
    // is a siding, where the engine may start behind `at` because the wagons are on another track.
    // The far limit gets the same clearance.
    const float nearest = siding_ ? at + kCarLength - kLimitBehind : at + kCarLength;
    if (level.start < nearest || level.start > at + kLimitAhead - kCarLength) {
      entry["at"].fail("must lie a little behind the start");
    }
    if (level.train.consist.cars.size() != 1) level.file.json["train"].fail("must be {\"coaches\": 0} for a coupling");
  }

  Cargo_Controller& addController(const LevelContext& level, SceneObject& trigger) const {
    SceneObject& engine = level.train.engine();
    // Hangs under the level root and not under the trigger, so it stays active when the shunting
    // objects are switched off.
    auto& cargo = level.root.addChild("Cargo").add<Cargo_Controller>();
    cargo.TrainMoveScript = level.train.move;
    cargo.GMaster = level.master;
    cargo.ScrollBAr = level.train.move.ScrollbarSize;
    cargo.TutrFingrupimg = level.master.fingeruP;
    cargo.Atachtrig = trigger;
    cargo.Camera1 = addReversingCamera(engine);
    cargo.Camera2 = level.cameras.StaticCameraObj;
    cargo.Enginecompartment = engine.addChild("Compartment", -kForward * Cargo_Controller::kCabShift);
    // The cabin camera's holder becomes a child of the compartment, so shifting the compartment
    // carries the cab view along.
    level.cameras.CabinCameraObj->parent()->setParent(cargo.Enginecompartment);

    cargo.engine = engine;
    // The last axle slot is the engine's; addWagons fills the slots from 0 up with the wagons.
    cargo.frontAxis.back() = level.train.consist.cars.front()->FrontAxis->object();
    cargo.backAxis.back() = level.train.consist.cars.front()->BackAxis->object();
    cargo.spline = cargo.object().addChild("CouplingTrack").add<SplineController>(level.tracks.spline(track_), 0.f);
    // The same pitch spaces the waiting wagons in addWagons, so the two must change together.
    cargo.wagonPitch = kCarPitch;
    cargo.axleReach = kCarWheelbase / 2;
    return cargo;
  }

  SceneObject& addReversingCamera(SceneObject& engine) const {
    const Viewpoint from = kReversingView.on(site_.side);
    const Viewpoint to = kCouplerView.on(site_.side);
    // The camera rests at the first view because its animator starts disabled. Once enabled, it
    // moves to the coupler in two seconds. Both views pass through on(), so they suit a yard on
    // either side.
    SceneObject& camera = inPlaceOfStaticView(addLevelCamera(engine, "ReversingCamera", from, 1));
    camera
        .add<Animator>(playing(AnimationClip("Coupling")
                                   .move("", {{0, from.position}, {kCouplerMoveSeconds, to.position}})
                                   .turn("", {{0, from.rotation()}, {kCouplerMoveSeconds, to.rotation()}})))
        .setEnabled(false);
    return camera;
  }

  // Builds each wagon three times with the same kind and variant, so that swapping one set for
  // another does not change their look: a waiting one on the track, one in the wrecked train, and
  // the real car of the consist. The stop's CargoBuggy list ends up with the four cars, the
  // wrecked group and the coupling sound, while FakeBuggy holds the waiting set.
  void addWagons(const LevelContext& level, Cargo_Controller& cargo, StopCargo& stop) const {
    Consist& consist = level.train.consist;
    stop.FakeBuggy = level.props.addChild("WaitingWagons");
    SceneObject& wrecked = level.train.rules.DupPlayerTrainPos->addInactiveChild("Wagons");
    for (int index = 0; index < kWagons; ++index) {
      const WagonKind kind = wagons_[index];
      const int variant = static_cast<int>(level.file.seed) + index;
      // The first listed wagon is next to the engine, one pitch behind `at`, and the fourth is
      // four pitches behind.
      const float behind = kCarPitch * static_cast<float>(index + 1);
      const Pose waiting = level.layout.pose(track_, at - behind);
      addLoadedWagon(stop.FakeBuggy->addChild("Wagon", waiting.position, waiting.rotation), kind, variant);
      addLoadedWagon(addWreckedCarPlace(wrecked, index + 1), kind, variant);

      cargo.Buggy[index] = consist.addCar("Wagon");
      // The GoodsWagon records kind and variant, from which CargoDelivery later builds the
      // matching unloaded wagon.
      addLoadedWagon(*cargo.Buggy[index], kind, variant).add<GoodsWagon>(kind, variant);
      // addCar appends, so the last car is the one just made; read it before the next is added.
      const TrainCarManager& car = *consist.cars.back();
      cargo.frontAxis[index] = car.FrontAxis->object();
      cargo.backAxis[index] = car.BackAxis->object();
      car.object().setActive(false);
      stop.CargoBuggy.emplace_back(car.object());
    }
    stop.CargoBuggy.emplace_back(wrecked);
    stop.CargoBuggy.emplace_back(sounds::addSoundObject(cargo.object(), "CouplingSound", sounds::kCoupling));
  }

  void addControls(const LevelContext& level, Cargo_Controller& cargo, ShuntingGuide& guide) const {
    SceneObject& panel = *level.master.RaceBtnPanel;
    const DirectionButton forward = addDirectionButton(panel, "BtnForward", "Forward", theme::Icon::ArrowUp, 1);
    const DirectionButton reverse = addDirectionButton(panel, "BtnBackward", "Reverse", theme::Icon::ArrowDown, 0);
    cargo.BtnForward = forward.button.onClick(cargo, &Cargo_Controller::ForwardTrainCargo);
    // A taught level sends the same button to a different handler; `taught` counts as false when
    // left out.
    cargo.BtnBackward =
        reverse.button.onClick(cargo, entry["taught"].asBool(false) ? &Cargo_Controller::AutoSlctrevCargo
                                                                    : &Cargo_Controller::ReverseTrainCargo);
    cargo.hand = theme::pointingHand(reverse.button, "Hand").hidden();
    ui::Box::of(*cargo.hand).setPosition({100, -20});
    guide.forwardLamp = forward.lamp;
    guide.reverseLamp = reverse.lamp;
    guide.notice = theme::notice(*level.screen.notices, "Shunting", "", theme::Icon::Train).size({620, 104});
    // The search includes inactive objects, so it finds the text even while the notice is switched
    // off.
    guide.instruction = guide.notice->findInTree<ui::Text>(Include::Inactive);
  }

  void addPoints(const LevelContext& level, SceneObject& shunting, ShuntingGuide& guide) const {
    const float points = at + kPointsAhead;
    const bool right = siding_ == JunctionSide::Right;
    auto& switches = level.master.TrackChangeObject;
    // The switch must be appended before the script below takes the list's size as its number. If
    // two are listed already, this becomes the third and the script gets 3, which is index 2.
    switches.emplace_back(level.tracks.switchAt(level.layout.playerTrack(points), points)->object());
    SceneObject& trigger =
        level.addTrigger("SidingTrigger", right ? "CargoTrackChangeRight" : "CargoTrackChangeLeft", points + 1);
    trigger.add<CargoTrackChangeScript>(static_cast<int>(switches.size()));
    trigger.setParent(shunting);
    guide.sidingSide = siding_;
    guide.points = level.addMarker("SidingPoints", level.pose(points));
    guide.pointsArrow = right ? level.screen.RightArrowIndicator : level.screen.LeftArrowIndicator;
    addLimit(level, shunting, at - kLimitBehind, 180);
  }

  /// `heading` is that of an engine which comes up to the board.
  void addLimit(const LevelContext& level, SceneObject& shunting, float place, float heading) const {
    // Heading 0 suits an engine driving forward and 180 one that is backing. The board belongs to
    // the scenery and stays standing, whereas the trigger goes with the shunting objects.
    const Pose board = level.linesidePose(place);
    addNoticeBoard(level.props, {board.position, board.rotation * euler(0, heading, 0)}, "SHUNT LIMIT", rgb(0xc8321a),
                   kWhite);
    SceneObject& trigger = level.addTrigger("ShuntingLimit", "", place);
    trigger.setParent(shunting);
    trigger.add<TrainDetector>().onArrive.subscribe(trigger, [rules = Ref(&level.train.rules)] {
      // The reason is stored before the flag that marks the mission as failed.
      MissionFailReason::Set(kPassedShuntingLimit);
      rules->MissionFailedBool = true;
    });
  }

  YardSite site_;
  std::vector<WagonKind> wagons_;
  // Empty when the wagons wait on the player's own track.
  std::optional<JunctionSide> siding_;
  TrackId track_ = 0;
};

}  // namespace

FeaturePtr readCoupling(const Json& entry) { return std::make_unique<Coupling>(entry); }

}  // namespace lumbreck
