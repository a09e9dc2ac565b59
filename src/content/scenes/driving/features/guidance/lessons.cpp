// {"at": 880, "lesson": "turn"}        for the junction at that place
// {"at": 500, "lesson": "slowDown"}
// {"at": 640, "lesson": "brake"}
// {"at": 300, "hint": "Sound the horn"}
#include "content/scenes/driving/features/guidance/lessons.h"

#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/theme/widgets.h"
#include "game/train/train_move.h"
#include "game/world/cranes/cranelevels_autotraffic.h"
#include "game/world/events/scene_switches.h"
#include "game/world/guidance/hint_triggers.h"
#include "game/world/guidance/reduce_speed_limit.h"
#include "game/world/movers/surface_effects.h"

namespace lumbreck {
namespace {

using theme::Icon;

constexpr Vec2 kNoticeSize{620, 104};
/// A little ahead of the junction's own trigger.
constexpr float kTurnLessonDistance = 90;
constexpr float kBrakeLessonDistance = 95;
/// In game time, which crawls during the lesson: the hint outlasts it by a moment.
constexpr float kTurnHintSeconds = 0.15f;
constexpr float kMessageSeconds = 3;
constexpr int kEndOfChain = -1;

ui::Node addNotice(const LevelContext& level, std::string text, Icon icon) {
  return theme::notice(*level.screen.notices, "Lesson", std::move(text), icon).size(kNoticeSize);
}

ui::Node addHand(SceneObject& control, Vec2 stroke = {-10, 22}) {
  return theme::pointingHand(control, "LessonHand", stroke).hidden();
}

/// The level's record of the presses that ended its lessons.
timescale_one& pressRecord(const LevelContext& level) { return level.triggers.getOrAdd<timescale_one>(); }

reduceSpeedLimit& makeLesson(const LevelContext& level, SceneObject& trigger) {
  auto& lesson = trigger.add<reduceSpeedLimit>();
  lesson.timeScaleScript = pressRecord(level);
  lesson.turn_btn = level.screen.junctionPanel;
  lesson.racebtn = level.screen.throttlePanel;
  return lesson;
}

/// Links the lesson into the level's chain. The chain always begins with the left turn and the right side chosen, so
/// any other first lesson has both put right where the train starts.
reduceSpeedLimit& addLesson(const LevelContext& level, float at, reduceSpeedLimit::Step step) {
  const auto earlier = level.triggers.findAllInTree<reduceSpeedLimit>(Include::Inactive);
  if (earlier.empty() && step != reduceSpeedLimit::kTurnLeft) {
    level.whenTrainReaches(level.start, [step] {
      reduceSpeedLimit::tutr_counter = step;
      GameMaster::_instance->Right = false;
    });
  }
  for (const Ref<reduceSpeedLimit>& lesson : earlier) {
    if (lesson->Set_tutr_counter == kEndOfChain) lesson->Set_tutr_counter = step;
  }
  reduceSpeedLimit& lesson = makeLesson(level, level.addGate("Lesson", "", at));
  lesson.Set_tutr_counter = kEndOfChain;
  return lesson;
}

/// The control ends the slow motion of this lesson only, not whatever else may slow the game later.
template <class Control, class Ender>
void endOnPress(Ender& lesson, Ref<Control> control, Event<> Control::*press, void (Ender::*end)(),
                Ref<SceneObject> hint) {
  ((*control).*press).subscribe(lesson, [lesson = Ref(&lesson), end, hint] {
    if (hint->isActive()) ((*lesson).*end)();
  });
}

void addTurnLesson(const LevelContext& level, float at, bool right) {
  reduceSpeedLimit& lesson = addLesson(level, at, right ? reduceSpeedLimit::kTurnRight : reduceSpeedLimit::kTurnLeft);
  // It dims everything but the junction buttons, which the lesson brings in front of it.
  const ui::Node shade =
      ui::Node(*level.master.RaceBtnPanel).panel("TurnLesson", kWhite).inset(Vec2(-200)).touchable(false);
  auto& fade = shade.hidden().with<DelayOff>(kTurnHintSeconds).object().add<Gradient1>();
  fade.bottomColor = pack(theme::kScrim);
  fade.topColor = pack(theme::kScrim.withAlpha(0.1f));
  theme::notice(shade, "Lesson", right ? "Tap RIGHT to take the junction" : "Tap LEFT to take the junction",
                right ? Icon::ArrowRight : Icon::ArrowLeft)
      .size({720, 120})
      .object()
      .setActive(true);
  lesson.white_panel = shade;
  (right ? lesson.turingobj_Right : lesson.turingobj_left) = shade;
  const Ref<ui::Button> taught = right ? level.master.RightIndicator : level.master.LeftIndicator;
  endOnPress(lesson, taught, &ui::Button::onClick, &reduceSpeedLimit::timeScalone, shade);
  endOnPress(*lesson.timeScaleScript, taught, &ui::Button::onClick, &timescale_one::timeScalone, shade);
  // Once the driver has done as asked, the shade lifts at once; the words stay a moment longer.
  endOnPress(lesson, taught, &ui::Button::onClick, &reduceSpeedLimit::white_panel_disabled, shade);
}

/// A brake held during an earlier brake lesson spares this one its slow motion; a brake let go while that lesson still
/// shows its hint has not been held, and this lesson slows the game again.
void spareWhenLearnt(const LevelContext& level, reduceSpeedLimit& later) {
  const Ref<ui::Control> brake = level.screen.brakeButton;
  for (const Ref<reduceSpeedLimit>& earlier : level.triggers.findAllInTree<reduceSpeedLimit>(Include::Inactive)) {
    if (!earlier->braketutor_img || earlier == Ref(&later)) continue;
    endOnPress(later, brake, &ui::Control::onPress, &reduceSpeedLimit::OnetimeScale, earlier->braketutor_img);
    endOnPress(later, brake, &ui::Control::onRelease, &reduceSpeedLimit::zerotimeScale, earlier->braketutor_img);
  }
}

void addSlowDownLesson(const LevelContext& level, float at) {
  reduceSpeedLimit& lesson = addLesson(level, at, reduceSpeedLimit::kSlowDown);
  lesson.showstopmsg = true;
  lesson.ReduceSpeedLimit =
      addNotice(level, "Pull the throttle down to slow", Icon::ArrowDown).with<DelayOff>(kMessageSeconds);
  lesson.Down_Fingering_Img = addHand(level.train.move.ScrollbarSize->object(), {0, -190});
}

void addBrakeLesson(const LevelContext& level, float at) {
  reduceSpeedLimit& lesson = addLesson(level, at, reduceSpeedLimit::kBrakeForBusyTrack);
  lesson.braketutor_img = addNotice(level, "Hold BRAKE to stop", Icon::Warning);
  lesson.brak_imgArrow = addHand(level.screen.brakeButton->object());
  lesson.StopTrackBusy = level.screen.TrackBusyUI;
  endOnPress<ui::Control>(lesson, level.screen.brakeButton, &ui::Control::onPress, &reduceSpeedLimit::Brake_timeScalone,
                          lesson.braketutor_img);
  endOnPress<ui::Control>(*lesson.timeScaleScript, level.screen.brakeButton, &ui::Control::onPress,
                          &timescale_one::Brake_timeScalone, lesson.braketutor_img);
  spareWhenLearnt(level, lesson);
}

class Lesson final : public LevelFeature {
 public:
  explicit Lesson(const Json& json)
      : LevelFeature(json), kind_(json["lesson"].asOneOf<Kind>({"turn", "slowDown", "brake"})) {
    json.allowOnly({"at", "lesson"});
  }

