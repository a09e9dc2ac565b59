/*
 * Moves menu objects a small step each frame, scaled by frame time. The drive has two phases and
 * changes when the position equals the target's; a polling component later disables it. The slide
 * runs while one flag is up, which enabling raises and a timer lowers.
 */
#include "game/frontend/garage/showcase_movers.h"

#include "engine/core/game_time.h"
#include "engine/ui/controls/slider.h"
#include "game/world/steering.h"

namespace lumbreck {
namespace {

constexpr float kTurnPerSecond = 9;
constexpr float kFirstPollSeconds = 1;
constexpr float kPollSeconds = 0.5f;
constexpr float kDriveSeconds = 7.5f;
constexpr float kSlideSeconds = 5;
constexpr float kUnchosenScale = 0.5f;

}  // namespace

void TrainMoveMenu::onStart() {
  if (!me) me = object();
}

void TrainMoveMenu::onFrame() {
  if (counter == Phase::Arrived) {
    // The goal is recomputed each frame and a fraction of the rest is turned: at 60 frames a
    // second, 9 / 60 = 0.15 of it, so the turn slows as it closes.
    const Quat facing = lookRotation(TruckLook->position() - me->position());
    return me->setRotation(lerp(me->rotation(), facing, kTurnPerSecond * Time::delta()));
  }
  const Vec3 position = moveTowards(object().position(), Target1->position(), speed * Time::delta());
  object().setPosition(position);
  swingTowards(*me, TruckLook->position());
  // An exact comparison, so it relies on `moveTowards` returning the target itself once that is
  // within reach.
  if (position == Target1->position()) counter = Phase::Arrived;
}

void TrainScriptFalseMenu::onStart() {
  invokeRepeating(kFirstPollSeconds, kPollSeconds, &TrainScriptFalseMenu::checkrepeat);
}

void TrainScriptFalseMenu::checkrepeat() {
  // An object active from the start is found at second 1, so the mover is disabled at about 8.5.
  if (object().isActive()) invokeAfter(kDriveSeconds, &TrainScriptFalseMenu::UIDisable);
}

// Set here and not in `onEnable`, so the timer covers only the first showing.
void menutrainselection::onStart() { invokeAfter(kSlideSeconds, &menutrainselection::stop); }

void menutrainselection::onFrame() {
  if (!start) return;
  object().setLocalPosition(moveTowards(object().localPosition(), target->localPosition(), time_ * Time::delta()));
}

// Keeps x and y and resets only z, so the next showing slides again from `startposition`.
void menutrainselection::onDisable() { object().setLocalPosition({Vec2(object().localPosition()), startposition}); }

void Scroll_bar_Script::onFrame() {
  const float value = ScrollBarObj->value();
  // Values between the bands, such as 0.3, change nothing: the last picture chosen stays large.
  if (value <= 0.1f) enlarge(train1image);
  if (value >= 0.4f && value <= 0.6f) enlarge(train2image);
  if (value >= 0.8f) enlarge(train3image);
}

void Scroll_bar_Script::enlarge(Ref<SceneObject> chosen) {
  for (const Ref<SceneObject>& image : {train1image, train2image, train3image}) {
    image->setLocalScale(image == chosen ? 1 : kUnchosenScale);
  }
}

}  // namespace lumbreck
