// What the conductor's scene adds to a level of the train manager: a train whose way the player changes by dragging
// its handle onto a branch, and a row of levers for the signals.
#include <fmt/core.h>

#include <cmath>

#include "content/modelling/mesh_builder.h"
#include "content/scenes/manager/manager_parts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/modes/manager/route_dragging.h"
#include "game/modes/manager/signals.h"
#include "game/modes/manager/tutorial.h"
#include "kits/spline/spline.h"

namespace lumbreck::manager {
namespace {

using tabletop::LinePlan;

/// Between the points of a rerouted train's route.
constexpr float kRouteStep = 4;
constexpr float kHandleRadius = 7;
constexpr float kHandleHeight = 3;
/// Where the handle is dropped, along the branch from the points.
constexpr float kMarkerAlongBranch = 30;
constexpr Vec3 kMarkerBox{14, 6, 14};
constexpr float kMarkerRadius = 7;
/// The choice closes as the train comes this near the points, before the part of its route that changes.
constexpr float kClosingMetres = 6 * kRouteStep;
constexpr Vec3 kTreadle{1, 3, 1};
constexpr Vec2 kLeverSize{270, 92};

/// The two ways of the train: its own, and the one that leaves it at the points. The other has one point more, so
/// that point n of the route and point n + 1 of the other way, and all that follow, pair off.
struct Ways {
  std::vector<Vec3> route;
  std::vector<Vec3> other;
  /// The last point that the two share.
  int branchIndex = 0;
  float pointsAlong = 0;
  Curve along;
  Curve branch;
};

LinePlan facing(const LinePlan& line, const Pose& heading) {
  const Course course = line.course();
  const float along = course.nearest(heading.position).along;
  return dot(course.poseAt(along).forward(), heading.forward()) > 0 ? line : line.reversed();
}

Curve curveOf(const LinePlan& line) { return Curve(line.knots(kBoard.scale)); }

Ways planWays(const LevelPlan& plan, const LevelPlan::Reroute& reroute) {
  const LevelPlan::Train& train = plan.trains[reroute.train];
  const LevelPlan::Junction& points = plan.junctions[reroute.junction];
  const float runOn = runOnBeyondEdge(plan);
  LinePlan through = extendedAtEdges(facing(plan.tracks[points.through], train.nose), runOn);
  const LinePlan& branchLine = plan.tracks[points.branch];
  const bool startsAtPoints = distance(branchLine.start().position, points.toe.position) < 1;
  LinePlan branch = extendedAtEdges(startsAtPoints ? branchLine : branchLine.reversed(), runOn);

  Ways ways{.along = curveOf(through), .branch = curveOf(branch)};
  const float step = kRouteStep * kBoard.scale;
  ways.pointsAlong = ways.along.distanceAt(ways.along.nearestParameter(points.toe.position * kBoard.scale));
  const int count = std::max(static_cast<int>(ways.along.length() / step) + 1,
                             static_cast<int>((ways.pointsAlong + ways.branch.length()) / step));
  // Both run on into the land beyond the edge for as long as the pairing needs.
  const float shortOfRoute = static_cast<float>(count - 1) * step - ways.along.length();
  if (shortOfRoute > 0) ways.along = curveOf(through.extended(0, shortOfRoute / kBoard.scale + 1));
  const float shortOfOther = static_cast<float>(count) * step - ways.pointsAlong - ways.branch.length();
  if (shortOfOther > 0) ways.branch = curveOf(branch.extended(0, shortOfOther / kBoard.scale + 1));

  ways.branchIndex = static_cast<int>(ways.pointsAlong / step);
  for (int index = 0; index <= count; ++index) {
    const float distance = static_cast<float>(index) * step;
    if (index < count) ways.route.push_back(ways.along.poseAt(distance).position);
    ways.other.push_back(distance <= ways.pointsAlong ? ways.along.poseAt(distance).position
                                                      : ways.branch.poseAt(distance - ways.pointsAlong).position);
  }
  return ways;
}

std::vector<Ref<SceneObject>> objectsOf(const Spline& spline) {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<ControlPoint>& point : spline.points()) objects.emplace_back(point->object());
  return objects;
}

/// Shows the way that the train will take.
class RouteArrows final : public Component {
 public:
  void onAfterFrame() override {
    const bool branches = firstOfOther->parent() == route.get();
    straight->setActive(!branches);
    branching->setActive(branches);
  }

