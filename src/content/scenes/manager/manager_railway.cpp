/*
 * Turns a level's plan into rails, points, signals, tunnels and sheds, with the triggers that
 * trains run into and the areas that the player taps. A track is laid twice: as rails to look at,
 * and as a spline for trains to follow, which runs on past the board's edge. The splines go into
 * the workshop in the order of the plan's tracks, so that a track's number finds its spline.
 * Junctions and trains rely on that, so the tracks must be laid before either. Plan positions are
 * in board units and are multiplied by `kBoard.scale` where they meet splines.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/modelling/mesh_builder.h"
#include "content/scenery/palette.h"
#include "content/scenes/manager/manager_parts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/modes/manager/arrivals.h"
#include "game/modes/manager/junctions.h"
#include "game/modes/manager/signals.h"
#include "game/theme/click_sound.h"
#include "kits/spline/spline.h"

namespace lumbreck::manager {
namespace {

using Junction = LevelPlan::Junction;

constexpr Vec3 kTreadle{1, 3, 0.6f};
constexpr float kTapRadius = 12;
constexpr float kArrowLength = 27;
// The treadle lies this far before the toe, so that a train meets it before it meets the points.
constexpr float kSpringTreadleLead = 6;
constexpr float kSignalOffset = 6.5f;
constexpr float kSignalRadius = 4.3f;
/// The levels before this one teach, and their signals put away hints.
constexpr int kFirstUntaughtIndex = 3;
/// How far every line runs on beyond the board, past the last train that waits there.
constexpr float kRunOn = 130;
/// The rails end inside the tunnel, short of the cut edge.
constexpr float kRailsShortOfEdge = 4;
constexpr float kTunnelHalfWidth = 2.7f;
// Teams are indices into `kTeams`, from 0, so this matches no train's team.
constexpr int kNoTeam = -1;

/// Sounds whenever the lamp or arrow that it is on goes out at a tap.
class SwitchSound final : public Component {
 public:
  explicit SwitchSound(sounds::Path sound) : sound_(sound) {}

  // Asks for the object's own switch. An object that goes dark because a parent was hidden still
  // has its own switch on, and stays silent.
  void onDisable() override {
    if (!object().isActiveSelf()) theme::playInterfaceSound(sound_, 0.8f);
  }

 private:
  sounds::Path sound_;
};

void layTracks(Workshop& level) {
  for (const tabletop::LinePlan& line : level.plan.tracks) {
    // The negative length shortens the rails by 4 at the edge, while the spline below, from the
    // same line, is lengthened there.
    level.board.addTrack(extendedAtEdges(line, -kRailsShortOfEdge).course());
    SceneObject& object = level.board.root.addChild("Line");
    level.splines.emplace_back(
        Spline::ofKnots(object, extendedAtEdges(line, runOnBeyondEdge(level.plan)).knots(kBoard.scale)));
  }
}

// Takes `place` in board units and gives the nearest control point, or the first of several
// equally near. The spline must have at least one point.
Ref<ControlPoint> pointAt(const Spline& spline, Vec3 place) {
  return *std::ranges::min_element(spline.points(), {}, [&](const Ref<ControlPoint>& point) {
    return distance(point->position(), place * kBoard.scale);
  });
}

/// Lies flat over `track`, from the points onward.
void drawArrow(MeshBuilder& mesh, const Course& track, const Pose& toe, float halfWidth, float height) {
  constexpr float kHead = 6;
  const float from = track.nearest(toe.position).along;
  // The arrow follows the toe's heading, whichever way the track was drawn. With the toe at 50
  // along a track that runs against it, `way` is -1 and the neck lies at 50 - 21 = 29.
  const float way = dot(track.poseAt(from).forward(), toe.forward()) > 0 ? 1 : -1;
  const float neck = from + way * (kArrowLength - kHead);
  Points shaft;
  for (const float along : stepsAlong(0, kArrowLength - kHead, 2)) {
    shaft.push_back(track.pointAt(from + way * along) + kUp * height);
  }
  mesh.sweep({{-halfWidth, 0}, {halfWidth, 0}}, shaft, {.closed = false});
  // What the half width has over 1 widens the head on all sides. At 1.05 the head is 3.1 to each
  // side and 6.1 long from the neck; at 1.6 it is 4.2 and 7.2, so the second shows round the
  // first.
  const float rim = halfWidth - 1;
  const auto head = mesh.at({track.pointAt(neck) + kUp * height, lookRotation(track.poseAt(neck).forward() * way)});
  mesh.triangle({-3 - 2 * rim, 0, -rim}, {0, 0, kHead + 2 * rim}, {3 + 2 * rim, 0, -rim});
}

}  // namespace

SceneObject& addArrow(Workshop& level, int track, const Pose& toe, Color color) {
  const Course course = level.plan.tracks[track].course();
  SceneObject& arrow = level.board.addModel("Arrow");
  MeshBuilder mesh;
  drawArrow(mesh.paint(color), course, toe, 1.05f, 0.5f);
  arrow.add<MeshRenderer>(mesh.build(), Material::unlit(kWhite, Blend::Opaque)).castsShadows = false;
  // The wider, dark arrow lies at 0.3, under the coloured one at 0.5, so that just its rim is
  // seen. As a child it is shown and hidden along with the arrow.
  drawArrow(mesh.paint(rgb(0x10301a)), course, toe, 1.6f, 0.3f);
  arrow.addChild("Rim").add<MeshRenderer>(mesh.build(), Material::unlit(kWhite, Blend::Opaque)).castsShadows = false;
  return arrow;
}

namespace {

/// A ring round the points, which says that they can be tapped.
void addPad(Workshop& level, Vec3 center) {
  constexpr float kRadius = 10;
  MeshBuilder mesh;
  // The dark disc is smaller by 1 and lies higher by 0.1, which leaves a white ring of width 1.
  mesh.paint(kWhite).disc(kUp * 0.1f, kRadius, kUp, 32);
  mesh.paint(rgb(0x33403c)).disc(kUp * 0.2f, kRadius - 1, kUp, 32);
  level.board.addModel("Pad", {flattened(center)}).add<MeshRenderer>(mesh.build()).castsShadows = false;
  // Shifted towards the player, where scenery would stand in front of the pad: the patch ends at
  // the pad's edge on the far side, 10 from the centre, and reaches 16 on the near side.
  level.board.keepClear(Patch::disc(center - 3.f * kForward, kRadius + 3));
}

void addTappedPoints(Workshop& level, const Junction& junction, JunctionSwitch& blades, int number) {
  addPad(level, junction.corner);
  SceneObject& area = level.board.addTapArea(fmt::format("Points {}", number), junction.corner, kTapRadius);
  area.setTag(std::string(kJunctionTapTag));
  auto& points = area.add<Change_Path>();
  points.path = blades;
  // Right and left don't tell the side here: `Right_Path` is the arrow along the through track and
  // `Left_Path` the one along the branch. The through arrow shows first.
  points.Right_Path = addArrow(level, junction.through, junction.toe, kWhite.shaded(0.92f));
  points.Left_Path = addArrow(level, junction.branch, junction.toe, kWhite.shaded(0.92f));
  // Must come before the sounds are added, or putting this arrow away while the level is built
  // would count as a tap.
  points.Left_Path->setActive(false);
  for (const Ref<SceneObject>& arrow : {points.Right_Path, points.Left_Path})
    arrow->add<SwitchSound>(sounds::kTileMove);
  // Lies on the toe itself and leads back to the points, so that whatever meets the trigger can
  // find the switch it belongs to.
  level.board.addTrigger("Lock", junction.toe, kTreadle, std::string(kJunctionLockTag)).add<pathdata>().cp = points;
}

void addJunctions(Workshop& level) {
  int number = 0;
  for (const Junction& junction : level.plan.junctions) {
    const Ref<ControlPoint> through = pointAt(*level.splines[junction.through], junction.toe.position);
    SplineConnection::join({through, pointAt(*level.splines[junction.branch], junction.toe.position)});
    // A junction gets its join and its blades whatever its working. Tapped ones then get a pad,
    // arrows and a lock, and sprung ones a treadle and a fixed arrow. The number counts tapped
    // junctions alone, from 1.
    auto& blades = through->object().add<JunctionSwitch>();
    if (junction.working == Junction::Working::Tapped) addTappedPoints(level, junction, blades, ++number);
    if (junction.working != Junction::Working::Sprung) continue;
    const Pose treadle{junction.toe.at(-kForward * kSpringTreadleLead), junction.toe.rotation};
    level.board.addTrigger("Treadle", treadle, kTreadle).add<AutoChangeTrackScript>().path = blades;
    addArrow(level, junction.branch, junction.toe, kWhite);
  }
}

// Picks the kind of signal. Outside the conductor's series the level decides: index 2 still gets
// `Stop_Trigger` and index 3 gets `StopSecond_Trigger`. In the conductor's series the first signal
// gets the second kind and the later ones the first kind, with audio sources of their own.
Signal& addSignalRules(const Workshop& level, SceneObject& area, const tabletop::TapLamp& lamp, int number) {
  // The conductor works the signals after the first from its levers, which only reach the signals that sound.
  if (level.series.isConductors ? number == 1 : level.index >= kFirstUntaughtIndex) {
    // The sounds are crossed because they play when a lamp goes out: the go lamp goes out as the
    // signal changes to stop.
    lamp.go.add<SwitchSound>(sounds::kToyTrainStop);
    lamp.stop.add<SwitchSound>(sounds::kToyTrainStart);
    return area.add<StopSecond_Trigger>();
  }
  auto& signal = area.add<Stop_Trigger>();
  signal.trainstart = sounds::addSource(area, sounds::kToyTrainStart);
  signal.trainstop = sounds::addSource(area, sounds::kToyTrainStop);
  return signal;
}

void addSignal(Workshop& level, const Pose& line, int number) {
  // Behind the track, where it hides no train; beside one that runs away from the player, on the outer side.
  const Vec3 wanted = kForward + kRight * (line.position.x < 0 ? -0.3f : 0.3f);
  // The sign of the dot product picks the side. For a line that runs straight away from the player
  // at x = 10 it is 0.3, so the lamp stands to the right; at x = -10 it is -0.3, so it stands to
  // the left. Both are the outer side.
  const Vec3 foot = line.at(kRight * (dot(line.right(), wanted) > 0 ? kSignalOffset : -kSignalOffset));
  const tabletop::TapLamp lamp = tabletop::addTapLamp(level.board.addModel("Lamp"), foot, kSignalRadius, line, 8);
  level.board.keepClear(Patch::disc(foot, 8));

  SceneObject& area = level.board.addTapArea(fmt::format("Signal {}", number), foot + kUp * 5.f, kTapRadius);
  area.setTag(std::string(kTrainTapTag));
  Signal& signal = addSignalRules(level, area, lamp, number);
  signal.LightON = lamp.go;
  signal.LightOFF = lamp.stop;
  constexpr Vec3 kStopBox{1, 3, 3};
  signal.TriggerCol = level.board.addTrigger("Stop", line, kStopBox, "Stop");
  signal.TriggerCol->add<TRainTriggerCube>();
  // Just the collider is off, so the box stops nothing until it is switched on. The "cleartrain"
  // box at the same place stays on throughout.
  signal.TriggerCol->get<BoxCollider>()->setEnabled(false);
  level.board.addTrigger("Passed", line, kStopBox, "cleartrain");
}

/// From the edge at z = 0 to its door.
std::shared_ptr<Mesh> makeShed(Color color) {
  constexpr float kLength = tabletop::kRailTunnelLength;
  constexpr float kHalfWidth = 6;
  constexpr float kEaves = 6.2f;
  constexpr float kRidge = 9;
  MeshBuilder mesh;
  mesh.paint(kPaving).bevelBox({0, 0.1f, kLength / 2 + 1.5f}, {2 * kHalfWidth + 4, 0.4f, kLength + 3}, 0.1f);
  mesh.paint(rgb(0xeadfc8))
      .extrudeZ(symmetricOutline({{0, kRidge}, {kHalfWidth, kEaves}, {kHalfWidth, 0}, {0, 0}}), 0.3f, kLength);
  mesh.paint(color).box({0, 3.3f, kLength}, {7.4f, 6.6f, 0.3f});
  // Deeper than the coloured frame by 0.1 at front and back, so that the dark opening isn't hidden
  // in it. The frame shows 0.9 wide at the sides and 0.7 high on top.
  mesh.paint(rgb(0x0d0c0e)).box({0, 2.95f, kLength}, {5.6f, 5.9f, 0.5f});
  // Roof, ribs and windows are written for the side where x is positive and repeated on the other.
  mesh.mirrored([&] {
    const Vec2 overhang{kHalfWidth + 0.9f, kEaves - 0.4f};
    const Outline slope{{0, kRidge}, overhang, overhang + Vec2(0, 0.5f), {0, kRidge + 0.5f}};
    mesh.paint(color).extrudeZ(slope, 0, kLength + 0.8f);
    for (const float z : stepsAlong(0.3f, kLength + 0.5f, 3.8f)) {
      const auto rib = mesh.at(kUp * 0.15f);
      mesh.paint(color.shaded(0.8f)).extrudeZ(slope, z - 0.25f, z + 0.25f);
    }
    for (const float z : spacedAlong(1, kLength - 1, 4)) {
      mesh.paint(kWindowGlass, kGlass).panel({kHalfWidth + 0.05f, 3.2f, z}, {2.2f, 3}, kRight);
    }
  });
  mesh.paint(kOffWhite).box({0, kRidge + 0.55f, kLength / 2 + 0.4f}, {0.9f, 0.4f, kLength + 0.8f});
  return mesh.shadeGround(2, 0.25f).build();
}

void addShed(Workshop& level, const Pose& edge, const Team& team) {
  SceneObject& shed = level.board.addModel("Shed", {flattened(edge.position), edge.rotation});
  shed.add<MeshRenderer>(makeShed(team.color));
  level.board.keepClear(Patch::rectangle({edge.at(kForward * 10.f), edge.rotation}, {26, 28}));
  SceneObject& ridge = shed.addChild("Ridge", {0, 9.5f, tabletop::kRailTunnelLength / 2});
  // `addBadge` takes its measures from its parent, so the pin must have its size of 62 first.
  addBadge(tabletop::addPin(level.canvas, "ShedBadge", ridge, Vec2(62)), team);
}

}  // namespace

// The two ends are judged apart, so a branch that begins at a junction inside the board keeps that
// end where it is.
tabletop::LinePlan extendedAtEdges(const tabletop::LinePlan& line, float metres) {
  return line.extended(kBoard.isOnEdge(line.start().position) ? metres : 0,
                       kBoard.isOnEdge(line.end().position) ? metres : 0);
}

// If the farthest nose waits 40 beyond the edge, the result is 170. Trains on the board don't
// shorten it, since the search starts at 0.
float runOnBeyondEdge(const LevelPlan& plan) {
  float farthest = 0;
  for (const LevelPlan::Train& train : plan.trains) {
    farthest = std::max(farthest, kBoard.metresBeyondEdge(train.nose.position));
  }
  return farthest + kRunOn;
}

void addRailway(Workshop& level) {
  layTracks(level);
  addJunctions(level);
  // Counts from 1, in the plan's order. The order matters in the conductor's series, where number
  // 1 is worked differently from the rest.
  int number = 0;
  for (const Pose& line : level.plan.signals) addSignal(level, line, ++number);
}

LevelComplete& addPortals(Workshop& level) {
  auto& arrivals = level.board.root.addChild("Arrivals").add<LevelComplete>();
  arrivals.LevelCompletCounter = static_cast<int>(level.plan.trains.size());
  int number = 0;
  for (const LevelPlan::Portal& portal : level.plan.portals) {
    if (portal.team) {
      addShed(level, portal.edge, kTeams[*portal.team]);
    } else {
      level.board.addTunnel(portal.edge, tabletop::kRailTunnelLength, kTunnelHalfWidth);
    }
    // Far enough out for the longest train that belongs here to be indoors when it gets there.
    float beyond = 0;
    for (const LevelPlan::Train& train : level.plan.trains) {
      // A portal without a team equals no train's team, so its detector stays on the edge. For a
      // shed whose longest train measures 60, it lies 60 less one car's length outside.
      if (train.team == portal.team) beyond = std::max(beyond, train.make.metres() - kCarLength);
    }
    const Pose end{portal.edge.at(-kForward * beyond), portal.edge.rotation};
    auto& detector = level.board.addTrigger("End", end, kTreadle).add<traindetector>();
    detector.TrainPathNum = portal.team.value_or(kNoTeam);
    // Portals count from 1 here. `addRules` gives a train the plan's portal index plus 1, so index
    // 2 is number 3 in both places.
    detector.startpathnum = ++number;
    detector.arrivals = arrivals;
  }
  return arrivals;
}

}  // namespace lumbreck::manager
