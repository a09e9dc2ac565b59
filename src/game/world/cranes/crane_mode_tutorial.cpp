/*
 * Adds up the time for which the taught button is held; once that passes the step's time, it stops
 * the crane and offers the next step's button.
 */
#include "game/world/cranes/crane_mode_tutorial.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/world/cranes/mobile_crane_controller.h"

namespace lumbreck {

void CraneModeTutorial::OnOffButton() { MBCScript->stopOperating(); }

void CraneModeTutorial::onFrame() {
  if (TutorialFinish || !held_[step().key]) return;
  heldSeconds_ += Time::delta();
  if (heldSeconds_ <= step().holdSeconds) return;

  OnOffButton();
  heldSeconds_ = 0;
  // Past the last step `step()` would throw, so the finish is recorded before the keys are
  // offered, and is tested ahead of `step()`.
  TutorialFinish = ++step_ == kSteps.size();
  offerKeys();
}

void CraneModeTutorial::offerKeys() const {
  for (int key = 0; key < kKeyCount; ++key) {
    const bool isTaught = !TutorialFinish && key == step().key;
    faces[key]->takesTouches = isTaught || TutorialFinish;
    buttons[key]->interactable = isTaught || TutorialFinish;
    if (key < std::ssize(pointers)) pointers[key]->setActive(isTaught);
  }
}

}  // namespace lumbreck
