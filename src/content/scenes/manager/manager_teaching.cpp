/*
 * Adds a level's hints, which point at things on the board, and its lessons, which are cards with
 * a button. Treadles on the tracks set both off: a train that runs over one brings up what belongs
 * to it. The controller must also be able to put some hints away, so their pins are written into
 * its fields, and which field depends on the action and the level. It runs after the trains are
 * placed, since hints find their targets by name.
 */
#include "content/scenes/manager/manager_parts.h"
#include "game/modes/manager/game_manager.h"
#include "game/modes/manager/train_controls.h"
#include "game/modes/manager/tutorial.h"
#include "game/theme/motion.h"

namespace lumbreck::manager {
namespace {

using Action = LevelPlan::Hint::Action;
using HintField = Ref<SceneObject> GAmeManager::*;

// As long as it is wide, because teaching treadles are placed without a rotation and have to serve
// tracks in any direction.
constexpr Vec3 kTreadle{1, 3, 1};

/// In the order of `LevelPlan::Lesson::Topic`.
constexpr struct {
  const char* tag;
  // Null where the button needs no method of the tutorial; `addLesson` then binds the button
  // itself.
  void (trainmanagertutorial::*close)();
} kTopics[] = {{"signaltutorialtrigger", &trainmanagertutorial::signalimageOff},
               {"trackchangetutorialtrigger", &trainmanagertutorial::trackimageOff},
               {"speedtutorialtrigger", &trainmanagertutorial::SpeedimageOff},
               // The conductor's lesson on the handle: its button only starts the clock, as its card goes.
               {"trackchangetutorialtrigger", nullptr}};

/// Where the controller looks for the hint that it must put away. A signal's depends on the level.
HintField fieldOf(Action action, int levelIndex) {
  // For a stop, level index 0, 1 and 2 give three different fields, and later levels share the
  // third. For a go, just index 0 has its own.
  switch (action) {
    case Action::Stop:
      if (levelIndex == 0) return &GAmeManager::signalONtutor;
      return levelIndex == 1 ? &GAmeManager::signalONtutorLvl2 : &GAmeManager::signalONtutor2nd;
    case Action::Go: return levelIndex == 0 ? &GAmeManager::signalOFFtutor : &GAmeManager::signalOFFtutorLvl2;
    case Action::Turn: return &GAmeManager::pathchangetutortrig;
    case Action::Straighten: return &GAmeManager::TMlvl3Obj;
    // No field: the controller doesn't put such a hint away.
    default: return nullptr;
  }
}

SceneObject& addTreadle(const Workshop& level, Vec3 place, std::string tag = {}) {
  return level.board.addTrigger("Teaching", {place}, kTreadle, std::move(tag));
}

void addLesson(const Workshop& level, const LevelPlan::Lesson& lesson) {
  // The topic's number is the row, without a check, so a new topic needs its row at the same place
  // in the table.
  const auto& topic = kTopics[static_cast<int>(lesson.topic)];
  SceneObject& trigger = addTreadle(level, lesson.at, topic.tag);
  auto& tutorial = trigger.add<trainmanagertutorial>();
  const ui::Node card =
      theme::card(level.canvas, "Lesson").at(ui::kBottom, {0, 18}, {1300, 150}).hidden().with<theme::PopIn>();
  card.icon("Sign", theme::icon(theme::Icon::Hint), theme::kGold).at(ui::kLeft, {30, 0}, Vec2(76));
  theme::label(card, "Text", lesson.text)
      .stretch(ui::kBottomLeft, ui::kTopRight, {130, 12}, {-330, -12})
      .align(ui::kLeft);
  const ui::Node gotIt = theme::button(card, "GotItBtn", "Got it", theme::Style::Primary, theme::Icon::Check)
                             .at(ui::kRight, {-24, 0}, {280, theme::kButtonSize.y});
  if (topic.close) {
    gotIt.onClick(tutorial, topic.close);
  } else {
    // Both actions run on one click: the card goes and the clock is set going.
    gotIt.onClick(card.object(), &SceneObject::setActive, false).onClick(level.game, &GAmeManager::timeScale_One);
  }
  tutorial.TutorialImage = card;
  tutorial.TutorialCube = trigger;
}

void addHint(const Workshop& level, const LevelPlan::Hint& hint) {
  // Makes no pointer of its own. The treadle brings up the scene's shared finger, and without a
  // place nothing is added.
  if (hint.action == Action::Hurry) {
    // The plan reads every hurry with the place at which it shows.
    if (hint.from) addTreadle(level, *hint.from).add<SpeedUpfingr>().UpFingerObj = level.game.racetutor;
    return;
  }
  SceneObject& target = *level.board.root.findDescendant(hint.target);
  // The triggers switch the outer element and the player's tap the inner, so that a later train cannot bring it back.
  const ui::Node window = level.canvas.child("HintWindow");
  const ui::Node pin = tabletop::addPin(window, "Hint", target, {});
  tabletop::addPointer(pin, hint.text, target.position().z > 0);
  // Hidden just when a treadle is there to show it. A hint without `from` can be seen from the
  // start.
  if (hint.from) addTreadle(level, *hint.from).add<Train_Stoper>().Previous_Cube = window.hidden();
  if (hint.until) addTreadle(level, *hint.until).add<StartcolliiderOff>().StopCol = pin;
  // A field holds one pin, so a later hint that maps to the same field replaces the earlier one
  // there.
  if (const HintField field = fieldOf(hint.action, level.index)) level.game.*field = pin;
  // True when the target is the tap area on a freight train's first car, which carries the
  // control. The watcher then gets both the pin and that control.
  if (const Ref<GetTrainInfo> goods = target.get<GetTrainInfo>()) {
    auto& watcher = level.board.root.add<tutorisltowdtrain>();
    watcher.tuttriger = pin;
    watcher.signaltrigr = goods;
  }
}

}  // namespace

void addTeaching(Workshop& level) {
  for (const LevelPlan::Hint& hint : level.plan.hints) addHint(level, hint);
  for (const LevelPlan::Lesson& lesson : level.plan.lessons) addLesson(level, lesson);
  // The notice belongs to the first level of the conductor's series. Elsewhere `matchtext` is left
  // alone.
  if (!level.series.isConductors || level.index > 0) return;
  level.game.matchtext = theme::notice(level.canvas, "MatchText",
                                       "Every train to the shed of its colour. Drag a handle onto a ring to send its "
                                       "train that way.",
                                       theme::Icon::Hint)
                             .at(ui::kTop, {0, -18}, {780, 124});
}

}  // namespace lumbreck::manager