  Ref<SceneObject> route;
  Ref<SceneObject> firstOfOther;
  Ref<SceneObject> straight;
  Ref<SceneObject> branching;
};

std::shared_ptr<Mesh> makeRing(Color color, float radius) {
  MeshBuilder mesh;
  mesh.paint(kWhite).disc(kUp * 0.15f, radius, kUp, 40);
  mesh.paint(color).disc(kUp * 0.25f, radius - 1, kUp, 40);
  mesh.paint(rgb(0x242a28)).disc(kUp * 0.35f, radius - 2.6f, kUp, 40);
  return mesh.build();
}

std::shared_ptr<Mesh> makeHandle(Color color) {
  MeshBuilder mesh;
  mesh.paint(rgb(0x3a3530)).bevelBox({0, 1.2f, 0}, {1.2f, 2.4f, 1.2f}, 0.2f);
  mesh.paint(kWhite).disc(kUp * 2.5f, kHandleRadius - 1.5f, kUp, 40);
  mesh.paint(color).disc(kUp * 2.6f, kHandleRadius - 2.5f, kUp, 40);
  return mesh.shadeGround(1, 0.2f).build();
}

/// The place onto which the handle is dropped, which goes as the train nears the points.
void addChoice(Workshop& level, const Ways& ways, const Team& team) {
  const Pose onBranch = ways.branch.poseAt(kMarkerAlongBranch * kBoard.scale);
  const Pose place{onBranch.position / kBoard.scale, onBranch.rotation};
  SceneObject& choice =
      level.board.addTrigger(fmt::format("{}", ways.branchIndex), place, kMarkerBox, std::string(kRerouteTag));
  choice.addChild("Ring").add<MeshRenderer>(makeRing(team.color, kMarkerRadius)).castsShadows = false;
  choice.findChild("Ring")->setLocalScale(kBoard.scale);
  level.board.keepClear(Patch::disc(place.position, kMarkerRadius + 2));

  const Pose closing = ways.along.poseAt(ways.pointsAlong - kClosingMetres * kBoard.scale);
  level.board.addTrigger("Closing", {closing.position / kBoard.scale, closing.rotation}, kTreadle)
      .add<StartcolliiderOff>()
      .StopCol = choice;
}

void addHandle(Workshop& level, Vec3 place, const Team& team) {
  const Vec3 rest = place + kUp * kHandleHeight;
  SceneObject& handle = level.board.addTapArea("Handle 1", rest, kHandleRadius);
  handle.add<RigidBody>(Motion::Kinematic);
  SceneObject& face = handle.addChild("Face", -kUp * (kHandleHeight * kBoard.scale));
  face.setLocalScale(kBoard.scale);
  face.add<MeshRenderer>(makeHandle(team.color));
  level.board.keepClear(Patch::disc(rest, kHandleRadius + 3));
  auto& drag = handle.add<dragObj>();
  drag.realpos = level.board.root.addChild("HandleRest", rest * kBoard.scale);
  addBadge(tabletop::addPin(level.canvas, "HandleBadge", face, Vec2(44)), team);
}

/// Lights a lever as its signal shows.
class LeverLamp final : public Component {
 public:
  void onAfterFrame() override { lamp->color = signal->StopBool ? theme::kGood : theme::kBad; }

  Ref<Signal> signal;
  Ref<ui::Image> lamp;
};

}  // namespace

void addReroute(Workshop& level) {
  if (!level.series.isConductors || !level.plan.reroute) return;
  const LevelPlan::Reroute& reroute = *level.plan.reroute;
  const Ways ways = planWays(level.plan, reroute);
  const Team& team = kTeams[level.plan.trains[reroute.train].team];
  SceneObject& route = level.board.root.addChild("Route");
  level.reroutedLine = Spline::through(route, ways.route);
  SceneObject& other = level.board.root.addChild("OtherWay");
  const Spline& otherLine = Spline::through(other, std::span(ways.other).subspan(1));

  auto& conductor = level.board.root.add<trainconductor>();
  conductor.trainsplin = route;
  conductor.changesplin = other;
  conductor.Trainsplinepoints = objectsOf(*level.reroutedLine);
  conductor.changepoints = objectsOf(otherLine);

  const LevelPlan::Junction& points = level.plan.junctions[reroute.junction];
  auto& arrows = level.board.root.add<RouteArrows>();
  arrows.route = route;
  arrows.firstOfOther = conductor.changepoints[ways.branchIndex];
  arrows.straight = addArrow(level, points.through, points.toe, team.color);
  arrows.branching = addArrow(level, points.branch, points.toe, team.color);
  arrows.branching->setActive(false);
  addChoice(level, ways, team);
  addHandle(level, reroute.handle, team);
}

void addLevers(Workshop& level) {
  if (!level.series.isConductors || level.plan.signals.size() < 2) return;
  const Ref<StopSecond_Trigger> box = level.board.root.findDescendant("Signal 1")->get<StopSecond_Trigger>();
  const int levers = static_cast<int>(level.plan.signals.size()) - 1;
  const ui::Node frame = theme::card(level.canvas, "SignalBox")
                             .at(ui::kTop, {0, -18}, {(kLeverSize.x + 16) * static_cast<float>(levers) + 16, 124});
  const ui::Node row = frame.row("Levers", 16).inset(Vec2(16));
  for (int number = 2; number <= levers + 1; ++number) {
    const std::string signal = fmt::format("Signal {}", number);
    const ui::Node lever = theme::button(row, fmt::format("Lever {}", number), signal).size(kLeverSize);
    lever.onClick(box, &StopSecond_Trigger::trainTriggerControl, signal);
    auto& lamp = lever.object().add<LeverLamp>();
    lamp.signal = level.board.root.findDescendant(signal)->get<Signal>();
    const ui::Node housing = lever.image("Lamp", theme::discSprite()).at(ui::kLeft, {20, 0}, Vec2(44));
    lamp.lamp = housing.image("Light", theme::glowSprite()).inset(Vec2(4));
  }
}

}  // namespace lumbreck::manager
