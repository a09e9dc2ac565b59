/*
 * Assembles a conductor level on a board and returns its inactive root. The camera and input come
 * first, then the checkpoints and numbered kerbs at both ends of each row, then one inactive train
 * for each entry of the level. A train's scripts sit on the handle of its first car, and its root
 * goes with its departure to the timetable, which the start button sets going. The tutorial is
 * added after the trains, because it picks them out of builders_.
 */
#include <fmt/format.h>

#include "content/modelling/mesh_builder.h"
#include "content/models/trains/livery.h"
#include "content/scenes/track_puzzle/host_screen.h"
#include "content/scenes/track_puzzle/level_builders.h"
#include "content/scenes/track_puzzle/puzzle_parts.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/button.h"
#include "game/modes/conductor/checkpoint.h"
#include "game/modes/conductor/conductor_mode_tutorial.h"
#include "game/modes/conductor/conductor_train.h"
#include "game/modes/conductor/game_manager_conductor.h"
#include "game/modes/conductor/input_manager_conductor.h"
#include "game/theme/widgets.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr int kCars = 2;
/// Much larger than a car, for a finger's sake.
constexpr Vec3 kTappableBox{12, 4, kCarLength + 5};

constexpr float kBoardBeyond = 60;
constexpr float kBoardHalfDepth = 140;
// How far beyond the side of the map a train's nose starts, and the checkpoints stand.
constexpr float kStartBeyond = 44;
constexpr float kDestinationBeyond = 32;
constexpr float kEdgeBeyond = 8;
constexpr float kMarkerInset = 5;

constexpr float kCameraPitch = 52;
constexpr float kCameraDistance = 290;
constexpr float kViewMargin = 6;
constexpr float kLeastViewHeight = 96;
constexpr float kBoatSpeed = 5;

// Destination numbers count from 1, so number n takes entry n - 1. Kerbs, badges and the choice of
// livery share these colours.
constexpr Color kNumberColors[kMostDestinations] = {rgb(0xe5443a), rgb(0x2f80e4), rgb(0xf5b81e), rgb(0x35a850),
                                                    rgb(0xa458d8)};

/// Shows the whole length of the map on a screen of any shape.
class MapFraming final : public Component {
 public:
  explicit MapFraming(float width) : width_(width) {}

 private:
  void onFrame() override {
    Camera& camera = *object().get<Camera>();
    // A map of 8 columns is 160 + 12 = 172 wide. At an aspect of 2 that asks for a height of 86,
    // so the least height of 96 holds and the field of view comes to about 18.8 degrees.
    const float height = std::max(width_ / camera.aspect(), kLeastViewHeight);
    camera.fieldOfView = 2 * toDegrees(std::atan(height / 2 / kCameraDistance));
    // Follows the field of view, so it has to be set again after each change of it.
    camera.detailMagnification = magnificationOf(camera.fieldOfView);
  }

  float width_;
};

/// Shows its `sign` while the player holds the train.
class StopSign final : public Component {
 public:
  StopSign(Ref<TrainInColScripttconductor> train, Ref<SceneObject> sign) : train_(train), sign_(sign) {}

 private:
  void onFrame() override { sign_->setActive(train_->stoptrain); }

  Ref<TrainInColScripttconductor> train_;
  Ref<SceneObject> sign_;
};

/// The train of that kind whose colours come nearest to its number's.
int liveryNearest(TrainKind kind, Color wanted) {
  // Squared distance in red, green and blue. It serves only for comparison, so no root is needed.
  const auto difference = [&](int livery) {
    const Color body = liveryOf(kind, livery).body;
    return square(body.r - wanted.r) + square(body.g - wanted.g) + square(body.b - wanted.b);
  };
  int best = 0;
  // The strict comparison keeps the lower livery on a tie.
  for (int livery = 1; livery < kLiveryCount; ++livery) best = difference(livery) < difference(best) ? livery : best;
  return best;
}

