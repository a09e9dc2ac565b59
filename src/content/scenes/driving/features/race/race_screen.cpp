/*
 * Builds the race's share of the driving screen: the countdown, the card with the player's place,
 * hidden notices and the lesson at the start. The functions create the nodes and hand them to
 * components, which then show and hide them while the level runs. The countdown and the lesson
 * share the pointing hand `fingeruP`, so a change to how either uses it affects the other.
 */
#include "content/scenes/driving/features/race/race_screen.h"

#include "content/scenes/driving/canvas/canvas_parts.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/presentation/hud/speed_button_skin.h"
#include "game/theme/motion.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"
#include "game/world/race/race_displays.h"
#include "game/world/race/race_markers.h"

namespace lumbreck {
namespace {

using theme::Icon;

constexpr Vec2 kNoticeSize{620, 104};
constexpr Vec2 kRankSize{290, 132};
constexpr float kStrongestMultiplier = 3;
constexpr float kUnderWaySpeed = 8;

ui::Node hudOf(const LevelContext& level) { return *level.screen.notices->parent(); }

/// Asks for one thing at a time, and ends once both have been done or the train is under way regardless.
class StartLesson final : public Component {
 public:
  // With the throttle shut only the first hints show; once it is open and the multiplier is below
  // 3, only the second ones do. Shutting the throttle again before the multiplier is up brings the
  // first back. When nothing is needed, both sets have just been hidden, so the component can
  // switch itself off for good.
  void onFrame() override {
    const bool underWay = train->TrainManagerScript->Speed > kUnderWaySpeed;
    const bool needsThrottle = !underWay && train->ScrollbarSize->value() <= 0;
    const bool needsMultiplier = !underWay && !needsThrottle && train->speedxvalue < kStrongestMultiplier;
    for (const Ref<SceneObject>& hint : throttleHints) hint->setActive(needsThrottle);
    for (const Ref<SceneObject>& hint : multiplierHints) hint->setActive(needsMultiplier);
    if (!needsThrottle && !needsMultiplier) setEnabled(false);
  }

  Ref<TrainMove> train;
  std::vector<Ref<SceneObject>> throttleHints;
  std::vector<Ref<SceneObject>> multiplierHints;
};

/// The place is not known until one train has passed a marker that the other has not, and until then there is no card.
class RankCard final : public Component {
 public:
  // Runs after the frame's updates, so that the card follows the text as it stands at the end of
  // the frame.
  void onAfterFrame() override { card->setActive(!place->text.empty()); }

  Ref<SceneObject> card;
  Ref<ui::Text> place;
};

}  // namespace

RacingtrainReadyMsg& addCountdown(const LevelContext& level) {
  const ui::Node message = hudOf(level).child("Countdown").at({0, -130}, {640, 220});
  const ui::Node text = theme::heading(message, "Count", "Ready", 170, theme::kGold).outline(7, theme::kDarkText);
  auto& countdown = message.object().add<RacingtrainReadyMsg>();
  countdown.readytxt = text.singleLine().with<theme::PopIn>(1.6f);
  countdown.startpointer = level.master.fingeruP;
  // PopIn plays as the text becomes active, so switching it off and on again makes each new word
  // pop, not just the first.
  const auto popAgain = [text = Ref(&text.object())] {
    text->setActive(false);
    text->setActive(true);
  };
  countdown.onCount.subscribe(countdown, popAgain);
  countdown.onGo.subscribe(countdown, popAgain);
  return countdown;
}

void addRankDisplay(const LevelContext& level, RaceTrainCol& rival) {
  const ui::Node card = ui::Node(*level.master.RaceBtnPanel).image("Rank", theme::cardSprite());
  driving_screen::hangUnderBanner(card, 1, {-theme::kMargin - theme::kIconButtonSize.x - 24, 0}, kRankSize);
  card.icon("Trophy", theme::icon(Icon::Trophy), theme::kGold).at(ui::kLeft, {26, 0}, {72, 72});
  const ui::Node words = card.child("Words").stretch(ui::kBottomLeft, ui::kTopRight, {104, 10}, {-18, -12});
  theme::label(words, "Title", "Your place", theme::kSmallSize, theme::kMutedText).edge(ui::kTop, 34);
  SceneObject& holder = level.props.addChild("Rank");
  auto& rank = holder.add<RaceRankShow>();
  rank.Rankshowtext = theme::heading(words, "Place", "", 68).edge(ui::kBottom, 80).singleLine();
  rank.RaceTrainColScript = rival;
  // The place comes from comparing the two trains, so the display needs the rival's counter as
  // well as the player's rules.
  rank.TrainCollisionScriptScript = level.train.rules;
  // Sits on the holder and not on the card it hides, so it keeps running and can bring the card
  // back.
  auto& shown = holder.add<RankCard>();
  shown.card = card.hidden().object();
  shown.place = rank.Rankshowtext;
}

SceneObject& addRaceNotice(const LevelContext& level, std::string text) {
  return theme::notice(*level.screen.notices, "RaceNotice", std::move(text), Icon::Flag).size(kNoticeSize).object();
}

void addStartLesson(const LevelContext& level) {
  SceneObject& multiplier = level.screen.throttlePanel->findInTree<speedmultiplier>(Include::Inactive)->object();
  // Not a child of the button, whose skin would cover it.
  const ui::Node hand = theme::pointingHand(hudOf(level), "LessonHand").hidden();
  hand.box().setAnchors(ui::kBottomRight);
  // The position is copied from the button and counts from the anchors, so those are set first.
  hand.box().setPosition(ui::Box::of(multiplier).position());
  auto& lesson = level.props.addChild("StartLesson").add<StartLesson>();
  lesson.train = level.train.move;
  lesson.throttleHints = {addRaceNotice(level, "Push the throttle right up"), level.master.fingeruP};
  lesson.multiplierHints = {addRaceNotice(level, "Tap Speed to 3× for a fast start"), hand.object()};
}

}  // namespace lumbreck
