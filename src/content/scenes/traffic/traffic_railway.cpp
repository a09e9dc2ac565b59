/*
 * Builds the tracks, their tunnels, and the trains with their warnings. Each train gets a line of
 * its own that runs on beyond the board at both ends, so that it can start out of sight and, if it
 * returns, come back or set out again from there. The extra length also does the timing: it is
 * speed times seconds, so a treadle on it is passed a set time before the train reaches the edge.
 * Trains are left inactive and handed to `level.data` with their start times.
 */
#include <algorithm>

#include "content/modelling/mesh_builder.h"
#include "content/scenes/traffic/traffic_parts.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/render/mesh_renderer.h"
#include "game/modes/traffic/line_triggers.h"
#include "game/modes/traffic/traffic_level_data.h"
#include "game/theme/motion.h"
#include "game/world/ai_trains/ai_train_collision.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "game/world/events/scene_switches.h"
#include "kits/spline/spline.h"

namespace lumbreck::traffic {
namespace {

using Then = LevelPlan::Train::Then;

constexpr float kScale = kBoard.scale;
/// From a train's warning until it reaches the board's edge.
constexpr float kWarningSeconds = 3;
/// From a train's setting out until its warning.
constexpr float kRunUpSeconds = 0.3f;
constexpr Vec3 kTreadle{1, 3, 1};
constexpr float kTunnelHalfWidth = 2.7f;
constexpr float kChevronSpacing = 7;

/// Lights its children in a wave that runs from the first to the last.
class Chaser final : public Component {
 public:
  void onFrame() override {
    constexpr double kStepsPerSecond = 9;
    constexpr int kWavelength = 4;
    // Every fourth child is dark, and the dark ones move on by one with each step: at step 5 they
    // are 1, 5, 9 and so on.
    const int step = static_cast<int>(Time::now() * kStepsPerSecond);
    for (int index = 0; index < object().childCount(); ++index) {
      object().child(index).setActive(index % kWavelength != step % kWavelength);
    }
  }
};

void addChevrons(const Workshop& level, SceneObject& warning, const Course& track) {
  MeshBuilder mesh;
  const Outline chevron{{0, 1.6f}, {2.1f, -0.4f}, {2.1f, -1.9f}, {0, 0}, {-2.1f, -1.9f}, {-2.1f, -0.4f}};
  const auto shape = mesh.paint(rgb(0xffc21f)).polygon(layerAt(chevron, kUp * 0.15f)).build();
  const auto material = Material::unlit(kWhite, Blend::Opaque);
  SceneObject& chevrons = level.board.addModel("Chevrons");
  chevrons.add<Chaser>();
  chevrons.setParent(warning);
  const float margin = tabletop::kRailTunnelLength;
  // `Chaser` goes by the order of the children, so adding them along the course makes the wave run
  // the way the train does.
  for (const float along : spacedAlong(margin, track.length() - margin, kChevronSpacing)) {
    const Pose pose = track.poseAt(along);
    chevrons.addChild("Chevron", pose.position, pose.rotation).add<MeshRenderer>(shape, material).castsShadows = false;
  }
}

/// A sign over the tunnel, a horn, and arrows along `line`. It goes out by itself once the train is in view.
SceneObject& addWarning(const Workshop& level, const tabletop::LinePlan& line, const LevelPlan::Train& train) {
  SceneObject& warning = level.board.root.addInactiveChild("Warning");
  // At 20 m/s this is 3 + 53.3 / 20, or about 5.7 seconds, when the nose is a third of the board's
  // width past the edge.
  warning.add<DelayOff>(kWarningSeconds + (kBoard.metres.x / 3) / train.speed);
  const sounds::Path horn = train.make.kind == TrainKind::Steam
                                ? sounds::kSteamWhistle
                                : sounds::kHorns[static_cast<std::size_t>(train.make.kind) % sounds::kHorns.size()];
  sounds::addSource(warning, horn, 0.5f).playOnEnable = true;
  addChevrons(level, warning, line.course());
  SceneObject& hill = warning.addChild("Hill", line.start().at({0, 9, 10}) * kScale);
  const ui::Node sign = tabletop::addPin(tabletop::addLevelCanvas(warning), "TrainComing", hill, Vec2(112));
  sign.with<theme::Pulse>(0.12f).panel("Rim", kWhite, 56);
  sign.panel("Face", rgb(0xffc21f), 50).inset(Vec2(6));
  sign.icon("Train", theme::icon(theme::Icon::Train), theme::kDarkText).inset(Vec2(22));
  return warning;
}

// A train that comes again needs a treadle at the far end alone; one that comes back needs one at
// both ends, and one that is gone needs none.
void addRunEnds(const Workshop& level, const LevelPlan::Train& train, const tabletop::LinePlan& run,
                TrainAiControllerzz& follower) {
  follower.OnFarward = true;
  follower.setposition = train.then == Then::Again;
  if (train.then == Then::Gone) return;
  level.board.addTrigger("FarEnd", run.end(), kTreadle).add<Trainrestarter>().TrainAiCtrlr = follower;
  if (train.then != Then::Back) return;
  level.board.addTrigger("NearEnd", run.start(), kTreadle).add<Trainrestarter>().TrainAiCtrlr = follower;
}

// The first train on a track is told by its address, so `train` must be the element of
// `level.plan.trains` itself and not a copy.
void addIndicators(const Workshop& level, const LevelPlan::Train& train, const tabletop::LinePlan& line) {
  const float lead = train.speed * kWarningSeconds;
  const tabletop::LinePlan approach = line.extended(lead, lead);
  // The first train's warning serves those that follow it on its track. A lesson announces its train itself, while
  // the gates wait for its taps: a warning then would ask for taps on gates that do not answer yet.
  const bool isFirstOnTrack = &*std::ranges::find(level.plan.trains, train.track, &LevelPlan::Train::track) == &train;
  const bool isLessonTrain = level.plan.teaches && &train == &level.plan.trains.front();
  if (isFirstOnTrack && !isLessonTrain) {
    auto& coming = level.board.addTrigger("Coming", approach.start(), kTreadle).add<trainIdicator>();
    coming.RightIndicator = addWarning(level, line, train);
    coming.RightIndiBool = true;
  }
  if (train.then != Then::Back) return;
  auto& returning = level.board.addTrigger("Returning", approach.end(), kTreadle).add<trainIdicator>();
  // The reversed line puts the sign and the first arrows at the far edge, where the train now
  // comes in.
  returning.LefttIndicator = addWarning(level, line.reversed(), train);
  returning.LeftIndiBool = true;
}

void addScheduledTrain(Workshop& level, const LevelPlan::Train& plan) {
  const tabletop::LinePlan& track = level.plan.tracks[plan.track];
  const tabletop::LinePlan line = plan.runsBackward ? track.reversed() : track;
  // At 20 m/s the nose starts 66 m before the edge, and after 0.3 seconds it passes the warning
  // treadle at 60 m.
  const float noseBeforeEdge = plan.speed * (kWarningSeconds + kRunUpSeconds);
  const float clear = plan.make.metres() + plan.speed * kRunUpSeconds;
  const float rest = plan.speed * plan.restSeconds;
  // One that comes back needs room to be warned of from the far side too, and rests half on the way out.
  const float before = noseBeforeEdge + clear + (plan.then == Then::Back ? rest / 2 : 0);
  // The rest is driven, not stood out: 5 seconds at 20 m/s add 100 m of line. A train that comes
  // again has it all beyond the far edge.
  const float after = plan.then == Then::Back ? before : clear + rest;
  // One second of line past the run at either end, so that a train meets the treadle there before
  // its line stops.
  const float overrun = plan.speed;
  const tabletop::LinePlan whole = line.extended(before + overrun, after + overrun);
  Spline& spline = Spline::ofKnots(level.board.root.addChild("Line"), whole.knots(kScale));

  // For 40 m of train at 20 m/s that does not return, the edge lies 132 m along the line and the
  // nose 66, which leaves 26 m of line behind the tail.
  const TrainStart start{spline, (before + overrun - noseBeforeEdge) * kScale};
  const tabletop::BoardTrain train = addTrain(level.board, start, plan.make, Solidity::Solid);
  train.root.setActive(false);
  train.root.add<AiTrainCollision>().trainAIMangr = train.root;
  train.consist.manager->Speed = plan.speed * kScale;
  train.follower.AiTrainStartBool = true;
  addRunEnds(level, plan, line.extended(before, after), train.follower);
  addIndicators(level, plan, line);
  // `Trains` and `TrainOntime` are matched by index, so the two must grow together.
  level.data.Trains.emplace_back(train.root);
  level.data.TrainOntime.push_back(plan.afterSeconds);
}

}  // namespace

void addRailway(Workshop& level) {
  for (const tabletop::LinePlan& track : level.plan.tracks) {
    level.board.addTrack(track.extended(-4, -4).course());
    // The reversed line's start serves as the far edge, so that both poses face into the board.
    for (const Pose& edge : {track.start(), track.reversed().start()}) {
      level.board.addTunnel(edge, tabletop::kRailTunnelLength, kTunnelHalfWidth);
    }
  }
  for (const LevelPlan::Train& train : level.plan.trains) addScheduledTrain(level, train);
}

}  // namespace lumbreck::traffic