// A corner radius of half the size makes a disc, as on the trains (58 and 29); the line ends use a
// rounded square. The face's radius shrinks by the rim, which keeps the rim even round the
// corners. `number` starts at 1.
ui::Node addBadge(ui::Node canvas, int number, float size, float cornerRadius) {
  constexpr float kRim = 5;
  const ui::Node badge = canvas.panel("Badge", kWhite, cornerRadius).size(Vec2(size)).shadow();
  badge.panel("Face", kNumberColors[number - 1], cornerRadius - kRim).inset(Vec2(kRim));
  theme::heading(badge, "Number", std::to_string(number), size * 0.62f, kWhite).singleLine();
  return badge;
}

class ConductorLevelBuilder {
 public:
  // plan_ refers into `level`, which must outlive the builder. board_ needs plan_ and canvas_
  // needs board_, so the order of the members matters.
  explicit ConductorLevelBuilder(const ConductorLevel& level)
      : level_(level),
        plan_(level.board),
        board_(plan_, {{-kBoardBeyond, -kBoardHalfDepth}, {plan_.length() + kBoardBeyond, kBoardHalfDepth}},
               kCameraDistance + 90),
        canvas_(ui::canvas(board_.root.addChild("Badges"))) {}

  SceneObject& build() {
    addCamera();
    board_.root.addChild("Input").add<InputManagerTrainInControlconductor>().lm = layerBit(kTappableTrainLayer);
    // Blockages carry the trains' tag, so whatever looks for that tag finds them as it finds a
    // train.
    for (const Ref<SceneObject>& blockage : board_.blockages) blockage->setTag(kTrainTag);
    for (const float river : plan_.rivers) addBoats(river);
    for (int row = 0; row < plan_.rows; ++row) {
      addLineEnd(row, false);
      addLineEnd(row, true);
    }

    auto& timetable = board_.root.addChild("Timetable").add<Trainconductormanagerconductor>();
    // Entries follow the level's order, as builders_ does, so index 0 is the level's first train
    // in both.
    for (const ConductorLevel::Train& train : level_.trains)
      timetable.Traindata.push_back({addTrain(train), train.departs});
    const auto manager = GameManagerTrainInControlconductor::instance;
    manager->startloadingpanel->findDescendant("StartBtn")
        ->get<ui::Button>()
        ->onClick.subscribe(timetable, &Trainconductormanagerconductor::startTimetable);
    if (!plan_.all(Mark::Lesson).empty()) addTutorial();
    showTip(level_.tip);
    return board_.root;
  }

 private:
  // A negative distance leads back onto the map: -5 gives x = 5 on the left and length - 5 on the
  // right.
  Vec3 beyondSide(int row, bool right, float distance) const {
    return {right ? plan_.length() + distance : -distance, 0, plan_.place(0, static_cast<float>(row)).z};
  }

  // Row 0 has 1 on the left and 2 on the right, row 1 has 3 and 4. Checkpoints and trains both use
  // this numbering, so a train's start can be matched to a line end.
  static int startNumber(int row, bool right) { return 2 * row + (right ? 2 : 1); }

  void addCamera() {
    SceneObject& middle = board_.stage.addChild("Middle", kRight * (plan_.length() / 2));
    const Quat view = euler(kCameraPitch, 0, 0);
    // The camera looks at the middle of the map from 290 away: at a pitch of 52 degrees, about 228
    // up and 179 back.
    const Vec3 back = view * kForward * -kCameraDistance;
    Camera& camera = board_.addCamera({middle.position() + back, view}, 22);
    camera.nearClip = kCameraDistance / 4;
    // Replaces the field of view of 22 given above as soon as frames run.
    camera.object().add<MapFraming>(plan_.length() + 2 * kViewMargin);
    GameManagerTrainInControlconductor::instance->mainCamera = camera.object();
    aimResultCamera(camera, middle, back * 0.7f);
  }

