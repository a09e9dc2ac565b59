/*
 * Lays a guided first round over a level that already has its gates and trains. Two triggers on
 * the first train's track carry the same script, one where the train comes into view and one past
 * the crossing, while four pinned buttons stand in for taps on the first two gates. The clicks run
 * through `closing`, then `opening`, and finish at `ending`.
 */
#include "content/scenes/traffic/traffic_parts.h"
#include "game/modes/traffic/road_signals.h"
#include "game/modes/traffic/traffic_level_data.h"
#include "game/modes/traffic/tutorial.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"

namespace lumbreck::traffic {
namespace {

/// The train is halted with its nose this far out of its tunnel, as soon as it is seen, and again with its tail this
/// far beyond the crossing.
constexpr float kInViewMetres = 12;
constexpr float kClearMetres = 9;

/// A button over the gate, which the player takes for the gate itself.
ui::Node addStep(const Workshop& level, trafficLight& gate, std::string text) {
  const ui::Node step = tabletop::addPin(level.canvas, "LessonBtn", gate.object(), Vec2(200)).touchable().hidden();
  tabletop::addPointer(step, std::move(text), gate.object().position().z > 0);
  return step;
}

}  // namespace

void addLesson(Workshop& level) {
  trafficLight& first = *level.gates[0];
  trafficLight& second = *level.gates[1];
  // With its collider off a gate takes no taps, so the pinned buttons are the way to work it.
  for (trafficLight* gate : {&first, &second}) gate->object().get<Collider>()->setEnabled(false);
  const ui::Node closeFirst = addStep(level, first, "A train is coming! Tap to close this gate.");
  const ui::Node closeSecond = addStep(level, second, "Now close the gate on the other side.");
  const ui::Node openFirst = addStep(level, first, "The line is clear. Tap to open the gate.");
  const ui::Node openSecond = addStep(level, second, "And this one. The next train is up to you!");

  const LevelPlan::Train& train = level.plan.trains.front();
  const Course track = level.plan.tracks[train.track].course();
  const float crossing = track.nearest(level.plan.lanes[0].gates[0].crossings[0].place).along;
  const float way = train.runsBackward ? -1 : 1;
  const auto addScript = [&](const char* name, float along) -> TrafficTutorialScript& {
    SceneObject& trigger = level.board.addTrigger(name, track.poseAt(along), {1, 3, 1});
    auto& script = trigger.add<TrafficTutorialScript>();
    script.Traficlight1 = first;
    script.traficlight2 = second;
    script.TrafficLvlDataScript = level.data;
    // `addRailway` appends the trains in the plan's order, so the front one is the same train as
    // `train` above.
    script.trainCtrlrz = level.data.Trains.front()->get<TrainAiControllerzz>();
    script.tutorialT1Close = closeFirst;
    script.tutorialT2Close = closeSecond;
    script.tutorialT1Open = openFirst;
    script.tutorialT2Open = openSecond;
    return script;
  };
  const float inView = tabletop::kRailTunnelLength + kInViewMetres;
  // Distances along a course count from its start, so a train that runs backward comes into view
  // near the far end.
  TrafficTutorialScript& closing = addScript("tutorialTClose", train.runsBackward ? track.length() - inView : inView);
  // The nose meets the trigger, so the train's own length is added: 40 m of train and a crossing
  // at 80 give 80 + 40 + 9 = 129, or 31 when it runs backward.
  TrafficTutorialScript& opening = addScript("tutorialTOpen", crossing + way * (train.make.metres() + kClearMetres));

  auto& ending = level.board.root.add<StopTutorial>();
  ending.Traficlight1 = first;
  ending.traficlight2 = second;
  ending.TrafficLvlDataScript = level.data;
  ending.tutorialobjtsPanel = {openSecond, closing.object(), opening.object()};
  closeFirst.onClick(closing, &TrafficTutorialScript::Close1);
  closeSecond.onClick(closing, &TrafficTutorialScript::Close2);
  openFirst.onClick(opening, &TrafficTutorialScript::open1);
  openSecond.onClick(ending, &StopTutorial::tutorialstop2);
}

}  // namespace lumbreck::traffic
