/*
 * Places the signal that guards a hazard and measures the track around it. addHazardSignal builds
 * on addStopSignal, adding the triggers at the warning distance, and returns a component holding
 * the red and green lamps; clearedBy passes these to the vehicle whose rules change them. The two
 * track helpers only read the layout, so features can use them while planning.
 */
#include "content/scenes/driving/features/hazards/stop_signal.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/scenery/lineside.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/physics/collider.h"
#include "game/world/ai_trains/ai_train_collision.h"
#include "game/world/guidance/hint_triggers.h"

namespace lumbreck {
namespace {

constexpr float kNoticeDelayMetres = 10;
constexpr float kRepeaterOffDistance = 10;
/// Only the roof of the player's engine reaches this high: a computer-driven train would stop at a "TrackBusy" trigger.
constexpr float kNoticeTriggerHeight = 4.1f;
constexpr float kLaneCheckStep = 10;

}  // namespace

void StopSignal::clearedBy(AiTrainCollision& vehicle) const {
  vehicle.RedLight = red;
  vehicle.GreenLight = green;
}

StopSignal& addStopSignal(const LevelContext& level, float hazardAt, float turnsRedAt) {
  const SignalModel model = addSignal(level.props, level.linesidePose(hazardAt - kSignalDistance));
  model.yellow.setActive(true);
  // Only the yellow lamp goes out here. The red one is handed to the trigger that addHazardSignal
  // places at the same distance.
  level.whenTrainReaches(turnsRedAt, [yellow = Ref(&model.yellow)] { yellow->setActive(false); });
  level.addGate("SignalPassed", "", hazardAt + kRepeaterOffDistance).add<signaloff>();
  auto& signal = model.root.add<StopSignal>();
  signal.red = model.red;
  signal.green = model.green;
  return signal;
}

StopSignal& addHazardSignal(const LevelContext& level, float hazardAt) {
  const float warningAt = hazardAt - kHazardWarningDistance;
  StopSignal& signal = addStopSignal(level, hazardAt, warningAt);
  level.addTrigger("RedSignal", "trafficsignalred", warningAt).add<signallightscript>().signalLight = signal.red;
  BoxCollider& notice = *level.addTrigger("TrackBusy", "TrackBusy", warningAt + kNoticeDelayMetres).get<BoxCollider>();
  // The box is lifted until its underside is at 4.1 - 0.2 = 3.9 m whatever its height: one 6 m
  // tall gets its centre at 6.9 m.
  notice.setCenter(kUp * (kNoticeTriggerHeight + notice.size().y / 2 - 0.2f));
  return signal;
}

void requirePlainLine(const LevelFeature& feature, const TrackLayout& layout, float before, float after) {
  // The range is checked first, so the loop never asks for an offset beyond the ends of the route.
  bool isPlain = feature.at - before >= 0 && feature.at + after <= layout.alignment().length();
  for (float place = feature.at - before; isPlain && place <= feature.at + after; place += kLaneCheckStep) {
    isPlain = layout.playerOffset(place) == layout.playerOffset(feature.at);
  }
  if (!isPlain)
    feature.entry["at"].fail(
        fmt::format("needs line without a junction from {} m before to {} m after", before, after));
}

TrackSpan tracksAcross(const TrackLayout& layout, float at) {
  TrackSpan span;
  for (const TrackLine& track : layout.tracks()) {
    if (!track.covers(at)) continue;
    const float offset = track.offset(at) - layout.playerOffset(at);
    // The span starts at zero on both sides, so a side without tracks stays 0. Offsets of -4, 0, 4
    // and 8 give -4 and 8.
    span = {std::min(span.left, offset), std::max(span.right, offset)};
  }
  return span;
}

}  // namespace lumbreck