  void addBoats(float river) {
    for (const float side : {-1.f, 1.f}) {
      // A river in column 4 lies at x = 90, which gives variants 4 and 6, so its two boats differ.
      const int variant = static_cast<int>(river / kCellLength + side + 1);
      // The boats start at opposite ends and 9 apart across the river, so they pass side by side.
      SplineController& boat = board_.addBoat(river + side * 4.5f, side * 50, variant);
      boat.setSpeed(kBoatSpeed);
      boat.endBehavior = EndBehavior::StartOver;
    }
  }

  void addLineEnd(int row, bool right) {
    // Both lists need an entry for each row of the map.
    const int number = (right ? level_.rightNumbers : level_.leftNumbers)[row];
    // Two triggers stand at each line end: a narrow one 8 beyond the map, flagged as trainend, and
    // the destination at 32. Trains start at 44, outside both.
    for (const bool isEdge : {false, true}) {
      // The destinations stand side by side as one wall, which no strip leads round.
      const Pose pose = alongTrack(beyondSide(row, right, isEdge ? kEdgeBeyond : kDestinationBeyond));
      auto& checkpoint = addTrigger(board_.root, "Checkpoint", pose, {isEdge ? 2 : plan_.rowSpacing, 3, 1})
                             .add<cpposchangeconductor>();
      checkpoint.TrainPathNum = number;
      checkpoint.startpathnum = startNumber(row, right);
      checkpoint.trainend = isEdge;
      checkpoint.completecounter = static_cast<int>(level_.trains.size());
      // All checkpoints hold the same counter, so arrivals add up across the board to the number
      // of trains.
      checkpoint.CdTraincounter = arrivals_;
    }

    SceneObject& marker = board_.stage.addChild("Marker", beyondSide(row, right, -kMarkerInset));
    MeshBuilder kerbs;
    kerbs.paint(kNumberColors[number - 1], {.glow = 70});
    // The offset mirrors the kerbs: they cover x = -21 to 23 on the left, and the same stretch
    // about the other side of the map.
    for (const float side : {-3.3f, 3.3f}) kerbs.bevelBox({right ? 4 : -4, -0.4f, side}, {44, 0.5f, 1.5f}, 0.15f);
    marker.add<MeshRenderer>(kerbs.build()).castsShadows = false;
    addBadge(canvas_, number, 66, 14).with<WorldPin>(marker);
  }

  Consist addCars(const ConductorLevel::Train& plan) {
    const Ref<Spline> line = board_.tracks[plan.row]->lines[plan.entersFromRight ? 1 : 0];
    const float start = line->nearestDistance(beyondSide(plan.row, plan.entersFromRight, kStartBeyond));
    SceneObject& root = board_.root.addInactiveChild(fmt::format("Train{}", builders_.size() + 1));
    Consist train = Consist::on<TrainInControlTrainManagerconductor>(root, {line, start});
    // builders_ does not yet hold this train, so its size is the train's index. Kinds take turns
    // from one train to the next, beginning at a place set by the seed.
    const TrainKind kind = kTrainKinds[(plan_.seed + builders_.size()) % kTrainKinds.size()];
    const TrainLook look{kind, liveryNearest(kind, kNumberColors[plan.number - 1])};
    for (int car = 0; car < kCars; ++car) {
      addTrainCar(train.addCar<TrainInControlCarManagerconductor>("Body"), look, roleInTrain(car, kCars));
      // Each car gets a box, so a tap anywhere along the train can hit one. addTrain finds the
      // first car's by this name.
      addTrigger(train.body(car), "Handle", {}, kTappableBox).setLayer(kTappableTrainLayer);
    }
    equip(*root.get<TrainInControlTrainManager>(), board_.root);
    return train;
  }