  void build(LevelContext& level) override {
    if (kind_ == Kind::SlowDown) addSlowDownLesson(level, at);
    if (kind_ == Kind::Brake) addBrakeLesson(level, at);
    if (kind_ != Kind::Turn) return;
    const float shift = level.layout.playerOffset(at + kCrossoverLength) - level.layout.playerOffset(at);
    if (std::abs(shift) != kLaneSpacing) entry["at"].fail("must be the place of a junction");
    addTurnLesson(level, at - kTurnLessonDistance, shift > 0);
  }

 private:
  enum class Kind { Turn, SlowDown, Brake };

  Kind kind_;
};

class Hint final : public LevelFeature {
 public:
  explicit Hint(const Json& json) : LevelFeature(json), text_(json["hint"].asString()) {
    json.allowOnly({"at", "hint"});
  }

  void build(LevelContext& level) override {
    level.addGate("Hint", "", at).add<turningTutor>().turingobj = addNotice(level, text_, Icon::Hint);
  }

 private:
  std::string text_;
};

}  // namespace

void addWaitingLesson(const LevelContext& level, float hazardAt, const StopSignal& signal, SceneObject& passed) {
  const Ref<SceneObject> message = addNotice(level, "Red signal: stop before it", Icon::Warning);
  level.addTrigger("RedSignalMessage", "", hazardAt - kHazardWarningDistance).add<ShowRedlightMsg>().RedLightOn =
      message;
  const float brakeAt = hazardAt - kBrakeLessonDistance;
  addBrakeLesson(level, brakeAt);
  level.addTrigger("Standing", "", brakeAt, kBrakeLessonDistance).add<check_trainspeedZero>().Brakemsg1 = message;
  signal.green->add<brakesCorrect>();

  reduceSpeedLimit& departure = makeLesson(level, passed);
  departure.Set_tutr_counter = kEndOfChain;
  departure.Brakemsg1 = message;
  departure.Up_Fingering_Img = addHand(level.train.move.ScrollbarSize->object(), {0, 190});
}

void addThrottleHints(const LevelContext& level, float hazardAt, SceneObject& passed) {
  // Early enough for the lever alone to slow the train before the signal.
  constexpr float kSlowDownDistance = kHazardWarningDistance + 140;
  SceneObject& lever = level.train.move.ScrollbarSize->object();
  auto& down = level.addTrigger(std::string(CranelevelsAutotraffic::kSlowDownName), "", hazardAt - kSlowDownDistance)
                   .add<CranelevelsAutotraffic>();
  down.ReduceSpeedLimit =
      addNotice(level, "Pull the throttle down to slow", Icon::ArrowDown).with<DelayOff>(kMessageSeconds);
  down.Down_Fingering_Img = down.Downfingerimg = addHand(lever, {0, -190});
  auto& up = passed.add<CranelevelsAutotraffic>();
  up.Up_Fingering_Img = up.Upfingerimg = addHand(lever, {0, 190});
  down.Scrolbar = up.Scrolbar = level.train.move.ScrollbarSize;
  down.GMstrScript = up.GMstrScript = level.master;
}

FeaturePtr readLesson(const Json& entry) { return std::make_unique<Lesson>(entry); }
FeaturePtr readHint(const Json& entry) { return std::make_unique<Hint>(entry); }

}  // namespace lumbreck