  SceneObject& addTrain(const ConductorLevel::Train& plan) {
    const Consist train = addCars(plan);
    SceneObject& handle = *train.body(0).findChild("Handle");
    handle.setTag(kCheckedTag);
    auto& script = handle.add<TrainInColScripttconductor>();
    script.trainum = plan.number;
    script.startNum = startNumber(plan.row, plan.entersFromRight);
    equip(script, train, 0.3f);
    // Linked both ways: each box knows the script, and the script lists the colliders.
    for (const Ref<SceneObject>& box : addCrashColliders(train)) {
      box->add<conductortraincollision>().traininscrptcndctr = script;
      script.buggycol.push_back(box->get<Collider>());
    }

    auto& builder = handle.add<ConnectTracksconductor>();
    equip(builder, train, board_);
    builder.connectionInfo = handle.add<ConnectionInfoconductor>();
    builder.trainInColScriptt = script;
    // True for a train that enters from the right and so runs toward decreasing x.
    builder.leftTORight = plan.entersFromRight;
    builder.referencePoint = train.body(0).addChild("Nose", kForward * (kCarLength / 2));
    builder.lastCarSplineController = train.cars.back()->BackAxis;
    // Added only now, since addCars counts on the size from before.
    builders_.emplace_back(builder);

    const ui::Node badge = addBadge(canvas_, plan.number, 58, 29).with<WorldPin>(handle, Vec2(0, 62));
    const ui::Node sign = badge.panel("Stopped", theme::kCardBottom, 22).at(ui::kRight, {40, 0}, Vec2(44)).hidden();
    sign.icon("Icon", theme::icon(theme::Icon::Pause)).inset(Vec2(9));
    // The component sits on the badge and not on the sign, because it switches the sign itself on
    // and off.
    badge.with<StopSign>(script, sign.object());
    return train.manager->object();
  }

  // Both tutors refer to the first two trains, whichever of them they sit on, so a level with
  // lessons needs at least two.
  conductormodetutorial& addTutor(int train) {
    auto& tutor = builders_[train]->object().add<conductormodetutorial>();
    tutor.ConnectTracksconductorScrcipt = builders_[0];
    tutor.ConnectTracksconductorScrcipt2 = builders_[1];
    builders_[train]->trainInColScriptt->tutorialspeed = true;
    return tutor;
  }

  /// The lesson farthest to the left is the swipe, which leads to the row of the first train's number.
  void addTutorial() {
    const std::vector<BoardPlan::Placed> lessons = plan_.all(Mark::Lesson);
    for (const BoardPlan::Placed& lesson : lessons) addLessonTrigger(board_, lesson.position, 2);
    const Vec3 from = lessons.front().position;
    // The hand sweeps two cells on, to the row whose index is the number less 1: for number 2 and
    // a lesson at x = 30, to x = 70 in row 1. The map must have that number in that row.
    const Vec3 to{from.x + 2 * kCellLength, 0, plan_.place(0, static_cast<float>(level_.trains[0].number - 1)).z};

    conductormodetutorial& first = addTutor(0);
    first.handIcon1 = addHand(canvas_, builders_[0]->object(), board_.stage.addChild("SwipeEnd", to)).object();
    first.handIcon2 = addHand(canvas_, builders_[1]->object()).object();
    first.trackInfos = {{builders_[0]->connectionInfo, {}}};
    conductormodetutorial& second = addTutor(1);
    // The hand over the second train is shared: it is the first tutor's second icon and the second
    // tutor's first.
    second.handIcon1 = first.handIcon2;
    second.train2 = true;
  }

  const ConductorLevel& level_;
  const BoardPlan& plan_;
  Board board_;
  ui::Node canvas_;
  // Shared ownership lets the counter outlast the builder, which is gone once the level is built.
  std::shared_ptr<int> arrivals_ = std::make_shared<int>();
  std::vector<Ref<ConnectTracksconductor>> builders_;
};

}  // namespace

SceneObject& buildLevel(const ConductorLevel& level) { return ConductorLevelBuilder(level).build(); }

}  // namespace lumbreck::track_puzzle
